#include "app/startup_rules.h"

#include <algorithm>

#include "content/content_file.h"
#include "core/cues.h"
#include "core/numbers.h"
#include "core/session.h"
#include "players/history.h"
#include "players/history_memory.h"
#include "players/name_rules.h"

namespace gm {

bool needs_resolution_question(int screen_width_twips) {
    return screen_width_twips < kMinimumScreenWidthTwips;
}

ScreenSettingsSteps this_system_steps() {
#if defined(__linux__)
    return ScreenSettingsSteps::linux_desktop;
#else
    return ScreenSettingsSteps::windows;
#endif
}

MessageBox resolution_question(ScreenSettingsSteps steps) {
    MessageBox box;
    box.title = "Please Change Screen Resolution";
    box.buttons = Buttons::yes_no;
    box.icon = Icon::exclamation;
    box.default_button = Answer::yes;
    const char* const four_steps = steps == ScreenSettingsSteps::linux_desktop
                                       ? "1.  Open the Settings of your desktop\r"
                                         "2.  Choose Displays (or Display)\r"
                                         "3.  Under Resolution select 800 x 600 or more\r"
                                         "4.  Apply the change and keep it\r"
                                       : "1.  Right click anywhere on your Desktop\r"
                                         "2.  Select Properties\r"
                                         "3.  Click on Settings\r"
                                         "4.  Under screen area select 800 x 600\r";
    box.text = std::string(
                   "Gavelmoor requires 800 x 600 screen resolution with small fonts to display "
                   "properly.\r"
                   "\r"
                   "To change your screen resolution:\r") +
               four_steps +
               "\r"
               "Click on yes if you'd like to continue the game anyway\r"
               "Click on no if you'd like to exit the game and adjust your screen settings";
    return box;
}

namespace {

void tell(Dialogs& dialogs, const std::string& text) {
    MessageBox box;
    box.title = "Gavelmoor";
    box.text = text;
    box.icon = Icon::exclamation;
    dialogs.show(box);
}

}  // namespace

void HistoryScanJob::start(const std::string& path) {
    result_ = std::async(std::launch::async, [path] {
        Result r;
        r.memory = std::make_shared<HistoryMemory>(path);
        r.names = r.memory->known_players();
        r.order = reader_name_order(r.names);
        return r;
    });
}

void HistoryScanJob::start_later(const std::string& path) {
    pending_path_ = path;
    pending_ = true;
}

void HistoryScanJob::launch() {
    if (!pending_) return;
    pending_ = false;
    start(pending_path_);
}

void HistoryScanJob::finish(Session& session) {
    launch();
    if (!result_.valid()) return;
    Result r = result_.get();
    session.known_players = std::move(r.names);
    session.known_players_by_name = std::move(r.order);
    session.history = std::move(r.memory);
}

StartupOutcome begin_startup_load(Session& session, Dialogs& dialogs, const GameFiles& files,
                                  int screen_width_twips, ContentTables& tables,
                                  const std::function<void()>& center, HistoryScanJob& scan) {
    if (needs_resolution_question(screen_width_twips) &&
        dialogs.show(resolution_question()) != Answer::yes)
        return StartupOutcome::declined;
    // The era tables are fixed in ContentTables itself.
    if (center) center();

    ContentLoad load = load_content_file(files.data_dir);
    if (!load.ok) {
        tell(dialogs, load.error);
        return StartupOutcome::content_failed;
    }
    tables = std::move(load.tables);

    session.set_start_values();

    const std::string& history = files.history;
    if (const HistoryCheck found = prepare_history_at_start(history, dialogs);
        !found.message.empty())
        tell(dialogs, found.message);
    // Until the scan is finished the session knows no player and reads the file itself.
    session.known_players.clear();
    session.known_players_by_name.clear();
    session.history.reset();
    scan.start_later(history);
    return StartupOutcome::ready;
}

StartupOutcome run_startup_load(Session& session, Dialogs& dialogs, const GameFiles& files,
                                int screen_width_twips, ContentTables& tables,
                                const std::function<void()>& center) {
    HistoryScanJob scan;
    const StartupOutcome outcome =
        begin_startup_load(session, dialogs, files, screen_width_twips, tables, center, scan);
    scan.finish(session);
    return outcome;
}

Rgb fade_color(int k) {
    k = std::clamp(k, 0, 10);
    const double step = 0.1 * k;
    const int yellow = round_half_even(step * 255);
    return Rgb{yellow, yellow, round_half_even((1 - step) * 255)};
}

bool SplashTimeline::tick() {
    if (handed_over_) return false;
    const int t = ++ticks_;
    if (mode_ == SplashMode::off) return hand_over();
    if (mode_ == SplashMode::brief) {
        // The splash's last picture at once, quietly, for a moment.
        bulbs_visible = true;
        title_visible = true;
        return t == kBriefHandOverTick ? hand_over() : false;
    }
    if (t == kDrumRollTick) play_cue(sound_, Cue::drum_roll);  // whatever the sound setting
    if (t <= kMakerFadeLastTick) {
        const Rgb c = fade_color(t - 1);
        maker_color = c;
        maker_shadow_color = Rgb{0, 0, c.blue};
    }
    if (t == kBulbsTick) bulbs_visible = true;
    if (t == kTitleTick) title_visible = true;
    if (t >= kTitleTick && t <= kTitleFadeLastTick) {
        const Rgb c = fade_color(t - (kTitleTick - 1));
        title_color = c;
        title_shadow_color = Rgb{0, 0, c.blue};
    }
    if (t == kHandOverTick) return hand_over();
    return false;
}

bool SplashTimeline::key_down() {
    return hand_over();
}

bool SplashTimeline::hand_over() {
    if (handed_over_) return false;
    handed_over_ = true;
    return true;
}

}  // namespace gm
