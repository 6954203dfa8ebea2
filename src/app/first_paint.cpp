#include "app/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace gm {

namespace {

// Watches every event until the first paint of a widget, then removes itself.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> then)
        : QObject(QCoreApplication::instance()), then_(std::move(then)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && then_) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The paint itself runs after this filter; the call comes once it is done.
            QTimer::singleShot(0, QCoreApplication::instance(), std::move(then_));
            then_ = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void after_first_paint(std::function<void()> then) {
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatch(std::move(then)));
}

}  // namespace gm
