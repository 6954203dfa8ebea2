#include "boards/shared/board_screen.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "boards/shared/portrait.h"
#include "boards/shared/qt_style.h"
#include "content/content_tables.h"
#include "core/session.h"
#include "ui/accessible_roles.h"
#include "ui/asset_names.h"
#include "ui/controls.h"
#include "ui/pixmap_cache.h"
#include "ui/rich_text_view.h"
#include "ui/text.h"

namespace gm {
namespace board {

namespace {

int pix(double v) {
    return static_cast<int>(std::lround(v));
}

// Sets the background behind a widget, touching the palette only when something changes.
void set_background(QWidget* w, const QColor& color, bool opaque) {
    if (w->autoFillBackground() == opaque && w->palette().color(QPalette::Window) == color) return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
    w->setAutoFillBackground(opaque);
}

// The screen renders the whole view after every event, most of them timer ticks that change
// nothing; these set a property only when it differs from what the control shows, so that
// an idle board repaints nothing.
void set_font_if_changed(QWidget* w, const QFont& f) {
    if (w->font() != f) w->setFont(f);
}
void set_geometry_if_changed(QWidget* w, const QRect& r) {
    if (w->geometry() != r) w->setGeometry(r);
}
void move_if_changed(QWidget* w, int left, int top) {
    if (w->pos() != QPoint(left, top)) w->move(left, top);
}
void set_text_if_changed(QLabel* w, const QString& text) {
    if (w->text() != text) w->setText(text);
}
void set_text_if_changed(QPushButton* w, const QString& text) {
    if (w->text() != text) w->setText(text);
}

QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption,
                         const QColor& color, const QFont& font) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(font);
    // The keyboard reaches it by Tab and the arrow keys; a mouse click leaves the focus be.
    b->setFocusPolicy(Qt::TabFocus);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, color);
    b->setPalette(pal);
    b->setAutoFillBackground(true);
    b->hide();
    return b;
}

// The red cross of a wrong bonus answer, drawn when its picture is missing.
QPixmap drawn_red_x(int width, int height) {
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(12, 12, pm.width() - 12, pm.height() - 12);
    p.drawLine(pm.width() - 12, 12, 12, pm.height() - 12);
    return pm;
}

// Designed sizes of the board's fixed controls.
constexpr QRect kInstruction{0, 0, 657, 35};
// The status bar spans the window; its values are placed relative to it.
constexpr int kStatusBarHeight = 31;
constexpr int kStatusTop = 3, kStatusHeight = 25;
constexpr QRect kContinue{20, 456, 100, 25};
constexpr QSize kGameOverSize{520, 111};
constexpr QPoint kZanyLabel{20, 24};
constexpr QRect kZanyQuestion{20, 70, 750, 91};
constexpr QRect kZanyAnswer{20, 343, 750, 104};
constexpr QSize kCircle{200, 224};
constexpr int kCircleLine = 5;
constexpr QSize kRedX{140, 154};
// The focus ring: its line and how far its outer edge lies outside the card.
constexpr int kFocusRingLine = 3;
constexpr int kFocusRingOutset = 4;

}  // namespace

BoardScreen::BoardScreen(Context& ctx, const BoardDescription& board, BoardGame& game)
    : ScreenWindow(ctx, board.screen_name),
      board_(board),
      rules_(std::make_unique<RoundEngine>(board, ctx.session, game, tables_or_empty(ctx.content),
                                           ctx.services(), ctx.files())) {
    attach_game_menu_bar(*this, board.look.menu, [&game] { game.clear_counters(); });
    set_client_size(board_.look.client_width, board_.look.client_height);
    set_background_color(Qt::white);
    build_controls();
    for (QWidget* w : client()->findChildren<QWidget*>()) w->installEventFilter(this);
    client()->installEventFilter(this);
    installEventFilter(this);

    // Both timers run from the moment the screen is loaded.
    timer1_.setInterval(ticks::timer_interval_ms);
    timer2_.setInterval(ticks::timer_interval_ms);
    connect(&timer1_, &QTimer::timeout, this, &BoardScreen::tick_timer1);
    connect(&timer2_, &QTimer::timeout, this, &BoardScreen::tick_timer2);
    timer1_.start();
    timer2_.start();

    rules_->setup();
    render();
    center_on_screen();
    show();
}

BoardScreen::~BoardScreen() = default;

void BoardScreen::build_controls() {
    QWidget* c = client();
    for (int i = 0; i < kMaxCards; ++i) {
        CardWidgets& w = cards_[static_cast<std::size_t>(i)];
        w.frame = new Shape(c);
        w.frame->setObjectName(QString("Shape1_%1").arg(i));
        w.border = new Shape(c);
        w.border->setObjectName(QString("card_border_shape_%1").arg(i));
        w.border->set_line_width(1);
        w.border->set_line_color(Qt::black);
        w.panel = new RoleLabel(c);
        w.panel->setObjectName(QString("capsule_title_background_%1").arg(i));
        set_background(w.panel, Qt::white, true);
        w.text = new ClickLabel(c);
        w.text->setObjectName(QString("capsule_title_%1").arg(i));
        w.text->setWordWrap(true);
        w.picture = new ImageControl(c);
        w.picture->setObjectName(QString("Image1_%1").arg(i));
        w.picture->hide();
        w.text->setFocusPolicy(Qt::TabFocus);
        w.picture->setFocusPolicy(Qt::TabFocus);
        // A reader is told of a card by one button (describe_card() keeps it so); the roles
        // are given before anything asks for the widgets' interfaces.
        set_accessible_role(w.text, AccessibleRole::button);
        set_accessible_role(w.picture, AccessibleRole::hidden);
        set_accessible_role(w.panel, AccessibleRole::hidden);
        // A card's focus shows as the dotted ring around the whole card.
        w.text->setProperty(kOwnFocusMark, true);
        w.picture->setProperty(kOwnFocusMark, true);
        connect(w.text, &ClickLabel::clicked, this, [this, i] { card_clicked(i); });
        connect(w.picture, &ImageControl::clicked, this, [this, i] { card_clicked(i); });
    }

    focus_ring_ = new Shape(c);
    focus_ring_->setObjectName("card_focus_ring");
    focus_ring_->set_line_width(kFocusRingLine);
    focus_ring_->set_pattern(Shape::Pattern::dotted);
    focus_ring_->hide();

    instruction_ = make_label(c, "", design_font("Arial", 15.75, true, true));
    instruction_->setObjectName("instruction_label");
    instruction_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    instruction_->setGeometry(kInstruction);

    build_status_bar();

    const QFont button_font = design_font("MS Sans Serif", 9.75);
    const int height = board_.look.button_height;
    play_again_ = make_button(c, "play_again_command", "", QColor(192, 192, 192), button_font);
    set_clickable(play_again_, true);
    connect(play_again_, &QPushButton::clicked, this, &BoardScreen::play_again_clicked);
    continue_ = make_button(c, "CONTINUE_COMMAND", "", QColor(255, 255, 0), button_font);
    ignore_double_clicks(continue_);
    ignore_double_clicks(play_again_);
    continue_->setGeometry(kContinue);
    set_clickable(continue_, true);
    connect(continue_, &QPushButton::clicked, this, [this] {
        rules_->click_continue();
        render();
    });
    for (int j = 0; j < kNameButtons; ++j) {
        QPushButton* b = make_button(c, QString("correct_choice_command_%1").arg(j), "",
                                     QColor(192, 192, 192), button_font);
        b->resize(board_.look.name_button_width, height);
        set_clickable(b, true);
        connect(b, &QPushButton::clicked, this, [this, j] {
            rules_->click_name(j);
            render();
        });
        name_buttons_[static_cast<std::size_t>(j)] = b;
    }
    for (int j = 0; j < kMaxPairs; ++j) {
        QPushButton* b = make_button(c, QString("command_facts_%1").arg(j), "Essay",
                                     QColor(192, 192, 192), button_font);
        b->resize(board_.look.essay_button_width, height);
        set_clickable(b, true);
        connect(b, &QPushButton::clicked, this, [this, j] {
            last_essay_ = j;
            rules_->click_essay(j);
            render();
        });
        essay_buttons_[static_cast<std::size_t>(j)] = b;
    }
    go_back_ = make_button(c, "Command_off", "Go Back", QColor(255, 255, 0), button_font);
    set_clickable(go_back_, true);
    connect(go_back_, &QPushButton::clicked, this, [this] {
        rules_->click_go_back();
        render();
    });

    essay_frame_ = new QFrame(c);
    essay_frame_->setObjectName("fact_list_background");
    essay_frame_->setFrameStyle(board_.look.sunken_essay_frame ? QFrame::Panel | QFrame::Sunken
                                                               : QFrame::Box | QFrame::Plain);
    set_background(essay_frame_, Qt::white, true);
    essay_frame_->hide();
    for (int j = 0; j < board_.look.essay_boxes; ++j) {
        auto* view = new RichTextView(c);
        view->setObjectName(QString("fact_list_rich_%1").arg(j));
        set_accessible_text(view, "Essay");
        view->setReadOnly(true);
        view->setFont(design_font("Times New Roman", 10));
        view->hide();
        essays_[static_cast<std::size_t>(j)].view = view;
    }

    hundred_percent_ = make_label(c, kHundredPercent, design_font("Arial", 48, true));
    hundred_percent_->setObjectName("one_hundred_percent");
    hundred_percent_->setWordWrap(false);
    hundred_percent_->setAlignment(Qt::AlignCenter);
    hundred_percent_->adjustSize();
    hundred_percent_->hide();

    game_over_ = make_label(c, kGameOver, design_font("Arial", 72, true), QColor(255, 0, 0));
    game_over_->setObjectName("GAME_OVER");
    game_over_->setWordWrap(false);
    game_over_->setAlignment(Qt::AlignCenter);
    game_over_->resize(kGameOverSize);
    game_over_->hide();

    build_bonus();
}

void BoardScreen::build_status_bar() {
    status_bar_ = make_status_strip(
        client(), ctx().path(assets::status_bar),
        QRect(0, board_.look.status_bar_top, board_.look.client_width, kStatusBarHeight),
        "status_bar_image");
    const QFont font = design_font("Arial", 12, true);
    static constexpr const char* kNames[6] = {"game_level_label",    "Problem_number_label",
                                              "average_score_label", "time_status_bonus",
                                              "score_status_label",  "total_game_score_label"};
    for (std::size_t i = 0; i < status_.size(); ++i) {
        QLabel* l = make_label(status_bar_, "", font);
        l->setObjectName(kNames[i]);
        l->setWordWrap(false);
        l->setGeometry(board_.look.status_lefts[i], kStatusTop, board_.look.status_widths[i],
                       kStatusHeight);
        status_[i] = l;
    }
}

void BoardScreen::build_bonus() {
    QWidget* c = client();
    zany_label_ = make_label(c, BonusQuestion::kHeading, design_font("Arial", 15.75, true, true));
    zany_label_->setObjectName("zany_label");
    zany_label_->setWordWrap(false);
    zany_label_->adjustSize();
    zany_label_->move(kZanyLabel);
    zany_label_->hide();
    zany_q_ = make_label(c, "", design_font("Arial", 12, true, true));
    zany_q_->setObjectName("zany_q");
    zany_q_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zany_q_->setGeometry(kZanyQuestion);
    zany_q_->hide();
    zany_e_ = make_label(c, "", design_font("Arial", 9.75));
    zany_e_->setObjectName("zany_e");
    zany_e_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zany_e_->setGeometry(kZanyAnswer);
    zany_e_->hide();

    circle_ = new Shape(c, Shape::Kind::ellipse);
    circle_->setObjectName("correct_circle_shape");
    circle_->set_line_color(QColor(255, 0, 0));
    circle_->set_line_width(kCircleLine);
    circle_->resize(kCircle);
    circle_->hide();
    red_x_ = new ImageControl(c);
    red_x_->setObjectName("Big_red_X");
    set_accessible_text(red_x_, "Wrong answer");
    red_x_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!red_x_->load(QString::fromStdString(ctx().path(assets::red_x))))
        red_x_->set_picture(drawn_red_x(kRedX.width(), kRedX.height()));
    red_x_->set_stretch(true);
    red_x_->resize(kRedX);
    red_x_->hide();
    reward_ = make_label(c, "", design_font("Arial", 9.75, true), QColor(0, 0, 255), false);
    reward_->setObjectName("reward");
    reward_->setWordWrap(false);
    reward_->setAlignment(Qt::AlignCenter);
    reward_->setAttribute(Qt::WA_TransparentForMouseEvents);
    set_background(reward_, QColor(255, 0, 255), true);
    reward_->hide();
}

void BoardScreen::tick_timer1() {
    rules_->timer1_tick();
    render();
}

void BoardScreen::tick_timer2() {
    rules_->timer2_tick();
    render();
}

void BoardScreen::hideEvent(QHideEvent* event) {
    // A screen on its way down must not tick into the next round's state; a window the
    // desktop hides (minimised) keeps its game running.
    if (!event->spontaneous()) {
        timer1_.stop();
        timer2_.stop();
    }
    ScreenWindow::hideEvent(event);
}

void BoardScreen::card_clicked(int i) {
    rules_->click_card(i);
    render();
}

void BoardScreen::play_again_clicked() {
    const PlayAgain outcome = rules_->click_play_again();
    if (outcome == PlayAgain::nothing) {
        render();
        return;
    }
    timer1_.stop();
    timer2_.stop();
    Context& c = ctx();
    const std::string next =
        outcome == PlayAgain::next_round ? board_.screen_name : screens::summary;
    close_for_reload();
    // Without a summary screen the flow has nothing to open and the program ends.
    c.flow.open(next);
}

void BoardScreen::render_card(int i) {
    const Card& m = rules_->card(i);
    CardWidgets& w = cards_[static_cast<std::size_t>(i)];

    set_geometry_if_changed(w.frame, to_qrect(m.frame_rect));
    w.frame->set_line_width(m.frame.line_width);
    w.frame->set_line_color(to_qcolor(m.frame.color));
    w.frame->set_line_visible(m.frame.line_visible);
    w.frame->set_pattern(frame_pattern(m.frame));
    w.frame->set_fill(m.frame_fill ? to_qcolor(*m.frame_fill) : QColor());
    w.frame->setVisible(m.frame.line_visible || m.frame_fill.has_value());

    set_geometry_if_changed(w.border, to_qrect(m.border_rect));
    w.border->setVisible(m.border_visible);

    set_geometry_if_changed(w.panel, to_qrect(m.panel_rect));
    w.panel->setVisible(m.panel_visible);

    ClickLabel* text = w.text;
    set_geometry_if_changed(text, to_qrect(m.text_rect));
    set_text_if_changed(text, from_8bit(m.text));
    set_font_if_changed(text, to_qfont(m.font));
    const Qt::Alignment align =
        (m.align == Align::center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    if (text->alignment() != align) text->setAlignment(align);
    set_background(text, Qt::white, m.text_opaque);
    text->setVisible(m.text_visible);

    show_card_portrait(w, ctx().data_dir, m.picture);
    if (!w.picture->has_picture() && w.picture->size() != QSize(kPortraitWidth, kPortraitHeight))
        w.picture->resize(kPortraitWidth, kPortraitHeight);
    move_if_changed(w.picture, pix(m.picture_left), pix(m.picture_top));
    w.picture->setVisible(m.picture_visible && m.picture > 0);

    const BoardView& v = rules_->view();
    describe_card(w, i + 1, m, rules_->content(), v.review_shown || v.bonus.answer_visible);

    const int clickable = m.clickable ? 1 : 0;
    if (clickable != w.clickable) {
        set_clickable(text, m.clickable);
        set_clickable(w.picture, m.clickable);
        w.clickable = clickable;
    }
}

void BoardScreen::render_essay(int j) {
    const EssayBox& m = rules_->view().essay_boxes[static_cast<std::size_t>(j)];
    EssayWidgets& w = essays_[static_cast<std::size_t>(j)];
    set_geometry_if_changed(w.view, to_qrect(m.rect));
    w.view->set_background(to_qcolor(m.background));
    w.view->set_right_margin(m.right_margin);
    if (m.view.text != w.text || m.view.bold.offset != w.bold_offset ||
        m.view.bold.length != w.bold_length) {
        w.text = m.view.text;
        w.bold_offset = m.view.bold.offset;
        w.bold_length = m.view.bold.length;
        w.view->set_plain_text(m.view.text);
        w.view->set_all_regular();
        if (m.view.bold.length > 0) {
            w.view->select(m.view.bold.offset, m.view.bold.length);
            w.view->set_selection_bold(true);
        }
        w.view->set_caret(m.view.caret);
    }
    set_accessible_text(w.view, m.president > 0
                                    ? QStringLiteral("Essay on ") +
                                          from_8bit(rules_->content().president_name(m.president))
                                    : QStringLiteral("Essay"));
    w.view->setVisible(m.visible);
}

void BoardScreen::render_reward() {
    const Reward& r = rules_->view().bonus.reward;
    if (r.visible) {
        set_text_if_changed(reward_, from_8bit(r.caption));
        set_font_if_changed(reward_, design_font("Arial", r.font_points, true));
        reward_->adjustSize();
        const ScreenLook& look = board_.look;
        if (look.reward_beside_answers) {
            // It grows about the middle of the area right of the answer cards, where the
            // right president stays in its ring, moved left only as far as the window needs.
            const int centred = (look.reward_area_left + look.client_width - reward_->width()) / 2;
            move_if_changed(reward_,
                            std::max(0, std::min(centred, look.client_width - reward_->width())),
                            pix(look.reward_top));
        } else {
            // The design puts the reward at the lower edge of the window, where it would not
            // be seen; it grows here from the top of the status bar upwards, centred, clear
            // of the answer cards and beneath the essay boxes of a review that may show.
            // Right of the Continue button, which stays free to press.
            const int centred = (look.client_width - reward_->width()) / 2;
            const int clear = std::min(kContinue.right() + 8, look.client_width - reward_->width());
            move_if_changed(reward_, std::max(centred, clear),
                            look.status_bar_top - reward_->height());
        }
    }
    // Once the review shows, the reward has said its word: it never covers the review.
    reward_->setVisible(r.visible && !rules_->view().review_shown);
}

void BoardScreen::render() {
    rendering_ = true;
    const BoardView& v = rules_->view();
    const QString title = from_8bit(v.window_caption);
    if (windowTitle() != title) setWindowTitle(title);
    if (board_.look.review_background) set_background_color(to_qcolor(v.background));
    for (int i = 0; i < kMaxCards; ++i) render_card(i);

    set_text_if_changed(instruction_, from_8bit(v.instruction.caption));
    instruction_->setVisible(v.instruction.visible);
    const std::array<const Label*, 6> labels = {&v.status.level_label,   &v.status.round_label,
                                                &v.status.average_label, &v.status.time_bonus_label,
                                                &v.status.score_label,   &v.status.total_label};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        set_text_if_changed(status_[i], from_8bit(labels[i]->caption));
        status_[i]->setVisible(labels[i]->visible);
    }

    const int height = board_.look.button_height;
    auto button = [this, height](QPushButton* w, const Button& m, int width) {
        set_text_if_changed(w, from_8bit(m.caption));
        set_geometry_if_changed(w, QRect(pix(m.left), pix(m.top), width, height));
        w->setEnabled(m.enabled);
        w->setVisible(m.visible);
    };
    button(play_again_, v.play_again, board_.look.play_again_width);
    for (int j = 0; j < kNameButtons; ++j)
        button(name_buttons_[static_cast<std::size_t>(j)],
               v.name_buttons[static_cast<std::size_t>(j)], board_.look.name_button_width);
    for (int j = 0; j < kMaxPairs; ++j) {
        QPushButton* essay = essay_buttons_[static_cast<std::size_t>(j)];
        button(essay, v.essay_buttons[static_cast<std::size_t>(j)], board_.look.essay_button_width);
        // Every button reads "Essay"; a reader says whose.
        if (essay->isVisibleTo(client()) && j < static_cast<int>(rules_->round().pairs.size()))
            set_accessible_text(
                essay, QStringLiteral("Essay on ") +
                           from_8bit(rules_->content().president_name(
                               rules_->round().pairs[static_cast<std::size_t>(j)].president)));
    }
    button(go_back_, v.go_back, board_.look.play_again_width);
    set_text_if_changed(continue_, from_8bit(v.bonus.continue_caption));
    continue_->setVisible(v.bonus.continue_visible);

    for (int j = 0; j < board_.look.essay_boxes; ++j) render_essay(j);
    set_geometry_if_changed(essay_frame_, to_qrect(v.essay_frame_rect));
    essay_frame_->setVisible(v.essay_frame_visible);

    move_if_changed(hundred_percent_, pix(v.hundred_percent.left), pix(v.hundred_percent.top));
    hundred_percent_->setVisible(v.hundred_percent.visible);
    move_if_changed(game_over_, pix(v.game_over.left), pix(v.game_over.top));
    game_over_->setVisible(v.game_over.visible);

    const BonusQuestion& q = v.bonus;
    zany_label_->setVisible(q.heading_visible);
    set_text_if_changed(zany_q_, from_8bit(q.question));
    zany_q_->setVisible(q.question_visible);
    set_text_if_changed(zany_e_, from_8bit(q.answer_text));
    zany_e_->setVisible(q.answer_visible);
    move_if_changed(circle_, pix(q.circle.left), pix(q.circle.top));
    circle_->setVisible(q.circle.visible);
    move_if_changed(red_x_, pix(q.red_x.left), pix(q.red_x.top));
    red_x_->setVisible(q.red_x.visible);
    render_reward();

    stack_controls();
    rendering_ = false;
    sync_focus();
    render_focus_ring();
}

// Pictures, labels and shapes lie beneath the windowed controls (essay boxes, buttons,
// status bar); the whole essay, when open, lies over everything. Raising a control repaints
// it, so the controls are raised only when the client's stacking order differs from this
// one: in practice once, at the first render.
void BoardScreen::stack_controls() {
    if (stacking_.empty()) {
        std::vector<QWidget*> order;
        for (auto& w : cards_) order.push_back(w.frame);
        for (auto& w : cards_) order.push_back(w.border);
        for (auto& w : cards_) order.push_back(w.panel);
        for (auto& w : cards_) order.push_back(w.text);
        for (auto& w : cards_) order.push_back(w.picture);
        order.push_back(focus_ring_);
        // The ring around the right answer lies over the reward, which grows across the
        // answer cards: the player sees the ring whole.
        order.insert(order.end(), {instruction_, zany_label_, zany_q_, zany_e_, hundred_percent_,
                                   red_x_, game_over_, reward_, circle_});
        for (int j = 1; j < board_.look.essay_boxes; ++j)
            order.push_back(essays_[static_cast<std::size_t>(j)].view);
        order.push_back(status_bar_);
        order.push_back(play_again_);
        order.push_back(continue_);
        for (auto* b : name_buttons_) order.push_back(b);
        for (auto* b : essay_buttons_) order.push_back(b);
        order.push_back(essay_frame_);
        order.push_back(essays_[0].view);
        order.push_back(go_back_);
        stacking_ = std::move(order);
    }
    // The client's children are kept bottom to top; the listed controls must be its topmost
    // widgets, in this order, with no widget made later lying over them.
    const QObjectList& children = client()->children();
    auto wanted = stacking_.rbegin();
    for (auto it = children.rbegin(); it != children.rend() && wanted != stacking_.rend(); ++it) {
        if (!(*it)->isWidgetType()) continue;
        if (*it != *wanted) break;
        ++wanted;
    }
    if (wanted == stacking_.rend()) return;
    for (QWidget* w : stacking_) w->raise();
}

// The ring lies just outside the card, in the gap between cards: clear of the card's words
// and of the thick frame a pick draws inside its edge, and unlike any frame by its dots. An
// answer card of the bonus question has its border for its edge.
void BoardScreen::render_focus_ring() {
    QWidget* current = focusWidget();
    const int i = card_of(current);
    const bool shown = i >= 0 && is_focus_stop(current);
    if (shown) {
        const Card& m = rules_->card(i);
        const Rect& edge = rules_->view().bonus.showing_question() ? m.border_rect : m.frame_rect;
        set_geometry_if_changed(focus_ring_,
                                to_qrect(edge).adjusted(-kFocusRingOutset, -kFocusRingOutset,
                                                        kFocusRingOutset, kFocusRingOutset));
    }
    if (focus_ring_->isVisibleTo(client()) != shown) focus_ring_->setVisible(shown);
}

}  // namespace board

void register_board_screen(Context& ctx, const board::BoardDescription& board,
                           board::BoardGame& game) {
    board::register_levels(board);
    ctx.flow.register_screen(
        board.screen_name, CloseRule::goodbye_unless_reloading,
        window_factory<board::BoardScreen>(ctx, std::cref(board), std::ref(game)));
}

}  // namespace gm
