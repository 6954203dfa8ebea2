#pragma once
// Controls the screen designs use that Qt has no direct equal for.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <string>

namespace gm {

// A font of the designs by its design name; Arial, Times New Roman and MS Sans Serif fall
// back to their metric-compatible free faces.
QFont design_font(const QString& family, double points, bool bold = false, bool italic = false);

// A rectangle or ellipse outline with a line width and colour; its line can be hidden.
// Clicks pass through it to what lies beneath.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { rectangle, ellipse };
    // How the line is drawn: whole, doubled (a light stripe along its middle), broken, or
    // dotted black on white (readable over any picture), or black outside and white inside,
    // half the line each (one of the two stands out against any background).
    enum class Pattern { solid, doubled, dashed, dotted, two_tone };
    explicit Shape(QWidget* parent, Kind kind = Kind::rectangle);

    void set_line_width(int width);
    void set_line_color(const QColor& color);
    void set_line_visible(bool visible);
    void set_fill(const QColor& color);  // invalid colour: transparent
    void set_pattern(Pattern pattern);
    Pattern pattern() const { return pattern_; }
    int line_width() const { return line_width_; }
    QColor line_color() const { return color_; }
    bool line_visible() const { return line_visible_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    int line_width_ = 1;
    QColor color_ = Qt::black;
    QColor fill_;
    bool line_visible_ = true;
    Pattern pattern_ = Pattern::solid;
};

// A picture that takes its picture's size or stretches it to its own, and can be clicked.
class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent);
    // Loads a picture file through the shared picture cache; false (and an empty picture)
    // when it cannot be read.
    bool load(const QString& path);
    void set_picture(const QPixmap& pixmap);
    void set_stretch(bool stretch);
    bool has_picture() const { return !picture_.isNull(); }
    const QPixmap& picture() const { return picture_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void apply();
    QPixmap picture_;
    bool stretch_ = false;
};

// A label that can be clicked.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A label with its black shadow copy a little right of and below it.
class ShadowLabel {
public:
    ShadowLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& color,
                int shadow_dx = 2, int shadow_dy = 2);
    void set_text(const QString& text);
    void move(int x, int y);
    void resize(int width, int height);
    void set_visible(bool visible);
    void set_alignment(Qt::Alignment alignment);
    void set_colors(const QColor& front, const QColor& shadow);
    void raise();
    QLabel* front() const { return front_; }
    QLabel* shadow() const { return shadow_; }

private:
    QLabel* shadow_;
    QLabel* front_;
    int dx_;
    int dy_;
};

// Makes a button act on single clicks only: the second press of a double click, which Qt
// delivers as a double-click event, is dropped. For buttons whose click replaces what lies
// under the pointer (a new page, the next round), so that a double click cannot act twice
// on whatever takes their place.
void ignore_double_clicks(QWidget* button);

// A label of the designs: font, colour, transparent or opaque, word wrap.
// The status bar's picture strip over `geometry`, stretched (plain grey when the picture
// cannot be read), named `name` for tests and screen readers' "Status bar".
ImageControl* make_status_strip(QWidget* parent, const std::string& picture, const QRect& geometry,
                                const char* name = "status_bar");

QLabel* make_label(QWidget* parent, const QString& text, const QFont& font,
                   const QColor& color = Qt::black, bool transparent = true);
void set_label_color(QLabel* label, const QColor& color);

// Shows a greeting that carries the player's name in a label of a design font, on one line
// that ends at `right_edge` (in the label's parent) at the latest. A name in a script that has
// no slanted letters (Arabic, Hebrew, the scripts of Asia...) is set upright, as the fonts
// that carry those letters have them only upright. A greeting too long for its room is set
// smaller, down to two thirds of its size, and then cut in its middle with an ellipsis; the
// whole greeting stays its tooltip and what a screen reader says.
void show_greeting(QLabel* label, const QString& text, int right_edge);

// Black or white, whichever reads better on `background`. Where the design fixes a background
// colour the text colour is fixed with it, so that a dark (or light) system palette never puts
// its own text colour on the design's background.
QColor text_color_on(const QColor& background);
// Sets the window colour of `widget`'s palette to `background` and its window text colour to
// text_color_on it (what labels on it draw their text with); buttons on it get the designs'
// light grey face and black captions.
void set_fixed_colors(QWidget* widget, const QColor& background);

// Gives a control the name and description a screen reader speaks, setting each only when it
// differs: every change is announced, and boards render their whole state on each tick.
void set_accessible_text(QWidget* control, const QString& name,
                         const QString& description = QString());

}  // namespace gm
