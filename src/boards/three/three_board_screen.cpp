/*
 * Shows the three-president board with Qt widgets and passes the player's input to the rules
 * object. The widgets are built once, in the constructor, which then sets up the round and draws
 * it. Afterwards clicks and timer ticks take the same path: a ThreeBoard method changes the public
 * control state, then render() copies that state to the widgets and restores their stacking. No
 * rule is decided here, and the widgets are never read back as game state. The game state outlives
 * the window, so both timers have to stop before the next screen opens.
 */
#include "boards/three/three_board_screen.h"

#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "app/menu_bar.h"
#include "boards/shared/portrait.h"
#include "boards/shared/qt_style.h"
#include "boards/three/three_layout.h"
#include "ui/asset_names.h"
#include "ui/controls.h"
#include "ui/rich_text_view.h"
#include "ui/text.h"

namespace gm {
namespace three {

namespace L = layout;

namespace {

// Rounds to the nearest pixel, halves away from zero: 30.4 becomes 30 and 30.5 becomes 31. A plain
// cast would cut off the fraction and shift controls up or left.
int pix(double v) {
    return static_cast<int>(std::lround(v));
}

// Qt paints the palette's window colour only when auto-fill is on, so with opaque false the colour
// is stored but whatever lies beneath shows through.
void set_background(QWidget* w, const QColor& color, bool opaque) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
    w->setAutoFillBackground(opaque);
}

// The button belongs to its parent and starts hidden; render() decides when it appears. Without a
// focus policy it never takes the keyboard focus on a click.
QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption,
                         const QColor& color, const QFont& font) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(font);
    b->setFocusPolicy(Qt::NoFocus);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, color);
    b->setPalette(pal);
    b->setAutoFillBackground(true);
    b->hide();
    return b;
}

}  // namespace

// The order matters: the widgets must exist before render() writes to them, and the rules must be
// set up before there is a state worth drawing. The window is shown last, so the player never sees
// an empty board.
ThreeBoardScreen::ThreeBoardScreen(Context& ctx)
    : ScreenWindow(ctx, kScreenName), rules_(std::make_unique<ThreeBoard>(ctx)) {
    set_client_size(L::kClientWidth, L::kClientHeight);
    set_background_color(Qt::white);
    build_controls();
    // The menu action keeps a reference to this state, not a copy, so clearing the counters from
    // the menu acts on the very object the rules use.
    ThreeGameState& game = rules_->game();
    install_menu_bar(
        attach_game_menu_bar(*this, MenuBarKind::three_board, [&game] { game.clear_counters(); }));

    // Both timers run from the moment the screen is loaded.
    timer1_.setInterval(board::ticks::timer_interval_ms);
    timer2_.setInterval(board::ticks::timer_interval_ms);
    connect(&timer1_, &QTimer::timeout, this, &ThreeBoardScreen::tick_timer1);
    connect(&timer2_, &QTimer::timeout, this, &ThreeBoardScreen::tick_timer2);
    timer1_.start();
    timer2_.start();

    // Ticks arrive through the event loop, so although the timers are already started, none can
    // get in ahead of this set-up.
    rules_->setup();
    render();
    center_on_screen();
    show();
}

ThreeBoardScreen::~ThreeBoardScreen() = default;

// All widgets are children of the client area, or of the status bar inside it, and Qt deletes them
// with their parent; the pointers kept here own nothing. Those whose place never changes get their
// geometry here, the others in render().
void ThreeBoardScreen::build_controls() {
    QWidget* c = client();
    // Each card is a stack of five separate widgets: frame, border, panel, text and picture. They
    // are siblings rather than nested, which lets stack_controls() order them by kind across all
    // cards.
    for (int i = 0; i < kCardCount; ++i) {
        board::CardWidgets& w = cards_[static_cast<std::size_t>(i)];
        w.frame = new Shape(c);
        w.frame->setObjectName(QString("Shape1_%1").arg(i));
        w.border = new Shape(c);
        w.border->setObjectName(QString("card_border_shape_%1").arg(i));
        w.border->set_line_width(1);
        w.panel = new QLabel(c);
        w.panel->setObjectName(QString("capsule_title_background_%1").arg(i));
        set_background(w.panel, Qt::white, true);
        w.text = new ClickLabel(c);
        w.text->setObjectName(QString("capsule_title_%1").arg(i));
        w.text->setWordWrap(true);
        w.picture = new ImageControl(c);
        w.picture->setObjectName(QString("Image1_%1").arg(i));
        // Text and picture report the same card number, so the rules need not know which of the
        // two was hit. The index is captured by value because the loop variable is gone when the
        // click comes.
        connect(w.text, &ClickLabel::clicked, this, [this, i] { card_clicked(i); });
        connect(w.picture, &ImageControl::clicked, this, [this, i] { card_clicked(i); });
    }

    instruction_ = make_label(c, "", design_font("Arial", 15.75, true, true));
    instruction_->setObjectName("instruction_label");
    instruction_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    instruction_->setGeometry(0, 0, 657, 35);

    build_status_bar();

    const QFont button_font = design_font("MS Sans Serif", 9.75);
    play_again_ = make_button(c, "play_again_command", "", QColor(192, 192, 192), button_font);
    connect(play_again_, &QPushButton::clicked, this, &ThreeBoardScreen::play_again_clicked);
    continue_ = make_button(c, "CONTINUE_COMMAND", "", QColor(255, 255, 0), button_font);
    // render() sets only the caption and visibility of this button, so its place has to be fixed
    // here.
    continue_->setGeometry(20, 456, L::kButtonWidth, L::kButtonHeight);
    connect(continue_, &QPushButton::clicked, this, [this] {
        rules_->click_continue();
        render();
    });
    for (int j = 0; j < 3; ++j) {
        name_buttons_[static_cast<std::size_t>(j)] = make_button(
            c, QString("correct_choice_command_%1").arg(j), "", QColor(192, 192, 192), button_font);
        connect(name_buttons_[static_cast<std::size_t>(j)], &QPushButton::clicked, this, [this, j] {
            rules_->click_name(j);
            render();
        });
        essay_buttons_[static_cast<std::size_t>(j)] = make_button(
            c, QString("command_facts_%1").arg(j), "Essay", QColor(192, 192, 192), button_font);
        connect(essay_buttons_[static_cast<std::size_t>(j)], &QPushButton::clicked, this,
                [this, j] {
                    rules_->click_essay(j);
                    render();
                });
    }
    go_back_ = make_button(c, "Command_off", "Go Back", QColor(255, 255, 0), button_font);
    connect(go_back_, &QPushButton::clicked, this, [this] {
        rules_->click_go_back();
        render();
    });

    essay_frame_ = new QFrame(c);
    essay_frame_->setObjectName("fact_list_background");
    essay_frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    set_background(essay_frame_, Qt::white, true);
    essay_frame_->hide();
    for (int j = 0; j < 3; ++j) {
        // The views are children of the client area and not of essay_frame_, so excerpts can show
        // while the frame is hidden.
        auto* view = new RichTextView(c);
        view->setObjectName(QString("fact_list_rich_%1").arg(j));
        view->setReadOnly(true);
        view->setFont(design_font("Times New Roman", 10));
        view->hide();
        essays_[static_cast<std::size_t>(j)].view = view;
    }

    hundred_percent_ = make_label(c, kHundredPercent, design_font("Arial", 48, true));
    hundred_percent_->setObjectName("one_hundred_percent");
    hundred_percent_->setWordWrap(false);
    hundred_percent_->setAlignment(Qt::AlignCenter);
    // The caption never changes, so the label is measured once; render() only moves and shows it.
    hundred_percent_->adjustSize();
    hundred_percent_->hide();

    game_over_ = make_label(c, kGameOver, design_font("Arial", 72, true), QColor(255, 0, 0));
    game_over_->setObjectName("GAME_OVER");
    game_over_->setWordWrap(false);
    game_over_->setAlignment(Qt::AlignCenter);
    game_over_->resize(511, 111);
    game_over_->hide();

    zany_label_ =
        make_label(c, board::BonusQuestion::kHeading, design_font("Arial", 15.75, true, true));
    zany_label_->setObjectName("zany_label");
    zany_label_->setWordWrap(false);
    zany_label_->adjustSize();
    zany_label_->move(20, 24);
    zany_label_->hide();
    zany_q_ = make_label(c, "", design_font("Arial", 12, true, true));
    zany_q_->setObjectName("zany_q");
    zany_q_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zany_q_->setGeometry(20, 70, 750, 91);
    zany_q_->hide();
    zany_e_ = make_label(c, "", design_font("Arial", 9.75));
    zany_e_->setObjectName("zany_e");
    zany_e_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zany_e_->setGeometry(20, 343, 750, 104);
    zany_e_->hide();

    circle_ = new Shape(c, Shape::Kind::ellipse);
    circle_->setObjectName("correct_circle_shape");
    circle_->set_line_color(QColor(255, 0, 0));
    circle_->set_line_width(5);
    circle_->resize(200, 224);
    circle_->hide();
    red_x_ = new ImageControl(c);
    red_x_->setObjectName("Big_red_X");
    // The cross may lie over an answer card. Without this attribute it would catch the clicks
    // meant for the widget beneath; the reward label gets the same treatment.
    red_x_->setAttribute(Qt::WA_TransparentForMouseEvents);
    red_x_->load(QString::fromStdString(ctx().path(assets::red_x)));
    red_x_->set_stretch(true);
    red_x_->resize(140, 154);
    red_x_->hide();
    reward_ = make_label(c, "", design_font("Arial", 9.75, true), QColor(0, 0, 255), false);
    reward_->setObjectName("reward");
    reward_->setWordWrap(false);
    reward_->setAlignment(Qt::AlignCenter);
    reward_->setAttribute(Qt::WA_TransparentForMouseEvents);
    set_background(reward_, QColor(255, 0, 255), true);
    reward_->hide();
}

// The bar is drawn from an image, stretched to the label's size. If the image cannot be loaded a
// grey background takes its place, so the labels stay readable.
void ThreeBoardScreen::build_status_bar() {
    status_bar_ = new QLabel(client());
    status_bar_->setObjectName("status_bar_image");
    status_bar_->setGeometry(-4, L::kStatusBarTop, 788, 31);
    QPixmap bar(QString::fromStdString(ctx().path(assets::status_bar)));
    if (!bar.isNull()) {
        status_bar_->setPixmap(bar);
        status_bar_->setScaledContents(true);
    } else {
        set_background(status_bar_, QColor(192, 192, 192), true);
    }
    const QFont font = design_font("Arial", 12, true);
    // The labels are children of the bar, so their positions count from its corner: left 10 lies
    // at 6 in the window, as the bar starts at -4. They also rise with the bar when it is raised.
    auto add = [&](const char* name, int left, int width) {
        QLabel* l = make_label(status_bar_, "", font);
        l->setObjectName(name);
        l->setWordWrap(false);
        l->setGeometry(left, 3, width, 25);
        return l;
    };
    level_label_ = add("game_level_label", 10, 84);
    round_label_ = add("Problem_number_label", 96, 136);
    average_label_ = add("average_score_label", 234, 178);
    time_bonus_label_ = add("time_status_bonus", 414, 136);
    score_label_ = add("score_status_label", 552, 96);
    total_label_ = add("total_game_score_label", 650, 134);
}

// Every tick redraws the whole board, whether or not the rules changed anything, so whatever
// render() does must bear being repeated several times a second.
void ThreeBoardScreen::tick_timer1() {
    rules_->timer1_tick();
    render();
}

void ThreeBoardScreen::tick_timer2() {
    rules_->timer2_tick();
    render();
}

// Spontaneous hide events come from the window system, for instance when the window is minimised,
// and leave the timers running. A hide asked for by the program stops them, and this handler does
// not start them again.
void ThreeBoardScreen::hideEvent(QHideEvent* event) {
    // A screen on its way down must not tick into the next round's state.
    if (!event->spontaneous()) {
        timer1_.stop();
        timer2_.stop();
    }
    ScreenWindow::hideEvent(event);
}

void ThreeBoardScreen::card_clicked(int i) {
    rules_->click_card(i);
    render();
}

// The rules decide what the press means. Only when the round or the game is over does the window
// close; otherwise the changed state is just drawn.
void ThreeBoardScreen::play_again_clicked() {
    const PlayAgain outcome = rules_->click_play_again();
    if (outcome == PlayAgain::nothing) {
        render();
        return;
    }
    // Stopped before anything else, because the state the ticks would change is shared with the
    // screen opened below.
    timer1_.stop();
    timer2_.stop();
    // Taken while the window is still open, so that the call after close_for_reload() works from a
    // local reference and touches no member of this object.
    Context& c = ctx();
    close_for_reload();
    // Without a summary screen the flow has nothing to open and the program ends.
    c.flow.open(outcome == PlayAgain::next_round ? screens::three_board : screens::summary);
}

// Copies one card of the rules to its five widgets. Nothing is remembered from the last call, so a
// property missing here would keep its old look on the screen.
void ThreeBoardScreen::render_card(int i) {
    const board::Card& m = rules_->cards[static_cast<std::size_t>(i)];
    board::CardWidgets& w = cards_[static_cast<std::size_t>(i)];

    w.frame->setGeometry(pix(m.frame_rect.left), pix(m.frame_rect.top), pix(m.frame_rect.width),
                         pix(m.frame_rect.height));
    w.frame->set_line_width(m.frame.line_width);
    w.frame->set_line_color(board::to_qcolor(m.frame.color));
    w.frame->set_line_visible(m.frame.line_visible);
    // A card without a fill passes an invalid QColor, which stands for no colour. The frame widget
    // stays visible as long as it has either an outline or a fill, so a removed pair, with
    // neither, vanishes.
    w.frame->set_fill(m.frame_fill ? board::to_qcolor(*m.frame_fill) : QColor());
    w.frame->setVisible(m.frame.line_visible || m.frame_fill.has_value());

    w.border->setGeometry(pix(m.border_rect.left), pix(m.border_rect.top), pix(m.border_rect.width),
                          pix(m.border_rect.height));
    w.border->setVisible(m.border_visible);

    w.panel->setGeometry(pix(m.panel_rect.left), pix(m.panel_rect.top), pix(m.panel_rect.width),
                         pix(m.panel_rect.height));
    w.panel->setVisible(m.panel_visible);

    w.text->setGeometry(pix(m.text_rect.left), pix(m.text_rect.top), pix(m.text_rect.width),
                        pix(m.text_rect.height));
    w.text->setText(from_8bit(m.text));
    w.text->setFont(board::to_qfont(m.font));
    w.text->setAlignment((m.align == board::Align::center ? Qt::AlignHCenter : Qt::AlignLeft) |
                         Qt::AlignTop);
    set_background(w.text, Qt::white, m.text_opaque);
    w.text->setVisible(m.text_visible);
    // Text and picture get the same setting. It is not the only guard: click_card checks clickable
    // again before it acts.
    set_clickable(w.text, m.clickable);

    board::show_card_portrait(w, ctx().data_dir, m.picture);
    // This must follow show_card_portrait, which may have just supplied a picture. A control
    // without one gets the standard portrait size, so its rectangle is defined in any case.
    if (!w.picture->has_picture()) w.picture->resize(board::kPortraitWidth, board::kPortraitHeight);
    w.picture->move(pix(m.picture_left), pix(m.picture_top));
    // President number 0 means that no portrait belongs to the card, so the picture stays hidden
    // even if the rules marked it visible.
    w.picture->setVisible(m.picture_visible && m.picture > 0);
    set_clickable(w.picture, m.clickable);
}

// Position, colours and visibility are set on every call, but the text only when it differs from
// what the view already holds.
void ThreeBoardScreen::render_essay(int j) {
    const EssayBox& m = rules_->essay_boxes[static_cast<std::size_t>(j)];
    EssayWidgets& w = essays_[static_cast<std::size_t>(j)];
    w.view->setGeometry(pix(m.rect.left), pix(m.rect.top), pix(m.rect.width), pix(m.rect.height));
    w.view->set_background(board::to_qcolor(m.background));
    w.view->set_right_margin(m.right_margin);
    // Filling the view again on each tick would throw away the reader's scroll position several
    // times a second. The last text and bold range are therefore kept beside the widget; a change
    // of the caret alone does not trigger a refill.
    if (m.view.text != w.text || m.view.bold.offset != w.bold_offset ||
        m.view.bold.length != w.bold_length) {
        w.text = m.view.text;
        w.bold_offset = m.view.bold.offset;
        w.bold_length = m.view.bold.length;
        w.view->set_plain_text(m.view.text);
        // Bold left over from the previous essay is removed before the new range is marked. The
        // caret comes last, because selecting the range moves it.
        w.view->set_all_regular();
        if (m.view.bold.length > 0) {
            w.view->select(m.view.bold.offset, m.view.bold.length);
            w.view->set_selection_bold(true);
        }
        w.view->set_caret(m.view.caret);
    }
    w.view->setVisible(m.visible);
}

// Brings all widgets in line with the rules in one pass. Every event handler ends here, so the
// rules can change any control without telling the screen which one.
void ThreeBoardScreen::render() {
    const ThreeBoard& r = *rules_;
    setWindowTitle(from_8bit(r.window_caption));
    for (int i = 0; i < kCardCount; ++i) render_card(i);

    instruction_->setText(from_8bit(r.instruction.caption));
    instruction_->setVisible(r.instruction.visible);
    auto label = [](QLabel* w, const Label& m) {
        w->setText(from_8bit(m.caption));
        w->setVisible(m.visible);
    };
    label(level_label_, r.status.level_label);
    label(round_label_, r.status.round_label);
    label(average_label_, r.status.average_label);
    label(time_bonus_label_, r.status.time_bonus_label);
    label(score_label_, r.status.score_label);
    label(total_label_, r.status.total_label);

    // Position, caption and state come from the rules, while the size is fixed by the kind of
    // button: the caller passes the width and the height is common to all.
    auto button = [this](QPushButton* w, const Button& m, int width) {
        w->setText(from_8bit(m.caption));
        w->setGeometry(pix(m.left), pix(m.top), width, L::kButtonHeight);
        w->setEnabled(m.enabled);
        w->setVisible(m.visible);
        set_clickable(w, true);
    };
    button(play_again_, r.play_again, L::kButtonWidth);
    for (int j = 0; j < 3; ++j) {
        button(name_buttons_[static_cast<std::size_t>(j)],
               r.name_buttons[static_cast<std::size_t>(j)], L::kNameButtonWidth);
        button(essay_buttons_[static_cast<std::size_t>(j)],
               r.essay_buttons[static_cast<std::size_t>(j)], L::kEssayButtonWidth);
    }
    button(go_back_, r.go_back, L::kButtonWidth);
    continue_->setText(from_8bit(r.bonus.continue_caption));
    continue_->setVisible(r.bonus.continue_visible);
    set_clickable(continue_, true);

    // Box 0 is drawn like the others even when it shows a whole essay; the frame behind it is
    // handled separately below.
    for (int j = 0; j < 3; ++j) render_essay(j);
    essay_frame_->setGeometry(pix(r.essay_frame_rect.left), pix(r.essay_frame_rect.top),
                              pix(r.essay_frame_rect.width), pix(r.essay_frame_rect.height));
    essay_frame_->setVisible(r.essay_frame_visible);

    hundred_percent_->move(pix(r.hundred_percent.left), pix(r.hundred_percent.top));
    hundred_percent_->setVisible(r.hundred_percent.visible);
    game_over_->move(pix(r.game_over.left), pix(r.game_over.top));
    game_over_->setVisible(r.game_over.visible);

    const board::BonusQuestion& q = r.bonus;
    zany_label_->setVisible(q.heading_visible);
    zany_q_->setText(from_8bit(q.question));
    zany_q_->setVisible(q.question_visible);
    zany_e_->setText(from_8bit(q.answer_text));
    zany_e_->setVisible(q.answer_visible);
    circle_->move(pix(q.circle.left), pix(q.circle.top));
    circle_->setVisible(q.circle.visible);
    red_x_->move(pix(q.red_x.left), pix(q.red_x.top));
    red_x_->setVisible(q.red_x.visible);
    if (q.reward.visible) {
        // The design puts the reward at the lower edge of the window, where it would not be
        // seen; it grows here from the top of the status bar upwards, centred, clear of the
        // answer cards and beneath the essay boxes of a review that may already show.
        reward_->setText(from_8bit(q.reward.caption));
        reward_->setFont(design_font("Arial", q.reward.font_points, true));
        // The label has to take its new size from the caption and font before it is moved, as both
        // coordinates depend on that size: a label 30 high has its top 30 above the status bar.
        reward_->adjustSize();
        reward_->move((L::kClientWidth - reward_->width()) / 2,
                      L::kStatusBarTop - reward_->height());
    }
    reward_->setVisible(q.reward.visible);

    // Runs after everything is placed, so the stacking is settled again on every render and does
    // not depend on which widget was shown last.
    stack_controls();
}

// Pictures, labels and shapes lie beneath the windowed controls (essay boxes, buttons,
// status bar); the whole-essay view, when open, lies over everything.
void ThreeBoardScreen::stack_controls() {
    // raise() puts a widget above all its siblings, so whatever is raised last ends on top. Going
    // through the cards once for each kind keeps one card's frame from covering the text or
    // picture of another.
    for (auto& w : cards_) w.frame->raise();
    for (auto& w : cards_) w.border->raise();
    for (auto& w : cards_) w.panel->raise();
    for (auto& w : cards_) w.text->raise();
    for (auto& w : cards_) w.picture->raise();
    instruction_->raise();
    zany_label_->raise();
    zany_q_->raise();
    zany_e_->raise();
    circle_->raise();
    hundred_percent_->raise();
    red_x_->raise();
    game_over_->raise();
    reward_->raise();
    // The essay boxes come after the reward, so an excerpt that shows at the same time covers it.
    for (auto& e : essays_) e.view->raise();
    status_bar_->raise();
    play_again_->raise();
    continue_->raise();
    for (auto* b : name_buttons_) b->raise();
    for (auto* b : essay_buttons_) b->raise();
    // From here on the whole-essay view is put together from bottom to top: the frame covers the
    // rows and their buttons, box 0 lies on the frame, and Go Back stays reachable above both.
    essay_frame_->raise();
    essays_[0].view->raise();
    go_back_->raise();
    if (!rules_->essay_frame_visible && rules_->essay_boxes[0].visible) essays_[0].view->raise();
}

}  // namespace three

// The screen must be registered under the same name that play_again_clicked() opens for the next
// round, otherwise the flow could not find it.
void register_three_board_screen(Context& ctx) {
    ctx.flow.register_screen(screens::three_board, CloseRule::goodbye_unless_reloading,
                             window_factory<three::ThreeBoardScreen>(ctx));
}

}  // namespace gm
