#include "scores/promotion_wait.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "core/services.h"
#include "scores/summary_view.h"

namespace gm {

namespace {

bool is_lone_modifier(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
    }
}

// Ends the wait at a key or a click on the screen, and swallows that key or click so that it
// presses nothing behind the notice. The menus stay the player's: keys with Alt, Ctrl or Meta
// (and those keys alone) and whatever goes to the menu bar or an open menu pass untouched.
class SkipOnInput final : public QObject {
public:
    SkipOnInput(QWidget* screen, QEventLoop& loop) : screen_(screen), loop_(loop) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!is_skip_input(event) || !on_screen(watched)) return false;
        loop_.quit();
        return true;
    }

private:
    static bool is_skip_input(QEvent* event) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return true;
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                const auto commands = Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
                return !is_lone_modifier(key->key()) && !(key->modifiers() & commands);
            }
            default:
                return false;
        }
    }
    bool on_screen(QObject* watched) const {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !screen_) return false;
        if (widget != screen_ && !screen_->isAncestorOf(widget)) return false;
        for (QWidget* w = widget; w && w != screen_; w = w->parentWidget())
            if (qobject_cast<QMenuBar*>(w)) return false;
        return true;
    }

    QPointer<QWidget> screen_;
    QEventLoop& loop_;
};

}  // namespace

bool wait_handling_events(Clock& clock, QWidget* screen, const PromotionWaitTiming& timing) {
    QPointer<QWidget> guard(screen);
    auto still_open = [&guard] { return guard && guard->isVisible(); };
    if (!still_open()) return false;

    QEventLoop loop;
    const double start = clock.seconds_since_midnight();

    QTimer poll;
    poll.setInterval(timing.poll_ms);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!still_open() || promotion_wait_over(start, clock.seconds_since_midnight()))
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(screen, &QObject::destroyed, &loop, &QEventLoop::quit);
    SkipOnInput skip(screen, loop);
    qApp->installEventFilter(&skip);

    poll.start();
    limit.start(timing.real_limit_ms);
    loop.exec();
    qApp->removeEventFilter(&skip);
    return still_open();
}

}  // namespace gm
