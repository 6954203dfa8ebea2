#include "ui/screen_window.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "ui/asset_names.h"

namespace gm {

ScreenWindow::ScreenWindow(Context& ctx, std::string name)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx),
      name_(std::move(name)) {
    setObjectName(QString::fromStdString(name_));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

int ScreenWindow::px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

void ScreenWindow::set_client_size(int width, int height) { setFixedSize(width, height); }

void ScreenWindow::center_on_screen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const int left = (area.width() - width()) / 2;
    const int top = (area.height() - height()) / 2 - px(200);
    move(area.left() + left, area.top() + std::max(0, top));
}

void ScreenWindow::set_background_color(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

bool ScreenWindow::set_background_picture(const std::string& file_name) {
    QPixmap pm(QString::fromStdString(ctx_.path(file_name)));
    if (pm.isNull()) return false;
    background_ = pm;
    update();
    return true;
}

void ScreenWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (background_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

QCursor ScreenWindow::hand_cursor() {
    static QPixmap hand;
    static bool tried = false;
    if (!tried) {
        tried = true;
        QImage img(QString::fromStdString(ctx_.path(assets::hand)));
        if (!img.isNull()) {
            QPixmap pm = QPixmap::fromImage(img);
            pm.setMask(pm.createMaskFromColor(QColor(QRgb(assets::kTransparentKey)), Qt::MaskInColor));
            hand = pm;
        }
    }
    if (hand.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, hand.width() / 3, 0);
}

void ScreenWindow::set_clickable(QWidget* control, bool clickable) {
    if (!control) return;
    control->setCursor(clickable ? hand_cursor() : QCursor(Qt::ForbiddenCursor));
}

void ScreenWindow::close_for_reload() {
    ctx_.flow.set_reloading(name_, true);
    ctx_.flow.close(name_);
}

void ScreenWindow::close_screen() { ctx_.flow.close(name_); }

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

void WindowHandle::display() {
    if (!window_) return;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void WindowHandle::bring_to_front() { display(); }

void WindowHandle::destroy() {
    if (window_) window_->tear_down();
}

}  // namespace gm
