#pragma once
// The end of a widget's first paint, for the benchmark programs that time it.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>

namespace bench {

// Calls `then` once, after the first paint of a widget for which `wanted` holds.
class AfterPaint final : public QObject {
public:
    AfterPaint(std::function<bool(QObject*)> wanted, std::function<void()> then)
        : wanted_(std::move(wanted)), then_(std::move(then)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && then_ &&
            wanted_(watched)) {
            // The paint itself runs after this filter; the call comes once it is done.
            QTimer::singleShot(0, qApp, std::move(then_));
            then_ = nullptr;
        }
        return false;
    }

private:
    std::function<bool(QObject*)> wanted_;
    std::function<void()> then_;
};

}  // namespace bench
