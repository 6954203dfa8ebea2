#include "app/shell_screens.h"

#include <QKeyEvent>
#include <QTimer>

#include "app/context.h"
#include "ui/asset_names.h"
#include "ui/controls.h"
#include "ui/screen_window.h"

namespace gm {

namespace {

// First screen of every run: the title over the capitol picture.
class StartupForm final : public ScreenWindow {
public:
    explicit StartupForm(Context& ctx) : ScreenWindow(ctx, screens::startup) {
        setWindowTitle("Gavelmoor");
        set_size_twips(11820, 8415);
        set_background_color(QColor(0, 0, 255));
        set_background_picture(assets::background);
        setCursor(Qt::ForbiddenCursor);
        title_ = new ShadowLabel(client(), "Gavelmoor", design_font("Arial", 48, true, true), QColor(255, 255, 0));
        title_->set_alignment(Qt::AlignCenter);
        title_->move(px(1830), px(4065));
        title_->resize(px(8025), px(1110));
        center_on_screen();
    }
    ~StartupForm() override { delete title_; }

protected:
    void keyPressEvent(QKeyEvent*) override { close_screen(); }

private:
    ShadowLabel* title_;
};

}  // namespace

void register_shell_screens(Context& ctx) {
    ctx.flow.register_screen(screens::startup, CloseRule::quiet, window_factory<StartupForm>(ctx));
}

}  // namespace gm
