#include "layout_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <cmath>

namespace gm::test {

namespace {

std::string describe(const QWidget* w) {
    const QString name =
        w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    return name.toStdString();
}

// True when some ancestor below `top` is hidden, or the widget sits inside a scroll area's
// own machinery (its viewport scrolls its content on purpose).
bool skipped(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QMenuBar*>(p))
            return true;
    return false;
}

QString plain_caption(const QString& text) {
    QString t = text;
    t.replace("&&", "\x01");
    t.remove('&');
    t.replace("\x01", "&");
    return t;
}

// The text of a button must show whole on one line, or wrapped when the button wraps it.
void check_button(const QAbstractButton* b, std::vector<std::string>& faults) {
    const QString text = plain_caption(b->text());
    if (text.isEmpty()) return;
    const QFontMetrics fm(b->font());
    const QRect inner = b->rect().adjusted(3, 2, -3, -2);
    const bool wraps = QString(b->metaObject()->className()) == "gm::WrappedButton";
    const QRect needed = wraps ? fm.boundingRect(inner, Qt::AlignCenter | Qt::TextWordWrap, text)
                               : fm.boundingRect(text);
    bool fits = needed.width() <= inner.width() && needed.height() <= inner.height() + 2;
    if (wraps)
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
            fits = fits && fm.horizontalAdvance(word) <= inner.width();
    if (!fits)
        faults.push_back(describe(b) + ": caption \"" + text.toStdString() + "\" needs " +
                         std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
                         ", has " + std::to_string(inner.width()) + "x" +
                         std::to_string(inner.height()));
}

void check_label(const QLabel* l, std::vector<std::string>& faults) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return;
    const QRect box = l->contentsRect();
    int needed_w = 0;
    int needed_h = 0;
    if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        if (l->wordWrap()) doc.setTextWidth(box.width());
        needed_w = static_cast<int>(std::ceil(doc.idealWidth()));
        needed_h = static_cast<int>(std::ceil(doc.size().height()));
    } else if (l->wordWrap()) {
        const QRect r =
            l->fontMetrics().boundingRect(box, l->alignment() | Qt::TextWordWrap, l->text());
        needed_w = r.width();
        needed_h = r.height();
        // A single word longer than the line is cut, whatever the height.
        for (const QString& word : l->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            needed_w = std::max(needed_w, l->fontMetrics().horizontalAdvance(word));
    } else {
        const QRect r =
            l->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), l->alignment(), l->text());
        needed_w = r.width();
        needed_h = r.height();
    }
    if (needed_w > box.width() + 1 || needed_h > box.height() + 1)
        faults.push_back(describe(l) + ": text \"" + l->text().left(40).toStdString() +
                         "\" needs " + std::to_string(needed_w) + "x" + std::to_string(needed_h) +
                         ", has " + std::to_string(box.width()) + "x" +
                         std::to_string(box.height()));
}

std::string rect_text(const QRect& r) {
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " +
           std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// Controls that run onto the status bar without lying on it.
void check_status_bar(const QWidget* top, std::vector<std::string>& faults) {
    const auto* bar = top->findChild<QWidget*>("status_bar");
    if (!bar || !bar->isVisibleTo(top)) return;
    const QRect strip(bar->mapTo(top, QPoint(0, 0)), bar->size());
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        if (w == bar || !w->isVisibleTo(top) || w->isWindow() || skipped(w, top)) continue;
        if (w->isAncestorOf(bar) || bar->isAncestorOf(w)) continue;
        // A child is judged with its parent when the parent is a control of its own.
        if (w->parentWidget() != top && w->parentWidget() != bar->parentWidget()) continue;
        const QRect at(w->mapTo(top, QPoint(0, 0)), w->size());
        if (at.intersects(strip) && !strip.contains(at))
            faults.push_back(describe(w) + ": runs under the status bar (" + rect_text(at) +
                             ", bar " + rect_text(strip) + ")");
    }
}

qreal ratio_of(const QPixmap& pm) {
    return pm.isNull() ? 0.0 : pm.devicePixelRatio();
}

}  // namespace

std::vector<std::string> coarse_pictures(const QWidget* window) {
    std::vector<std::string> faults;
    const qreal screen_ratio = window->devicePixelRatioF();
    auto check_ratio = [&](const QWidget* w, const char* what, qreal ratio) {
        if (ratio > 0 && ratio + 0.01 < screen_ratio)
            faults.push_back(describe(w) + ": " + what + " at ratio " +
                             std::to_string(ratio).substr(0, 4) + " on a screen of " +
                             std::to_string(screen_ratio).substr(0, 4));
    };
    auto check = [&](const QWidget* w, const char* what, const QPixmap& pm) {
        check_ratio(w, what, ratio_of(pm));
    };
    QList<const QWidget*> all{window};
    for (const QWidget* w : window->findChildren<QWidget*>()) all.push_back(w);
    for (const QWidget* w : all) {
        if (!w->isVisible()) continue;
        if (auto* l = qobject_cast<const QLabel*>(w)) check(w, "picture", l->pixmap());
        if (w->autoFillBackground())
            check(w, "background", w->palette().brush(w->backgroundRole()).texture());
        // A background drawn from its file says at which ratio.
        if (const QVariant backdrop = w->property("backdrop_ratio"); backdrop.isValid())
            check_ratio(w, "background", backdrop.toReal());
        if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::BitmapCursor)
            check(w, "pointer", w->cursor().pixmap());
    }
    return faults;
}

std::vector<std::string> layout_faults(const QWidget* window, const QWidget* area) {
    std::vector<std::string> faults;
    const QWidget* top = area ? area : window;
    const QRect bounds = top->rect();
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || w->isWindow() || skipped(w, top)) continue;
        if (w->width() <= 0 || w->height() <= 0) continue;
        const QRect at(w->mapTo(top, QPoint(0, 0)), w->size());
        if (!bounds.contains(at))
            faults.push_back(describe(w) + ": lies outside the window (" +
                             std::to_string(at.left()) + "," + std::to_string(at.top()) + " " +
                             std::to_string(at.width()) + "x" + std::to_string(at.height()) +
                             " in " + std::to_string(bounds.width()) + "x" +
                             std::to_string(bounds.height()) + ")");
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            check_button(b, faults);
        else if (auto* l = qobject_cast<const QLabel*>(w))
            check_label(l, faults);
    }
    check_status_bar(top, faults);
    return faults;
}

void save_render(QWidget* window, const std::string& name) {
    const QByteArray dir = qgetenv("GAVELMOOR_LAYOUT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromUtf8(dir));
    window->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name) + ".png");
}

std::string scale_suffix() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double ratio = s ? s->devicePixelRatio() : 1.0;
    return "@" + std::to_string(static_cast<int>(std::lround(ratio))) + "x";
}

}  // namespace gm::test
