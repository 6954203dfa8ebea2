#include "scores/promotion_wait.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "core/services.h"
#include "scores/summary_view.h"

namespace gm {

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

    poll.start();
    limit.start(timing.real_limit_ms);
    loop.exec();
    return still_open();
}

}  // namespace gm
