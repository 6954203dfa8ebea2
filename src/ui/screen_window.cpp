#include "ui/screen_window.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "ui/accessible_roles.h"
#include "ui/asset_names.h"
#include "ui/controls.h"
#include "ui/pixmap_cache.h"

namespace gm {

namespace {

// Qt's styles keep the faces they draw for buttons (and other controls) in QPixmapCache,
// keyed by the control's size, state and palette. Every button here has a palette of its own
// (its design colour), and a palette set on a widget is a new palette, so each screen opened
// draws its buttons' faces afresh under keys no later screen meets again: about 45 KB a round
// of the boards. Under Qt's default limit (10 MB) these dead faces piled up round after
// round until they reached it. A board's buttons take about 0.3 MB of faces in all their
// states; the limit holds those of a few screens, so what a screen shows stays cached while
// it is open, and the cache never holds more than this ceiling.
constexpr int kStyleCacheLimitKb = 1024;  // 1 MiB = 1,048,576 bytes of cached faces

void limit_style_cache() {
    static const bool limited = [] {
        QPixmapCache::setCacheLimit(kStyleCacheLimitKb);
        return true;
    }();
    (void)limited;
}

}  // namespace

ScreenWindow::ScreenWindow(Context& ctx, std::string name)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx),
      name_(std::move(name)) {
    install_accessible_roles();
    limit_style_cache();
    setObjectName(QString::fromStdString(name_));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->installEventFilter(this);
    layout->addWidget(client_);

    focus_mark_ = new Shape(this);
    focus_mark_->setObjectName("focus_mark");
    focus_mark_->set_pattern(Shape::Pattern::two_tone);
    focus_mark_->set_line_width(kFocusMarkLine);
    focus_mark_->hide();
    focus_watch_ = connect(qApp, &QApplication::focusChanged, this, [this] { place_focus_mark(); });
}

ScreenWindow::~ScreenWindow() {
    // The controls go before the QObject part does: their focus changes must not come here.
    disconnect(focus_watch_);
}

QWidget* ScreenWindow::focus_mark() const {
    return focus_mark_;
}

void ScreenWindow::place_focus_mark() {
    QWidget* focus = focusWidget();
    const bool marked = focus && focus != this && focus != client_ && isAncestorOf(focus) &&
                        focus->isVisible() && !qobject_cast<QMenuBar*>(focus) &&
                        !focus->property(kOwnFocusMark).toBool();
    if (marked_ != focus) {
        if (marked_) marked_->removeEventFilter(this);
        marked_ = focus;
        if (focus) focus->installEventFilter(this);
    }
    if (!marked) {
        if (!focus_mark_->isHidden()) focus_mark_->hide();
        return;
    }
    const QRect around =
        QRect(focus->mapTo(this, QPoint(0, 0)), focus->size())
            .adjusted(-kFocusMarkLine, -kFocusMarkLine, kFocusMarkLine, kFocusMarkLine)
            .intersected(rect());
    if (focus_mark_->geometry() != around) focus_mark_->setGeometry(around);
    if (children().last() != focus_mark_) focus_mark_->raise();
    if (focus_mark_->isHidden()) focus_mark_->show();
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    // The focused control moved, changed size, came or went: its mark follows.
    if (watched == marked_.data() && watched != client_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                place_focus_mark();
                break;
            default:
                break;
        }
    }
    // The backdrop goes down first; the client's controls paint over it after this.
    if (watched == client_ && event->type() == QEvent::Paint && backdrop_) {
        const QRect area = static_cast<QPaintEvent*>(event)->rect();
        QPainter painter(client_);
        if (!backdrop_->draw(painter, area))
            painter.fillRect(area, client_->palette().color(QPalette::Window));
    }
    return QWidget::eventFilter(watched, event);
}

bool ScreenWindow::shows_background_picture() const {
    return backdrop_ || (client_->autoFillBackground() &&
                         !client_->palette().brush(QPalette::Window).texture().isNull());
}

void ScreenWindow::install_menu_bar(QMenuBar* menu_bar) {
    menu_bar_ = menu_bar;
    menu_bar->setParent(this);
    layout()->setMenuBar(menu_bar);
}

int ScreenWindow::px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

void ScreenWindow::set_client_size(int width, int height) {
    client_->setFixedSize(width, height);
    adjustSize();
}

void ScreenWindow::center_on_screen() {
    // Said again when the window first shows, at the size it shows with (a menu bar may come
    // after this call).
    centre_when_shown_ = !isVisible();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // The window's own size, never its frame: the frame is known only once a window has been
    // shown, and a screen centred after that would stand half a title bar higher than the
    // others, so that the window jumped from screen to screen.
    const QSize size = this->size();
    const int left = (area.width() - size.width()) / 2;
    const int top = (area.height() - size.height()) / 2 - px(200);
    move(area.left() + left, area.top() + std::max(0, top));
}

void ScreenWindow::set_background_color(const QColor& color) {
    if (!backdrop_ && client_->autoFillBackground() &&
        client_->palette().color(QPalette::Window) == color &&
        client_->palette().brush(QPalette::Window).style() == Qt::SolidPattern)
        return;
    use_backdrop(nullptr);
    // The text on the design's colour is the design's too, never the system palette's.
    set_fixed_colors(client_, color);
    client_->setAutoFillBackground(true);
}

void ScreenWindow::use_backdrop(std::shared_ptr<const PictureFile> picture) {
    backdrop_ = std::move(picture);
    // Over the backdrop nothing of the window below shows, so Qt need not paint it first.
    client_->setAttribute(Qt::WA_OpaquePaintEvent, backdrop_ != nullptr);
    client_->setAutoFillBackground(backdrop_ == nullptr);
    client_->setProperty("backdrop_ratio", backdrop_ ? QVariant(backdrop_->ratio()) : QVariant());
    client_->update();
}

bool ScreenWindow::set_background_picture(const std::string& file_name) {
    const QString path = QString::fromStdString(ctx_.path(file_name));
    // A picture that covers the whole client area is drawn from its file (from its top-left
    // corner, as below).
    if (auto picture = PixmapCache::shared().backdrop(path);
        picture && picture->size().width() >= client_->width() &&
        picture->size().height() >= client_->height()) {
        use_backdrop(std::move(picture));
        return true;
    }
    use_backdrop(nullptr);
    const QPixmap pm = PixmapCache::shared().get(path);
    if (pm.isNull()) return false;
    // The picture is drawn at its own size from the top-left corner, as the designs have it.
    // The backdrop takes the picture's pixel density, so a double-size picture stays sharp.
    QPalette pal = client_->palette();
    const qreal ratio = pm.devicePixelRatio();
    const QSize size = client_->size().expandedTo(pm.deviceIndependentSize().toSize());
    // An opaque picture that covers the whole area is its own backdrop: no copy of it onto a
    // canvas of the fill colour, which would hold a second full-window picture in memory.
    if (size == pm.deviceIndependentSize().toSize() && !pm.hasAlphaChannel()) {
        pal.setBrush(QPalette::Window, QBrush(pm));
        client_->setPalette(pal);
        client_->setAutoFillBackground(true);
        return true;
    }
    QPixmap canvas(size * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(pal.color(QPalette::Window));
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, pm);
    painter.end();
    pal.setBrush(QPalette::Window, QBrush(canvas));
    client_->setPalette(pal);
    client_->setAutoFillBackground(true);
    return true;
}

QCursor ScreenWindow::hand_cursor() {
    // Made once for the run: the 32 x 32 hand picture and its mask, 4,224 bytes (16,896 from
    // the double-size copy), shared by every pointer made from it.
    static QPixmap hand;
    static bool tried = false;
    if (!tried) {
        tried = true;
        // From the picture cache, so that a screen of double density gets the double-size
        // hand; the masked copy is this pointer's own.
        QPixmap pm = PixmapCache::shared().get(QString::fromStdString(ctx_.path(assets::hand)));
        if (!pm.isNull()) {
            pm.setMask(
                pm.createMaskFromColor(QColor(QRgb(assets::kTransparentKey)), Qt::MaskInColor));
            hand = pm;
        }
    }
    if (hand.isNull()) return QCursor(Qt::PointingHandCursor);
    // The hot spot is in the pointer's own units, whatever the picture's density.
    return QCursor(hand, hand.deviceIndependentSize().toSize().width() / 3, 0);
}

void ScreenWindow::set_clickable(QWidget* control, bool clickable) {
    if (!control) return;
    control->setCursor(clickable ? hand_cursor() : QCursor(Qt::ForbiddenCursor));
}

void ScreenWindow::close_for_reload() {
    ctx_.flow.set_reloading(name_, true);
    ctx_.flow.close(name_);
}

void ScreenWindow::close_screen() {
    ctx_.flow.close(name_);
}

void ScreenWindow::tear_down() {
    torn_down_ = true;
    hide();
    deleteLater();
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    if (torn_down_) {
        event->accept();
        return;
    }
    // The close box: the flow runs the close handler and takes the window down.
    event->ignore();
    ctx_.flow.close(name_);
}

void ScreenWindow::set_default_button(QAbstractButton* button) {
    default_button_ = button;
    if (button) show_keyboard_focus(button);
}

void ScreenWindow::show_keyboard_focus(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    // Qt draws the focus only after a key has moved it; here it shows from the start. Showing
    // a window forgets that, so it is said again when the window shows.
    marks_focus_ = true;
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void ScreenWindow::showEvent(QShowEvent* event) {
    if (centre_when_shown_ && !event->spontaneous()) {
        centre_when_shown_ = false;
        center_on_screen();
    }
    QWidget::showEvent(event);
    if (marks_focus_) setAttribute(Qt::WA_KeyboardFocusChange);
    place_focus_mark();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto usable = [](QAbstractButton* b) { return b && b->isVisible() && b->isEnabled(); };
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        QAbstractButton* target = usable(focused)           ? focused
                                  : usable(default_button_) ? default_button_.data()
                                                            : nullptr;
        if (target) {
            event->accept();
            target->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void WindowHandle::display() {
    if (!window_) return;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void WindowHandle::bring_to_front() {
    display();
}

void WindowHandle::destroy() {
    if (window_) window_->tear_down();
}

}  // namespace gm
