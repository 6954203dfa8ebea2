#pragma once
// The startup screen's rules apart from its window: the loading steps and the splash
// timeline, driven tick by tick.

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "core/services.h"
#include "core/splash_mode.h"

namespace gm {

struct Session;
class ContentTables;
class HistoryMemory;

// The designs are laid out for 800 x 600; anything narrower than 12000 twips is asked about.
inline constexpr int kMinimumScreenWidthTwips = 12000;

bool needs_resolution_question(int screen_width_twips);

// Whose steps the question gives for changing the screen size: those of the system the game
// runs on, so a player on Linux is sent to the desktop's display settings.
enum class ScreenSettingsSteps { windows, linux_desktop };
ScreenSettingsSteps this_system_steps();

// "Please Change Screen Resolution", Yes / No, exclamation; ten lines whatever the steps.
MessageBox resolution_question(ScreenSettingsSteps steps = this_system_steps());

// What the load of the startup screen came to.
enum class StartupOutcome {
    ready,          // everything loaded; the splash runs
    declined,       // No to the resolution question: the program ends, nothing was read
    content_failed  // the content file is missing or malformed: told, then the program ends
};

// The scan of the score history for the known players. It runs on a worker thread while the
// splash plays: it only reads the file, and nothing else in the program touches what it
// builds until finish() hands that to the session.
class HistoryScanJob {
public:
    // Starts reading `path` on a worker thread.
    void start(const std::string& path);
    // Notes `path` for a scan that launch() or finish() starts: the startup screen starts it
    // once its window is up, so the scan never competes with the first paint.
    void start_later(const std::string& path);
    // Starts the noted scan, if any; does nothing otherwise.
    void launch();
    bool started() const { return result_.valid() || pending_; }
    // Waits for the scan if it still runs (it takes a fraction of the splash even for a
    // history of a million games), then fills the session's known players, their list order
    // and its memory of the history. Does nothing when no scan was started.
    void finish(Session& session);

    struct Result {
        std::shared_ptr<HistoryMemory> memory;
        std::vector<std::string> names;
        std::vector<std::uint32_t> order;
    };

private:
    std::future<Result> result_;
    std::string pending_path_;
    bool pending_ = false;
};

// Steps 3 to 10 of the load, after the window has its picture and size: the resolution
// question for a screen `screen_width_twips` wide, the content file (into `tables`, which
// must live for the run), the session's start values, the score history file and the known
// players. `center` is called at the design's step. The known players are collected by
// `scan`, noted here (start_later), started by the caller when it likes and finished by the
// caller before the sign-in opens.
// A history the game cannot use (not creatable, not a file, unreadable, UTF-16, read-only)
// is reported once in a box and the start goes on: the player can still play, and every
// later save says again why it failed.
StartupOutcome begin_startup_load(Session& session, Dialogs& dialogs, const GameFiles& files,
                                  int screen_width_twips, ContentTables& tables,
                                  const std::function<void()>& center, HistoryScanJob& scan);

// The whole load at once: begin_startup_load, then the scan's finish.
StartupOutcome run_startup_load(Session& session, Dialogs& dialogs, const GameFiles& files,
                                int screen_width_twips, ContentTables& tables,
                                const std::function<void()>& center);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The fade from background blue to yellow in eleven steps, k = 0..10 (clamped):
// red = green = round(0.1 k * 255), blue = round((1 - 0.1 k) * 255), halves to even.
Rgb fade_color(int k);

// The splash: one tick every 100 ms from the moment the screen exists. Played in full, or as
// a configuration asks: briefly (the last picture, in its final colours, without the drum roll,
// for a second and a half) or not at all (the first tick hands over).
class SplashTimeline {
public:
    static constexpr int kTickMs = 100;
    static constexpr int kDrumRollTick = 1;
    static constexpr int kMakerFadeLastTick = 11;
    static constexpr int kBulbsTick = 13;
    static constexpr int kTitleTick = 42;
    static constexpr int kTitleFadeLastTick = 51;
    static constexpr int kHandOverTick = 73;
    static constexpr int kBriefHandOverTick = 15;

    explicit SplashTimeline(Sound& sound, SplashMode mode = SplashMode::full)
        : sound_(sound), mode_(mode) {}

    // One timer tick. True when the splash is over and the sign-in screen must open now.
    bool tick();
    // Any key: true the first time (hand over at once); the drum roll keeps playing.
    bool key_down();

    int ticks() const { return ticks_; }
    bool handed_over() const { return handed_over_; }

    // The look after the last event. Before the first tick the maker's line shows in its
    // designed yellow over a black shadow.
    Rgb maker_color{255, 255, 0};
    Rgb maker_shadow_color{0, 0, 0};
    bool bulbs_visible = false;
    bool title_visible = false;
    Rgb title_color{255, 255, 0};
    Rgb title_shadow_color{0, 0, 0};

private:
    bool hand_over();

    Sound& sound_;
    SplashMode mode_;
    int ticks_ = 0;
    bool handed_over_ = false;
};

}  // namespace gm
