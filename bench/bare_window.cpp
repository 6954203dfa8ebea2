// The floor the game's start is measured against: a bare Qt Widgets window with one label,
// which ends as soon as it has been painted.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {

class EndAtFirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EndAtFirstPaint watch;
    app.installEventFilter(&watch);
    QLabel label("Gavelmoor");
    label.resize(788, 561);
    label.show();
    return QApplication::exec();
}
