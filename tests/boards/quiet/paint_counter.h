#pragma once
// Counts the paint events the widgets of one window receive, to tell a screen that redraws
// only what changed from one that redraws what did not. Shared by the quiet-board test and
// the idle-repaint benchmark.

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>

namespace gm::test {

class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    // Delivers the updates the window has asked for, so that their paints are counted now.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    void reset() { counts_.clear(); }

    int total() const {
        int n = 0;
        for (const auto& [w, c] : counts_) n += c;
        return n;
    }
    int of(const QWidget* w) const {
        auto it = counts_.find(w);
        return it == counts_.end() ? 0 : it->second;
    }
    const std::map<const QWidget*, int>& counts() const { return counts_; }

    // "name xcount" for every widget that painted, for failure messages.
    QString describe() const {
        QStringList parts;
        for (const auto& [w, c] : counts_) {
            const QString name =
                w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
            parts << QString("%1 x%2").arg(name).arg(c);
        }
        return parts.join(", ");
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            auto* w = static_cast<QWidget*>(object);
            if (w == window_ || window_->isAncestorOf(w)) ++counts_[w];
        }
        return false;
    }

private:
    QWidget* window_;
    std::map<const QWidget*, int> counts_;
};

}  // namespace gm::test
