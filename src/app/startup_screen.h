#pragma once
// startup_form: loads everything the game needs, then plays the splash and hands over to
// the sign-in screen after 73 ticks or at the first key.

#include <QTimer>
#include <memory>

#include "app/startup_rules.h"
#include "ui/controls.h"
#include "ui/screen_window.h"

namespace gm {

class StartupScreen final : public ScreenWindow {
    Q_OBJECT
public:
    // Runs the load into `tables`, which the program owns for the whole run; the splash timer
    // starts when it is done.
    StartupScreen(Context& ctx, ContentTables& tables);

    const SplashTimeline& timeline() const { return timeline_; }
    // One timer tick (the timer calls it; tests may too).
    void tick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void render();
    void hand_over();

    HistoryScanJob history_scan_;
    SplashTimeline timeline_;
    QTimer timer_;
    std::unique_ptr<ShadowLabel> maker_;
    std::unique_ptr<ShadowLabel> title_;
    ImageControl* bulb_left_ = nullptr;
    ImageControl* bulb_right_ = nullptr;
};

}  // namespace gm
