#pragma once
// The base of every screen: a fixed-size top-level window laid out in pixels, with the
// helpers the designs need (twips, centring, background, the hand pointer) and the close
// rule of the screen flow.

#include <QAbstractButton>
#include <QCursor>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "core/context.h"
#include "core/screen_flow.h"
#include "ui/controls.h"
#include "ui/picture_file.h"

namespace gm {

class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    ScreenWindow(Context& ctx, std::string name);
    ~ScreenWindow() override;

    // Designs measure in twips, 15 to the pixel.
    static constexpr int kTwipsPerPixel = 15;
    static int px(int twips);
    static int twips(int pixels) { return pixels * kTwipsPerPixel; }

    const std::string& screen_name() const { return name_; }
    Context& ctx() { return ctx_; }

    // The client area: every control of the design is a child of it, placed in pixels
    // from its top-left corner. A menu bar, when installed, sits above it.
    QWidget* client() const { return client_; }
    void install_menu_bar(QMenuBar* menu_bar);
    QMenuBar* menu_bar() const { return menu_bar_; }

    // Fixed client size in pixels.
    void set_client_size(int width, int height);
    void set_size_twips(int width, int height) { set_client_size(px(width), px(height)); }
    // Left = (screen width - width) / 2, top = (screen height - height) / 2 - 200 twips, by
    // the window's size without its frame; a window not yet shown is centred again for the
    // size it first shows with.
    void center_on_screen();
    void set_background_color(const QColor& color);
    // Loads a picture from the data folder as the background (set the size first); false
    // when the file is missing or unreadable. A picture that fills the client area is drawn
    // from its file as a paint needs it (PictureFile); others come from the shared picture
    // cache, so screens with the same background decode it once.
    bool set_background_picture(const std::string& file_name);
    // True when the background shows a picture rather than a plain colour.
    bool shows_background_picture() const;

    // The hand pointer from the screen's hand picture (a pointing hand when it is missing);
    // the no-drop pointer for what cannot be clicked.
    QCursor hand_cursor();
    void set_clickable(QWidget* control, bool clickable);

    // Sets the reloading flag and closes this screen to make way for another.
    void close_for_reload();
    // Closes this screen with its close handler (as its close box does).
    void close_screen();

    // Called by the flow when the window comes down: it goes without any handler.
    void tear_down();

    // The button that Enter presses when no button has the focus. It takes the focus now,
    // marked as a keyboard focus is, so that a player who reaches for the keyboard sees where
    // Enter goes; Tab moves on from it.
    void set_default_button(QAbstractButton* button);
    // The property a control sets (true) when it draws its own focus mark.
    static constexpr const char* kOwnFocusMark = "gm_own_focus_mark";
    // The focus mark's line: black and white, each half of it.
    static constexpr int kFocusMarkLine = 4;
    QWidget* focus_mark() const;

    // Gives `control` the focus, marked from the start as set_default_button does.
    void show_keyboard_focus(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Enter or Return presses the focused button, or else the default button. Screens that
    // take keys of their own pass the others on here.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The mark around the control that has the keyboard focus: a ring of black and white,
    // two pixels each, just outside the control, that stands out against any background.
    // A control that draws its own mark (a board's card) says so by the property
    // kOwnFocusMark.
    void place_focus_mark();
    Shape* focus_mark_ = nullptr;
    QPointer<QWidget> marked_;
    QMetaObject::Connection focus_watch_;

    Context& ctx_;
    std::string name_;
    QWidget* client_;
    // The picture drawn behind the client area from its file, when it has one.
    std::shared_ptr<const PictureFile> backdrop_;
    QMenuBar* menu_bar_ = nullptr;
    bool torn_down_ = false;
    void use_backdrop(std::shared_ptr<const PictureFile> picture);
    QPointer<QAbstractButton> default_button_;
    bool marks_focus_ = false;
    bool centre_when_shown_ = false;
};

// Connects a window to the flow.
class WindowHandle final : public ScreenHandle {
public:
    explicit WindowHandle(ScreenWindow* window) : window_(window) {}
    void display() override;
    void bring_to_front() override;
    void destroy() override;

private:
    QPointer<ScreenWindow> window_;
};

// A factory for the flow that creates screen W (whose constructor runs its load handler)
// from the context and `args`, which must outlive the flow (they are kept by reference or
// copied as they are).
template <class W, class... Args>
ScreenFlow::Factory window_factory(Context& ctx, Args&&... args) {
    return [&ctx, ... args = std::forward<Args>(args)]() -> std::unique_ptr<ScreenHandle> {
        return std::make_unique<WindowHandle>(new W(ctx, args...));
    };
}

}  // namespace gm
