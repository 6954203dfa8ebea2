/*
 * Draws the small controls that screens are built from and gives them fonts, colours and screen
 * reader texts. Shape's setters store a value and ask for a repaint; paintEvent then works out the
 * look from the stored fields. ImageControl sends a change of picture or stretch through apply(),
 * and both clickable labels ask take_click() whether a press becomes their signal. ShadowLabel is
 * no widget itself: it keeps two sibling labels in step. Label colours are set through palettes,
 * and text_color_on picks the text colour for a fixed background.
 */
#include "ui/controls.h"

#include <QFontMetrics>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/accessible_roles.h"
#include "ui/pixmap_cache.h"

namespace gm {

namespace {

// A left press on a control whose click someone listens to is that control's alone: it is
// accepted, so that it does not travel on to the window beneath, where a screen may give a
// click elsewhere a meaning of its own (a board ends a message by it, and would end the one
// the click has just shown). A control nobody listens to lets the press pass on.
bool take_click(QMouseEvent* event, bool listened) {
    if (event->button() != Qt::LeftButton || !listened) return false;
    event->accept();
    return true;
}

}  // namespace

// The design's own family stays first in the list, so an installed copy wins; Qt tries the later
// names only when the earlier ones are not there. A family not named here gets no substitutes of
// ours.
QFont design_font(const QString& family, double points, bool bold, bool italic) {
    QStringList families{family};
    if (family == "Arial")
        families << "Liberation Sans"
                 << "DejaVu Sans";
    if (family == "Times New Roman")
        families << "Liberation Serif"
                 << "DejaVu Serif";
    if (family == "MS Sans Serif")
        families << "Liberation Sans"
                 << "DejaVu Sans";
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

Shape::Shape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a system background, whatever paintEvent leaves undrawn shows the widgets beneath,
    // such as the inside of an unfilled frame.
    setAttribute(Qt::WA_NoSystemBackground);
}

// A setter given the value the shape already has leaves it alone: screens render their
// whole state on every timer tick, and an update() there would repaint it each time.
void Shape::set_line_width(int width) {
    if (width == line_width_) return;
    line_width_ = width;
    update();
}
void Shape::set_line_color(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}
void Shape::set_line_visible(bool visible) {
    if (visible == line_visible_) return;
    line_visible_ = visible;
    update();
}
void Shape::set_fill(const QColor& color) {
    // Any invalid colour means no fill, so going from one invalid colour to another counts as no
    // change.
    if (color == fill_ || (!color.isValid() && !fill_.isValid())) return;
    fill_ = color;
    update();
}

void Shape::set_pattern(Pattern pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ == Kind::ellipse);
    const int w = std::max(1, line_width_);
    // A pen draws half its width to each side of the path, so the path is moved in by half a width
    // to keep the line inside the widget. With width 4 in a 100 by 50 widget the path is 96 by 46
    // at (2, 2), and the line covers the outermost 4 pixels.
    const QRectF r = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    p.setBrush(fill_.isValid() ? QBrush(fill_) : Qt::NoBrush);
    if (line_visible_) {
        QPen pen(color_);
        pen.setWidth(w);
        pen.setJoinStyle(Qt::MiterJoin);
        if (pattern_ == Pattern::dashed) {
            // Dashes as long as the line is wide, gaps a little shorter: clearly broken at
            // every width a frame uses.
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({1.0, 0.7});
        }
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    if (!line_visible_ && !fill_.isValid()) return;
    // Only rectangles are drawn in two tones; an ellipse with this pattern falls through to the
    // plain outline below.
    if (line_visible_ && pattern_ == Pattern::two_tone && kind_ == Kind::rectangle) {
        // Two frames, one inside the other, each half the line wide. With width 4, black covers
        // the outer pixels 0 to 2 and white, moved in by 2, covers 2 to 4. A width of 1 still
        // gives one pixel of each colour.
        const int half = std::max(1, w / 2);
        p.setBrush(Qt::NoBrush);
        const QRectF outer =
            QRectF(rect()).adjusted(half / 2.0, half / 2.0, -half / 2.0, -half / 2.0);
        QPen pen(Qt::black, half);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.drawRect(outer);
        pen.setColor(Qt::white);
        p.setPen(pen);
        p.drawRect(outer.adjusted(half, half, -half, -half));
        return;
    }
    if (line_visible_ && pattern_ == Pattern::dotted) {
        // A white line beneath the dots keeps them apart from whatever the shape lies on.
        QPen under(Qt::white);
        under.setWidth(w);
        under.setJoinStyle(Qt::MiterJoin);
        // Saving the painter keeps the line pen and the fill brush from above; after the restore
        // the dots are made from that pen, and the shape is drawn with that fill.
        p.save();
        p.setPen(under);
        p.setBrush(Qt::NoBrush);
        if (kind_ == Kind::ellipse)
            p.drawEllipse(r);
        else
            p.drawRect(r);
        p.restore();
        QPen dots = p.pen();
        dots.setCapStyle(Qt::FlatCap);
        // Dots and gaps are each one line width long, again with flat caps so that the gaps stay
        // open.
        dots.setDashPattern({1.0, 1.0});
        p.setPen(dots);
    }
    if (kind_ == Kind::ellipse)
        p.drawEllipse(r);
    else
        p.drawRect(r);
    // The stripe follows the same path as the line and so lies in its middle: width 6 leaves 2 of
    // colour, 2 of white, 2 of colour. A line under 3 wide has no room for three bands and stays
    // whole.
    if (line_visible_ && pattern_ == Pattern::doubled && w >= 3) {
        QPen stripe(Qt::white);
        stripe.setWidth(std::max(1, w / 3));
        stripe.setJoinStyle(Qt::MiterJoin);
        p.setPen(stripe);
        p.setBrush(Qt::NoBrush);
        if (kind_ == Kind::ellipse)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    }
}

ImageControl::ImageControl(QWidget* parent) : QLabel(parent) {
    setScaledContents(false);
}

bool ImageControl::load(const QString& path) {
    const QPixmap pm = PixmapCache::shared().get(path);
    set_picture(pm);
    return !pm.isNull();
}

void ImageControl::set_picture(const QPixmap& pixmap) {
    picture_ = pixmap;
    apply();
}

void ImageControl::set_stretch(bool stretch) {
    stretch_ = stretch;
    apply();
}

// Every change of picture or stretch ends here. Unstretched, the control takes the picture's size
// in logical units, so 200 by 100 pixels at a device ratio of 2 become 100 by 50; this replaces a
// size the caller set before. Stretched or empty, it keeps the size it has.
void ImageControl::apply() {
    setScaledContents(stretch_);
    setPixmap(picture_);
    if (!stretch_ && !picture_.isNull()) resize(picture_.deviceIndependentSize().toSize());
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    // isSignalConnected is protected in QObject, so the control asks for itself and hands
    // take_click the answer. It is asked on each press, so listeners may come and go. The signal
    // goes out on the press, not on the release.
    if (take_click(event, isSignalConnected(QMetaMethod::fromSignal(&ImageControl::clicked)))) {
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

ImageControl* make_status_strip(QWidget* parent, const std::string& picture, const QRect& geometry,
                                const char* name) {
    auto* strip = new ImageControl(parent);
    strip->setObjectName(name);
    set_accessible_text(strip, "Status bar");
    // Stretch is turned on before the load so that the picture never sets the strip's size; the
    // geometry given at the end does.
    strip->set_stretch(true);
    if (!strip->load(QString::fromStdString(picture))) {
        // A child label paints its palette's window colour only when auto-fill is on, so the grey
        // needs both settings.
        strip->setAutoFillBackground(true);
        QPalette grey = strip->palette();
        grey.setColor(QPalette::Window, QColor(192, 192, 192));
        strip->setPalette(grey);
    }
    strip->setGeometry(geometry);
    return strip;
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (take_click(event, isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::clicked)))) {
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

namespace {

// Shared by make_label and ShadowLabel, whose shadow has to be a RoleLabel and so cannot come from
// make_label. The label is returned so that the call fits in an initializer.
QLabel* style_label(QLabel* label, const QFont& font, const QColor& color, bool transparent) {
    label->setFont(font);
    label->setWordWrap(true);
    set_label_color(label, color);
    label->setAutoFillBackground(!transparent);
    if (transparent) label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

}  // namespace

QLabel* make_label(QWidget* parent, const QString& text, const QFont& font, const QColor& color,
                   bool transparent) {
    return style_label(new QLabel(text, parent), font, color, transparent);
}

void set_label_color(QLabel* label, const QColor& color) {
    QPalette pal = label->palette();
    // Setting a role without a colour group sets it for active, inactive and disabled alike, so
    // the label keeps this colour in each state.
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

namespace {

bool has_slanted_letters(QChar::Script script) {
    switch (script) {
        // Spaces, digits, punctuation and combining marks belong to no single script. They must
        // pass here, or any greeting with a space or comma in it would be set upright.
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Unknown:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The label must already stand at its final x and carry its design font in points, as both are
// read from it. A smaller size or upright style left by an earlier call is therefore where the
// next call starts.
void show_greeting(QLabel* label, const QString& text, int right_edge) {
    QFont font = label->font();
    if (font.italic()) {
        // UCS-4 gives whole characters, so letters stored as surrogate pairs are looked up
        // correctly. One letter without a slanted form sets the whole greeting upright.
        for (const uint c : text.toUcs4())
            if (!has_slanted_letters(QChar::script(c))) {
                font.setItalic(false);
                break;
            }
    }
    label->setWordWrap(false);
    const int room = std::max(1, right_edge - label->x());
    const double full = font.pointSizeF();
    // Goes down in half points and stops exactly at two thirds: 20.25 points passes 13.75 and ends
    // at 13.5, where the max() makes the size equal the limit and the loop ends.
    for (double points = full;
         QFontMetrics(font).horizontalAdvance(text) > room && points > full * 2 / 3;) {
        points = std::max(full * 2 / 3, points - 0.5);
        font.setPointSizeF(points);
    }
    label->setFont(font);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideMiddle, room);
    label->setText(shown);
    // Text that fits comes back from the elision unchanged; the tooltip is then cleared, so none
    // is left from a longer greeting.
    label->setToolTip(shown == text ? QString() : text);
    set_accessible_text(label, text);
    label->adjustSize();
    // The label's own size can come out wider than the measured text, so it is held to the room
    // once more.
    if (label->x() + label->width() > right_edge) label->resize(room, label->height());
}

QColor text_color_on(const QColor& background) {
    // Relative luminance as WCAG defines it; black wins above the point where both give the
    // same contrast.
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * channel(background.red()) + 0.7152 * channel(background.green()) +
                     0.0722 * channel(background.blue());
    // Compares the contrast of black on the background with that of white, a tie going to black.
    // Grey 128 has a luminance of about 0.216, giving 5.3 for black and 3.9 for white: black. Pure
    // blue, at 0.0722, gives 2.4 and 8.6: white.
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

// Changes the palette only: a child widget shows the background colour only if it also fills its
// background. Roles not set here keep their values.
void set_fixed_colors(QWidget* widget, const QColor& background) {
    QPalette pal = widget->palette();
    const QColor text = text_color_on(background);
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    // Buttons on it are the designs' classic grey ones with black captions.
    pal.setColor(QPalette::Button, QColor(225, 225, 225));
    pal.setColor(QPalette::ButtonText, Qt::black);
    widget->setPalette(pal);
}

// Leaving out the description clears one set earlier, as the empty default is compared and set
// like any other.
void set_accessible_text(QWidget* control, const QString& name, const QString& description) {
    if (control->accessibleName() != name) control->setAccessibleName(name);
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

// Both labels belong to `parent`, so this object must not be used after the parent is gone, and
// destroying it removes neither label. The offset is applied only by move(); until then both
// copies lie on the same spot.
ShadowLabel::ShadowLabel(QWidget* parent, const QString& text, const QFont& font,
                         const QColor& color, int shadow_dx, int shadow_dy)
    : shadow_(style_label(new RoleLabel(text, parent), font, Qt::black, true)),
      front_(make_label(parent, text, font, color)),
      dx_(shadow_dx),
      dy_(shadow_dy) {
    // A reader reads the text once, from the front copy.
    set_accessible_role(shadow_, AccessibleRole::hidden);
    front_->raise();
}

void ShadowLabel::set_text(const QString& text) {
    front_->setText(text);
    shadow_->setText(text);
}
// With the default offset, move(10, 20) puts the shadow at (12, 22). Moving front() directly would
// leave the shadow behind.
void ShadowLabel::move(int x, int y) {
    front_->move(x, y);
    shadow_->move(x + dx_, y + dy_);
}
// Both copies wrap their words, so they need the same width to break their lines at the same
// places.
void ShadowLabel::resize(int width, int height) {
    front_->resize(width, height);
    shadow_->resize(width, height);
}
void ShadowLabel::set_visible(bool visible) {
    front_->setVisible(visible);
    shadow_->setVisible(visible);
}
void ShadowLabel::set_alignment(Qt::Alignment alignment) {
    front_->setAlignment(alignment);
    shadow_->setAlignment(alignment);
}
void ShadowLabel::set_colors(const QColor& front, const QColor& shadow) {
    set_label_color(front_, front);
    set_label_color(shadow_, shadow);
}
void ShadowLabel::raise() {
    // The order counts: the front copy is raised last, or the shadow would cover it.
    shadow_->raise();
    front_->raise();
}

namespace {

class DoubleClickFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // By default a widget treats a double-click event as another press, which would click the
        // button again. Once it is dropped, the release that follows finds the button not pressed
        // and does nothing.
        if (event->type() == QEvent::MouseButtonDblClick) return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void ignore_double_clicks(QWidget* button) {
    // The button owns the filter, which therefore lasts as long as it does.
    button->installEventFilter(new DoubleClickFilter(button));
}

}  // namespace gm
