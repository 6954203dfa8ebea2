/*
 * Puts the state of a round on the screen and passes clicks and timer ticks to the rules. The
 * constructor creates the widgets, lets the rules set up the round, starts the timers and draws
 * for the first time. After that an event runs one way: a handler calls the rules, the rules
 * change their view, and render copies that view into the widgets, which hold no game state of
 * their own. Between renders the window remembers just the clickable flag it last applied to a
 * card and the essay it last loaded. Going on to another round or the summary closes the window
 * and hands over to the screen flow.
 */
#include "boards/six/six_screen.h"

#include <QHideEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/menu_bar.h"
#include "boards/shared/portrait.h"
#include "boards/shared/qt_style.h"
#include "ui/asset_names.h"
#include "ui/text.h"

namespace gm::six {

namespace {

// Rounds to the nearest pixel, halves away from zero: 10.5 gives 11 and -10.5 gives -11. A plain
// cast would cut 10.9 down to 10.
int pixels(double v) {
    return static_cast<int>(std::lround(v));
}

// Position and size are rounded separately, so a size does not vary with where the rectangle
// stands. The far edge can differ by a pixel from the exact one: left 10.4 and width 20.4 give 10
// and 20, ending at 30, though 30.8 would round to 31.
QRect to_qrect(const board::Rect& r) {
    return QRect(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
}

// The fill flag serves as the record of what was applied last, so the frequent calls from
// render_card touch the palette only when a text switches between opaque and see-through.
void set_opaque_white(QWidget* w, bool opaque) {
    if (w->autoFillBackground() == opaque) return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
    w->setAutoFillBackground(opaque);
}

// Rendering repeats several times a second; comparing first spares the widget a font change and a
// new layout each time.
void set_font_if_changed(QWidget* w, const QFont& f) {
    if (w->font() != f) w->setFont(f);
}

// The default colour is an invalid QColor, which leaves the button in the platform's own style.
// The parent owns the button, and it stays hidden until a render finds it visible in the view.
QPushButton* make_button(QWidget* parent, const QString& caption, const QColor& color = QColor()) {
    auto* b = new QPushButton(caption, parent);
    b->setFont(design_font("MS Sans Serif", 9.75));
    if (color.isValid())
        b->setStyleSheet(QString("QPushButton { background-color: %1; }").arg(color.name()));
    b->hide();
    return b;
}

// The red cross of a wrong bonus answer, drawn when its picture is missing.
QPixmap drawn_red_x() {
    // A new pixmap has undefined content, so it is filled before painting; transparent lets the
    // card below show between the strokes.
    QPixmap pm(design::kRedXWidth, design::kRedXHeight);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 12, Qt::SolidLine, Qt::RoundCap));
    // The pen is 12 wide, so a stroke reaches 6 pixels beyond its end points. Starting 12 pixels
    // in leaves 6 free at the edges, and the round caps are not cut off.
    p.drawLine(12, 12, pm.width() - 12, pm.height() - 12);
    p.drawLine(pm.width() - 12, 12, 12, pm.height() - 12);
    return pm;
}

}  // namespace

// The order matters: the build steps come before render, which uses the widget pointers without
// checking them, and setup comes before the timers start, so that ticks meet a dealt round. The
// window is shown last, already filled and in place. The context is held by reference in the menu
// callback and must outlive the window.
SixScreen::SixScreen(Context& ctx)
    : ScreenWindow(ctx, screens::six_board), rules_(std::make_unique<SixBoard>(ctx)) {
    attach_game_menu_bar(*this, MenuBarKind::six_board,
                         [&ctx] { six_game_state(ctx).clear_counters(); });
    set_client_size(kWindowWidth, kWindowHeight);
    set_background_color(Qt::white);
    build_cards();
    build_labels();
    build_bonus();
    build_buttons();
    build_essay_view();

    rules_->setup();

    timer1_.setInterval(design::kTimerMs);
    timer2_.setInterval(design::kTimerMs);
    connect(&timer1_, &QTimer::timeout, this, &SixScreen::on_timer1);
    connect(&timer2_, &QTimer::timeout, this, &SixScreen::on_timer2);
    timer1_.start();
    timer2_.start();

    render();
    center_on_screen();
    show();
}

SixScreen::~SixScreen() = default;

// Runs one loop per layer, not one per card, because a later sibling widget lies above an earlier
// one. A single loop over the cards would put the frame of card 1 above the text of card 0.
void SixScreen::build_cards() {
    // Layers from the bottom: frames (the review's boxes), borders, panels, texts, pictures.
    for (auto& c : cards_) c.frame = new Shape(client());
    for (auto& c : cards_) {
        c.border = new Shape(client());
        c.border->set_line_width(1);
        c.border->set_line_color(Qt::black);
    }
    for (auto& c : cards_) {
        c.panel = new QLabel(client());
        set_opaque_white(c.panel, true);
    }
    for (int i = 0; i < kSlots; ++i) {
        auto* text = new ClickLabel(client());
        text->setWordWrap(true);
        text->setObjectName(QString("capsule_title_%1").arg(i));
        // Text and picture of a slot report the same index, so a card reacts alike whichever of
        // the two is hit. The index is captured by value because the loop variable is gone when
        // the click comes.
        connect(text, &ClickLabel::clicked, this, [this, i] { on_card(i); });
        cards_[static_cast<std::size_t>(i)].text = text;
    }
    for (int i = 0; i < kSlots; ++i) {
        auto* picture = new ImageControl(client());
        picture->setObjectName(QString("Image1_%1").arg(i));
        picture->hide();
        connect(picture, &ImageControl::clicked, this, [this, i] { on_card(i); });
        cards_[static_cast<std::size_t>(i)].picture = picture;
    }
}

// Creates the labels empty or with fixed wording; render_status later fills in the changing
// captions and decides what shows.
void SixScreen::build_labels() {
    instruction_ = make_label(client(), "", design_font("Arial", 15.75, true, true));
    instruction_->setAlignment(Qt::AlignCenter);
    instruction_->setGeometry(to_qrect(design::kInstruction));

    status_bar_ = new QLabel(client());
    status_bar_->setGeometry(to_qrect(design::kStatusBar));
    QPixmap bar(QString::fromStdString(ctx().path(assets::status_bar)));
    // Without the picture file the bar becomes plain grey of the same size, so the captions on it
    // keep their background.
    if (bar.isNull()) {
        bar = QPixmap(status_bar_->size());
        bar.fill(QColor(192, 192, 192));
    }
    status_bar_->setPixmap(bar.scaled(status_bar_->size()));
    for (std::size_t i = 0; i < status_.size(); ++i) {
        // The captions are children of the bar, so their positions count from its corner and not
        // from the window's. Index i ties a caption to its entry in kStatusLefts and to the labels
        // array in render_status.
        status_[i] = make_label(status_bar_, "", design_font("Arial", 12, true));
        status_[i]->setWordWrap(false);
        status_[i]->move(design::kStatusLefts[i], design::kStatusTop);
    }

    one_hundred_percent_ =
        make_label(client(), "100 Percent Correct!!!", design_font("Arial", 48, true));
    one_hundred_percent_->setWordWrap(false);
    one_hundred_percent_->adjustSize();
    one_hundred_percent_->move(design::kHundredLeft, design::kHundredTop);
    one_hundred_percent_->hide();

    game_over_ = make_label(client(), "Game Over", design_font("Arial", 72, true), Qt::red);
    game_over_->setWordWrap(false);
    game_over_->setAlignment(Qt::AlignCenter);
    game_over_->setGeometry(to_qrect(design::kGameOver));
    game_over_->hide();
}

// Prepares the widgets of the bonus question, hidden; the answers themselves appear on three of
// the ordinary cards. Circle and cross have a fixed size, and render_bonus only moves them.
void SixScreen::build_bonus() {
    zany_label_ = make_label(client(), board::BonusQuestion::kHeading,
                             design_font("Arial", 15.75, true, true));
    zany_label_->setWordWrap(false);
    zany_label_->adjustSize();
    zany_label_->move(design::kZanyLabelLeft, design::kZanyLabelTop);
    zany_q_ = make_label(client(), "", design_font("Arial", 12, true, true));
    zany_q_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zany_q_->setGeometry(to_qrect(design::kZanyQuestion));
    zany_e_ = make_label(client(), "", design_font("Arial", 9.75));
    zany_e_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zany_e_->setGeometry(to_qrect(design::kZanyAnswer));
    for (QLabel* l : {zany_label_, zany_q_, zany_e_}) l->hide();

    circle_ = new Shape(client(), Shape::Kind::ellipse);
    circle_->set_line_width(design::kCircleLine);
    circle_->set_line_color(Qt::red);
    circle_->resize(design::kCircleWidth, design::kCircleHeight);
    circle_->hide();

    red_x_ = new ImageControl(client());
    if (!red_x_->load(QString::fromStdString(ctx().path(assets::red_x))))
        red_x_->set_picture(drawn_red_x());
    // Stretching fits a loaded picture to the fixed size set next, whatever its own dimensions.
    red_x_->set_stretch(true);
    red_x_->resize(design::kRedXWidth, design::kRedXHeight);
    red_x_->hide();

    reward_ = new QLabel(client());
    reward_->setAlignment(Qt::AlignCenter);
    // A label does not paint its palette's window colour unless it fills its own background.
    reward_->setAutoFillBackground(true);
    QPalette pal = reward_->palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 255));
    pal.setColor(QPalette::WindowText, Qt::blue);
    reward_->setPalette(pal);
    reward_->hide();
}

// Connects the buttons to the rules. Except for play again, a click calls one method of the rules
// and then after_event. Captions and places that vary are left out here because render_buttons
// sets them from the view.
void SixScreen::build_buttons() {
    for (int b = 0; b < 3; ++b) {
        QPushButton* button = make_button(client(), "");
        button->setObjectName(QString("correct_choice_command_%1").arg(b));
        button->resize(design::kNameButtonWidth, design::kButtonHeight);
        connect(button, &QPushButton::clicked, this, [this, b] {
            rules_->click_name(b);
            after_event();
        });
        name_buttons_[static_cast<std::size_t>(b)] = button;
    }
    for (int b = 0; b < kPairs; ++b) {
        QPushButton* button = make_button(client(), "Essay");
        button->setObjectName(QString("command_facts_%1").arg(b));
        button->resize(design::kEssayButtonWidth, design::kButtonHeight);
        connect(button, &QPushButton::clicked, this, [this, b] {
            rules_->click_essay(b);
            after_event();
        });
        essay_buttons_[static_cast<std::size_t>(b)] = button;
    }
    play_again_ = make_button(client(), "");
    play_again_->setObjectName("play_again_command");
    play_again_->setGeometry(to_qrect(design::kPlayAgain));
    // Has a handler of its own because this click may close the window, while the others just
    // redraw it.
    connect(play_again_, &QPushButton::clicked, this, &SixScreen::on_play_again);

    continue_ = make_button(client(), "", QColor(255, 255, 0));
    continue_->setObjectName("CONTINUE_COMMAND");
    continue_->setGeometry(to_qrect(design::kContinue));
    connect(continue_, &QPushButton::clicked, this, [this] {
        rules_->click_continue();
        after_event();
    });
    for (QPushButton* b : name_buttons_) set_clickable(b, true);
    for (QPushButton* b : essay_buttons_) set_clickable(b, true);
    set_clickable(play_again_, true);
    set_clickable(continue_, true);
}

// The frame is created before the text view so that it lies behind it; render_essay raises the two
// in the same order.
void SixScreen::build_essay_view() {
    essay_frame_ = new QLabel(client());
    essay_frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    set_opaque_white(essay_frame_, true);
    essay_frame_->hide();
    essay_view_ = new RichTextView(client());
    essay_view_->setObjectName("fact_list_rich");
    essay_view_->set_background(Qt::white);
    essay_view_->hide();
    go_back_ = make_button(client(), "Go Back", QColor(255, 255, 0));
    go_back_->setObjectName("Command_off");
    go_back_->resize(design::kGoBackWidth, design::kButtonHeight);
    set_clickable(go_back_, true);
    connect(go_back_, &QPushButton::clicked, this, [this] {
        rules_->click_go_back();
        after_event();
    });
}

// Passes on clicks without a check of its own. Whether the card may react is decided in
// click_card, and an ignored click merely draws the same state again.
void SixScreen::on_card(int i) {
    rules_->click_card(i);
    after_event();
}

// Draws nothing if the window is already hidden when the rules return.
void SixScreen::after_event() {
    if (isVisible()) render();
}

// The tick goes to the rules before the drawing, so that what it changes shows at once. The
// visibility check comes first: a tick reaching a hidden window must not count.
void SixScreen::on_timer1() {
    if (!isVisible()) return;
    rules_->timer1_tick();
    render();
}

// Same pattern as on_timer1 with the same interval, but a separate count in the rules; do not rely
// on which of the two fires first.
void SixScreen::on_timer2() {
    if (!isVisible()) return;
    rules_->timer2_tick();
    render();
}

void SixScreen::hideEvent(QHideEvent* event) {
    // A screen on its way out (next round, another level, the end of the game) must not
    // count any more ticks into the game's counters.
    timer1_.stop();
    timer2_.stop();
    ScreenWindow::hideEvent(event);
}

// When the rules answer nothing, the window stays open and is just redrawn. Otherwise it closes
// before the next screen opens; for another round that is this same screen again, whose
// constructor sets up the new deal.
void SixScreen::on_play_again() {
    const AfterPlayAgain next = rules_->click_play_again();
    if (next == AfterPlayAgain::nothing) {
        render();
        return;
    }
    timer1_.stop();
    timer2_.stop();
    // Fetched while the window is still open, so that the lines after the close use only locals
    // and no member of this window.
    Context& context = ctx();
    close_for_reload();
    // When the summary screen is not there, nothing opens and the program ends.
    context.flow.open(next == AfterPlayAgain::next_round ? screens::six_board : screens::summary);
}

// Copies the whole view every time, so handlers need not report what they changed. The order of
// the parts sets the stacking, since visible items raise themselves as they are drawn: the end
// messages first, then the bonus marks, then the buttons, and last the essay with its Go Back
// button, which thus covers the rest.
void SixScreen::render() {
    const SixView& v = rules_->view();
    setWindowTitle(QString::fromStdString(v.window_caption));
    set_background_color(board::to_qcolor(v.background));
    for (int i = 0; i < kSlots; ++i) render_card(i);
    render_status();
    render_bonus();
    render_buttons();
    render_essay();
}

void SixScreen::render_card(int i) {
    const SixView& v = rules_->view();
    const board::Card& c = v.cards[static_cast<std::size_t>(i)];
    board::CardWidgets& w = cards_[static_cast<std::size_t>(i)];

    w.frame->setGeometry(to_qrect(c.frame_rect));
    w.frame->set_line_width(c.frame.line_width);
    w.frame->set_line_color(board::to_qcolor(c.frame.color));
    w.frame->set_line_visible(c.frame.line_visible);
    // In the review the first six slots are the boxes and get a white ground against the coloured
    // window. The other six hold clue texts lying on those boxes, so their frames must not be
    // filled.
    w.frame->set_fill(v.review_showing && i < kPairs ? QColor(Qt::white) : QColor());

    w.border->setGeometry(to_qrect(c.border_rect));
    w.border->setVisible(c.border_visible);
    w.panel->setGeometry(to_qrect(c.panel_rect));
    w.panel->setVisible(c.panel_visible);

    ClickLabel* text = w.text;
    // Texts from the content tables go through from_8bit, while the window's other captions use
    // fromStdString, which reads UTF-8. Keep the two apart when adding a text.
    text->setText(from_8bit(c.text));
    set_font_if_changed(text, board::to_qfont(c.font));
    text->setAlignment((c.align == board::Align::center ? Qt::AlignHCenter : Qt::AlignLeft) |
                       Qt::AlignTop);
    set_opaque_white(text, c.text_opaque);
    text->setGeometry(to_qrect(c.text_rect));
    text->setVisible(c.text_visible);

    board::show_card_portrait(w, ctx().data_dir, c.picture);
    w.picture->move(pixels(c.picture_left), pixels(c.picture_top));
    // A president number of 0 means no portrait, so the control stays hidden even with the flag
    // set. On level 7 the reverse occurs: the number is set at the match, but the flag waits for
    // the right name.
    w.picture->setVisible(c.picture_visible && c.picture > 0);

    const int clickable = c.clickable ? 1 : 0;
    // The state is applied only when it differs from the last one applied, and to text and picture
    // together, so that both always agree.
    if (clickable != w.clickable) {
        set_clickable(text, c.clickable);
        set_clickable(w.picture, c.clickable);
        w.clickable = clickable;
    }
}

void SixScreen::render_status() {
    const SixView& v = rules_->view();
    instruction_->setText(QString::fromStdString(v.instruction.caption));
    instruction_->setVisible(v.instruction.visible);
    // The order must match kStatusLefts, since position i picks both the caption and its place on
    // the bar.
    const std::array<const Label*, 6> labels = {&v.status.level_label,   &v.status.round_label,
                                                &v.status.average_label, &v.status.time_bonus_label,
                                                &v.status.score_label,   &v.status.total_label};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        status_[i]->setText(QString::fromStdString(labels[i]->caption));
        // The captions do not wrap and change in length, for instance when a score gains a digit,
        // so the label is fitted again after each new text.
        status_[i]->adjustSize();
        status_[i]->setVisible(labels[i]->visible);
    }
    one_hundred_percent_->setVisible(v.one_hundred_percent);
    game_over_->setVisible(v.game_over);
    // Raised because the message lies across the area where the cards are.
    if (v.one_hundred_percent) one_hundred_percent_->raise();
    if (v.game_over) game_over_->raise();
}

void SixScreen::render_buttons() {
    const SixView& v = rules_->view();
    for (std::size_t b = 0; b < name_buttons_.size(); ++b) {
        const Button& s = v.name_buttons[b];
        QPushButton* w = name_buttons_[b];
        w->setText(from_8bit(s.caption));
        w->move(pixels(s.left), pixels(s.top));
        // A wrong name stays visible but disabled, so the player sees what has been tried and can
        // choose among the rest.
        w->setEnabled(s.enabled);
        w->setVisible(s.visible);
        // The name buttons are placed within the frame of the matched card, so they must lie above
        // its text and picture.
        if (s.visible) w->raise();
    }
    for (std::size_t b = 0; b < essay_buttons_.size(); ++b) {
        const Button& s = v.essay_buttons[b];
        // The places come from build_review; until then the buttons are hidden and their position
        // does not matter.
        essay_buttons_[b]->move(pixels(s.left), pixels(s.top));
        essay_buttons_[b]->setVisible(s.visible);
        if (s.visible) essay_buttons_[b]->raise();
    }
    play_again_->setText(QString::fromStdString(v.play_again.caption));
    play_again_->setVisible(v.play_again.visible);
    continue_->setText(QString::fromStdString(v.bonus.continue_caption));
    continue_->setVisible(v.bonus.continue_visible);
}

// Shows the question, the marks on the answers and the reward. The marks are raised because they
// are drawn over the answer cards.
void SixScreen::render_bonus() {
    const board::BonusQuestion& q = rules_->view().bonus;
    zany_label_->setVisible(q.heading_visible);
    zany_q_->setText(from_8bit(q.question));
    zany_q_->setVisible(q.question_visible);
    zany_e_->setText(from_8bit(q.answer_text));
    zany_e_->setVisible(q.answer_visible);
    circle_->move(pixels(q.circle.left), pixels(q.circle.top));
    circle_->setVisible(q.circle.visible);
    if (q.circle.visible) circle_->raise();
    red_x_->move(pixels(q.red_x.left), pixels(q.red_x.top));
    red_x_->setVisible(q.red_x.visible);
    if (q.red_x.visible) red_x_->raise();

    const board::Reward& r = q.reward;
    reward_->setVisible(r.visible);
    // A hidden reward keeps its old text and place, which does no harm: both are set again before
    // it is next seen.
    if (!r.visible) return;
    reward_->setText(QString::fromStdString(r.caption));
    set_font_if_changed(reward_, design_font("Arial", r.font_points, true));
    reward_->adjustSize();
    // Centres the reward between kRewardAreaLeft and the right edge of the window. It needs the
    // width from adjustSize just above. With an area from 200 in a window 800 wide, a label of 100
    // goes to (200 + 800 - 100) / 2 = 450, leaving 250 on either side.
    const int centred = (kRewardAreaLeft + kWindowWidth - reward_->width()) / 2;
    // Keeps a wide label in the window. With the same numbers a label of 700 would be centred at
    // 150 and end at 850, so it moves left to 100. One of 900 gives -100, and the outer max puts
    // it at 0 so that its beginning stays readable.
    reward_->move(std::max(0, std::min(centred, kWindowWidth - reward_->width())),
                  pixels(rules_->view().reward_top));
    reward_->raise();
}

void SixScreen::render_essay() {
    const EssayPanel& e = rules_->view().essay;
    essay_frame_->setVisible(e.visible);
    essay_view_->setVisible(e.visible);
    if (e.visible) {
        essay_frame_->setGeometry(to_qrect(e.frame_rect));
        essay_view_->setGeometry(to_qrect(e.view_rect));
        essay_view_->set_right_margin(pixels(essay::kRightMargin));
        // Loads the text only when the panel has just opened or the essay has changed. The timers
        // render again and again while the player reads, and a reload each time would throw the
        // caret and the reading position back.
        if (!essay_shown_ || shown_essay_ != e.essay.text) {
            essay_view_->set_plain_text(e.essay.text);
            // Clears the bold of an earlier essay before the new passage is marked. A length of 0
            // leaves the whole text regular.
            essay_view_->set_all_regular();
            if (e.essay.bold.length > 0) {
                essay_view_->select(e.essay.bold.offset, e.essay.bold.length);
                essay_view_->set_selection_bold(true);
            }
            // Comes last because selecting the bold passage has moved the caret.
            essay_view_->set_caret(e.essay.caret);
            shown_essay_ = e.essay.text;
        }
        essay_frame_->raise();
        essay_view_->raise();
    }
    // Recorded for a closed panel too, so that opening the same essay again counts as new and
    // starts from its beginning.
    essay_shown_ = e.visible;
    const Button& back = rules_->view().go_back;
    go_back_->move(pixels(back.left), pixels(back.top));
    go_back_->setVisible(back.visible);
    if (back.visible) go_back_->raise();
}

// Has to run before the flow is asked for six_board, which on_play_again also does for each
// further round.
void register_six_board_screen(Context& ctx) {
    ctx.flow.register_screen(screens::six_board, CloseRule::goodbye_unless_reloading,
                             window_factory<SixScreen>(ctx));
}

}  // namespace gm::six
