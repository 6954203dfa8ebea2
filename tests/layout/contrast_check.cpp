#include "contrast_check.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFragment>
#include <cmath>
#include <cstdio>
#include <map>

namespace gm::test {

namespace {

double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::string name_of(const QWidget* w) {
    return (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName())
        .toStdString();
}

std::string rgb(const QColor& c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.red(), c.green(), c.blue());
    return buf;
}

// What is behind a text of colour `text` in `area` (in the window's pixels): the colour most of
// the pixels have that are not the text's own (nor close to it), so that the strokes of a bold
// caption on a picture never count as its background. When all of them are the text's colour,
// the text is drawn on its own colour.
QColor behind(const QImage& image, const QRect& area, const QColor& text) {
    // Colours are counted in steps of 16 a channel, so that the rows of a gradient (a button's
    // face) count as one colour; the step's mean colour is the answer.
    struct Tally {
        long r = 0, g = 0, b = 0, n = 0;
    };
    const QRect r = area.intersected(image.rect());
    std::map<int, Tally> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            if (std::abs(c.red() - text.red()) <= 24 && std::abs(c.green() - text.green()) <= 24 &&
                std::abs(c.blue() - text.blue()) <= 24)
                continue;
            Tally& t = counts[(c.red() / 16) << 8 | (c.green() / 16) << 4 | (c.blue() / 16)];
            t.r += c.red();
            t.g += c.green();
            t.b += c.blue();
            ++t.n;
        }
    const Tally* best = nullptr;
    for (const auto& [key, t] : counts)
        if (!best || t.n > best->n) best = &t;
    if (!best) return text;
    return QColor(int(best->r / best->n), int(best->g / best->n), int(best->b / best->n));
}

// A shadow: a label with the same text as a later sibling drawn a step down and right of it.
bool is_shadow(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    if (!parent) return false;
    const QObjectList& siblings = parent->children();
    const qsizetype at = siblings.indexOf(const_cast<QLabel*>(label));
    for (qsizetype i = at + 1; i < siblings.size(); ++i) {
        const auto* other = qobject_cast<const QLabel*>(siblings[i]);
        if (!other || !other->isVisible() || other->text() != label->text()) continue;
        const QPoint d = label->pos() - other->pos();
        if (d != QPoint() && std::abs(d.x()) <= 3 && std::abs(d.y()) <= 3) return true;
    }
    return false;
}

}  // namespace

double relative_luminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast_ratio(const QColor& a, const QColor& b) {
    const double la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> contrast_faults(QWidget* window) {
    const QPixmap shot = window->grab();
    const QImage image = shot.toImage();
    const qreal ratio = shot.devicePixelRatio();
    auto area_of = [&](const QWidget* w) {
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        return QRect(QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
                     QSize(qRound(r.width() * ratio), qRound(r.height() * ratio)));
    };
    std::vector<std::string> faults;
    auto check = [&](const QWidget* w, const std::string& what, const QColor& text,
                     const QColor& behind) {
        const double c = contrast_ratio(text, behind);
        if (c >= kMinimumContrast) return;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", c);
        faults.push_back(name_of(w) + " " + what + ": " + rgb(text) + " on " + rgb(behind) +
                         ", contrast " + buf + " : 1");
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().trimmed().isEmpty() || is_shadow(label)) continue;
            const QColor text = label->palette().color(label->foregroundRole());
            check(w, "\"" + label->text().left(30).toStdString() + "\"", text,
                  behind(image, area_of(w), text));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().trimmed().isEmpty()) continue;
            // A push button writes its caption in its button text colour; option buttons and
            // check boxes write theirs in the window text colour, over their button colour.
            const QPalette::ColorRole role =
                qobject_cast<QPushButton*>(w) ? QPalette::ButtonText : QPalette::WindowText;
            const QColor text = button->palette().color(role);
            check(w, "\"" + button->text().left(30).toStdString() + "\"", text,
                  behind(image, area_of(w), text));
        } else if (auto* edit = qobject_cast<QTextEdit*>(w)) {
            const QColor plain = edit->palette().color(QPalette::Text);
            std::map<QRgb, QString> seen;  // one fault per colour, with a sample of its text
            for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const QTextFragment f = it.fragment();
                    if (!f.isValid() || f.text().trimmed().isEmpty()) continue;
                    const QBrush brush = f.charFormat().foreground();
                    const QColor text = brush.style() == Qt::NoBrush ? plain : brush.color();
                    seen.emplace(text.rgb(), f.text().trimmed().left(30));
                }
            for (const auto& [c, sample] : seen)
                check(w, "text \"" + sample.toStdString() + "\"", QColor::fromRgb(c),
                      behind(image, area_of(edit->viewport()), QColor::fromRgb(c)));
        }
    }
    return faults;
}

}  // namespace gm::test
