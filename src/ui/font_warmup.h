#pragma once
// Matching a design font ("Arial" -> Liberation Sans through fontconfig), opening its face and
// rasterizing its first glyphs costs tens of milliseconds the first time each is met; met
// while a screen is being built, that delay lands between the player's click and the new
// window. The startup window plays for seconds with nothing to do, so once it has painted the
// program meets every font of its screens then, one per pass of the event loop, so that no
// pass is long enough for the splash to stutter. What is warmed stays in Qt's font caches for
// the run.
//
// Those caches (the matched fonts, their opened faces, shaping tables and the glyphs drawn)
// grow with each font, size and character first met and then stop: the screens' fonts are
// the fixed list below (the reward's growing caption adds its few sizes) and their texts a
// fixed set of characters. Their ceiling is what the game's screens meet: in rounds of the
// board in a real window (the soak bench) the glyphs held about 126 KB after 20 rounds and
// the same after 80.

#include <QFont>
#include <QObject>
#include <functional>
#include <vector>

namespace gm {

// One font of the design, as the screens ask design_font() for it.
struct DesignFontSpec {
    const char* family;
    double points;
    bool bold = false;
    bool italic = false;
};

// Every font the screens set on their controls. Sizes that follow the play (the reward's
// growth, a board's card size) are represented by their family and style.
const std::vector<DesignFontSpec>& screen_fonts();

// Lays out and draws a short text in `font` off screen, so that the font is matched, its face
// opened and its common glyphs cached.
void warm_font(const QFont& font);

// Warms fonts one per event-loop pass, starting at the first pass after start(), never within
// the call itself. Destroying the object stops the rest.
class FontWarmup final : public QObject {
public:
    explicit FontWarmup(std::vector<QFont> fonts, QObject* parent = nullptr);

    // Schedules the first font; `done` is called once after the last one.
    void start(std::function<void()> done = {});
    int warmed() const { return next_; }
    int total() const { return static_cast<int>(fonts_.size()); }
    bool finished() const { return next_ >= total(); }

private:
    void step();

    std::vector<QFont> fonts_;
    int next_ = 0;
    bool started_ = false;
    std::function<void()> done_;
};

// The fonts of screen_fonts() as the screens build them.
std::vector<QFont> screen_qfonts();

// Starts warming every screen font in idle passes on the application; the warm-up lives until
// it finishes. Call once the first window has painted.
void warm_screen_fonts_when_idle(std::function<void()> done = {});

// Decodes the pictures in `paths` into the shared picture cache, one per idle pass, starting
// at the first pass after the call; `done` is called once after the last. A screen that
// opens later finds them decoded. Meant for the few pictures of a screen that must open
// quickly; the cache keeps them for the run anyway once a screen has shown them.
void decode_pictures_when_idle(std::vector<QString> paths, std::function<void()> done = {});

}  // namespace gm
