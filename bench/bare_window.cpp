// The floor the game's start is measured against: a bare Qt Widgets window with one label,
// which prints the moment its first paint is done (the monotonic clock, in nanoseconds, as
// the game's --exit-at-first-paint does) and ends.
//
// With --second-window it is the floor for opening a screen instead: once the first window
// is painted, it opens a second bare window and prints the milliseconds from that request
// to the end of the second window's first paint.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "after_paint.h"
#include "bench_launch.h"

using bench::AfterPaint;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool second_window = argc > 1 && std::strcmp(argv[1], "--second-window") == 0;
    QLabel label("Gavelmoor");
    label.resize(788, 561);
    std::unique_ptr<QLabel> second;
    QElapsedTimer clock;
    AfterPaint second_painted([&second](QObject* w) { return second && w == second.get(); },
                              [&clock] {
                                  std::printf("%.3f\n", clock.nsecsElapsed() / 1e6);
                                  QCoreApplication::exit(0);
                              });
    AfterPaint first_painted([](QObject*) { return true; },
                             [&] {
                                 if (!second_window) {
                                     std::printf("%lld\n", bench::monotonic_ns());
                                     std::fflush(stdout);
                                     QCoreApplication::exit(0);
                                     return;
                                 }
                                 app.installEventFilter(&second_painted);
                                 clock.start();
                                 second = std::make_unique<QLabel>("Score Summary");
                                 second->resize(780, 516);
                                 second->show();
                             });
    app.installEventFilter(&first_painted);
    label.show();
    return QApplication::exec();
}
