// The floor the game's start is measured against: a bare Qt Widgets window with one label,
// which ends as soon as it has been painted.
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

namespace {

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

}  // namespace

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
