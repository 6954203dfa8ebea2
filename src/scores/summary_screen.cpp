/*
 * Shows the result of a finished game and leads on to another game or to a study of missed
 * presidents. The constructor creates the controls empty, computes one view from the session and
 * the score history, and then fills the controls from that view. A timer moves the rank animation
 * on and copies its state to the labels. With a promotion, the last set-up step is put off to the
 * event loop until the notice has been read or has timed out. The click handlers change the shared
 * session, close this screen and ask the flow for the next one.
 */
#include "scores/summary_screen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include "core/cues.h"
#include "core/levels.h"
#include "core/session.h"
#include "scores/progress_model.h"
#include "ui/accessible_roles.h"
#include "ui/asset_names.h"
#include "ui/controls.h"
#include "ui/menu_bar.h"

namespace gm {

namespace {

// The design of the screen, in pixels of the client area (boxes' contents within their box).
namespace layout {
constexpr int kWidth = 780;
constexpr int kHeight = 516;
const QColor kDarkBlue(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kPanelFill(0, 64, 160);

constexpr QRect kLeftPanel{29, 40, 210, 346};
constexpr QRect kHeader{0, 4, 210, 80};  // within the left panel
// The three boxes are children of the client area, not of the left panel, so they are placed in
// window coordinates. This one spans x 40 to 218, inside the panel's 29 to 238.
constexpr QRect kThisGameBox{40, 125, 179, 72};
constexpr int kWhiteLineWidth = 4;
// Starts at y 192, while the box above ends at 196; the white line is drawn over this overlap.
constexpr QRect kHighestBox{40, 192, 176, 72};
constexpr QRect kAverageBox{40, 264, 158, 87};
constexpr int kNumberTop = 40;         // this game and highest, within their box
constexpr int kAverageNumberTop = 62;  // within the average box
constexpr QSize kNumberSize{52, 22};
constexpr QRect kLastGamesLabel{8, 4, 60, 40};
constexpr QRect kAverageWord{8, 52, 80, 22};
constexpr QRect kUpperWord{8, 6, 110, 22};
constexpr QRect kLowerWord{8, 32, 110, 22};

constexpr QRect kMiddlePanel{272, 40, 226, 346};
constexpr QRect kRightPanel{528, 40, 226, 346};
constexpr QRect kRankHeader{0, 2, 226, 36};  // within a rank panel
constexpr QRect kThisGameWord{0, 36, 226, 26};
constexpr QRect kLevelLabel{0, 58, 226, 22};
constexpr QRect kRankForLabel{0, 34, 226, 46};
constexpr int kFirstRankLineTop = 121;  // in the window
constexpr int kRankLineStep = 27;
constexpr int kRankLineLeft = 14;
constexpr QSize kRankLineSize{206, 26};

constexpr QRect kPlaySameButton{64, 408, 139, 43};
// The right edge is 320 + 139 = 459. The study button starts at 64 and is 395 wide, so it ends at
// the same edge; change them together.
constexpr QRect kAdvanceButton{320, 408, 139, 43};
constexpr QRect kProgressButton{212, 412, 100, 34};
constexpr QRect kHint{536, 410, 240, 53};
// Under the row of buttons, as wide as the row, clear of the status line.
constexpr QRect kStudyMissedButton{64, 457, 395, 30};
// The status line fills the window's last 27 pixels.
constexpr QRect kStatusStrip{0, kHeight - 27, kWidth, 27};
// Starts two pixels below the top of the strip and is indented six pixels on both sides.
constexpr QRect kHighScores{6, kHeight - 25, kWidth - 12, 22};

// Over all of the window but the status line.
constexpr QRect kOverlay{-1, -18, 779, 501};
// Measured within the overlay, which itself starts at y -18: the first line appears at 52 in the
// window and the next at 124.
constexpr int kNoticeFirstTop = 70;
constexpr int kNoticeStep = 72;
constexpr int kNoticeHeight = 40;
}  // namespace layout

// Qt reads the bytes as UTF-8, so any text beyond ASCII must be encoded that way.
QString text_of(const std::string& s) {
    return QString::fromStdString(s);
}

// The parent owns the box. A plain child widget does not paint its own background unless auto-fill
// is on, so without it the fill colour would not show.
QWidget* make_box(QWidget* parent, const QRect& geometry, const QColor& fill, const QString& name) {
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setAutoFillBackground(true);
    set_fixed_colors(box, fill);
    return box;
}

}  // namespace

// The style draws the button with its text removed, so frame, pressed look and focus mark stay
// native. The caption is then drawn on top with word wrap; leaving the text in the option would
// draw it twice.
void WrappedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setFont(font());
    // The pen follows the enabled state by hand, because the caption is not drawn by the style and
    // would not grey out by itself.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}

// Runs the whole set-up in a fixed order. The controls must exist before anything is filled in,
// and view_ must be built before the animation, the buttons and the texts, which all read it.
SummaryScreen::SummaryScreen(Context& ctx, const PromotionWaitTiming& timing, MissedStudyLink link)
    : ScreenWindow(ctx, screens::summary), link_(std::move(link)) {
    // Back from studying the missed presidents: the game was greeted already.
    const bool back_from_study = link_.study && link_.study->back_to_summary;
    // The flag sits in the hand-over shared with the study screen and counts for one opening. Left
    // set, it would make the summary of the next game skip its applause and its promotion notice.
    if (link_.study) link_.study->back_to_summary = false;
    set_client_size(layout::kWidth, layout::kHeight);
    set_background_color(layout::kDarkBlue);
    build_controls();
    view_ = build_summary_view(ctx.session, summary_scores(ctx.session, ctx.score_history()));
    // Replaces the placeholder animation of ranks 0 and 0 from the header, now that both ranks are
    // known.
    animation_ = RankAnimation(view_.this_game_rank.index, view_.average_rank.index);

    // 1. Menus with their check marks.
    attach_game_menu_bar(*this, MenuBarKind::summary, {});
    // 2. Caption.
    setWindowTitle(text_of(view_.window_caption));
    // 3. The notice's overlay waits, hidden, in front of everything.
    setEnabled(true);
    // Needed because controls made after the overlay, such as the announcement label, would
    // otherwise lie in front of it.
    overlay_->raise();
    overlay_->hide();
    // 4. Buttons.
    set_clickable(play_same_, true);
    set_clickable(advance_, true);
    advance_->setVisible(view_.advance_shown);
    set_clickable(study_missed_, true);
    // Offered only with a hand-over and at least one missed president. This relies on the session
    // still holding the level of the game just finished.
    study_missed_->setVisible(link_.study && !missed_presidents().empty());
    // 5. Shown, the animation from the start, applause.
    center_on_screen();
    show();
    timer_->start();
    if (!back_from_study) play_gated(ctx.sound, ctx.session, Cue::applause);
    // 6.-14. Shadows (they follow every label), scores, averages and the status line.
    show_numbers();
    // 15. Ranks, and the promotion notice.
    show_ranks();
    announce(rank_news_, text_of(rank_announcement(view_)));
    if (!view_.promotion || back_from_study) {
        finish_setup();
        return;
    }
    show_promotion_notice();
    // The delay of 0 lets the constructor return before the wait begins. The screen may be gone
    // when this runs, hence the QPointer. Timing is copied because the constructor's parameter may
    // no longer exist by then; the clock is held by reference and must outlive the call.
    QTimer::singleShot(0, qApp, [self = QPointer<SummaryScreen>(this), &clock = ctx.clock, timing] {
        if (!self) return;
        // The wait may see this screen closed by a menu choice; then nothing more is set up.
        if (!wait_handling_events(clock, self, timing) || !self) return;
        self->finish_setup();
    });
}

// Defined here because the header only forward-declares ShadowLabel, and destroying the
// unique_ptrs in shadows_ needs the full type.
SummaryScreen::~SummaryScreen() = default;

// Runs once, before view_ is filled, so texts that depend on the game start empty. Qt puts a later
// sibling in front of an earlier one, so the order of creation below is also the stacking order.
void SummaryScreen::build_controls() {
    const QFont big_header = design_font("Arial", 21.75, true);
    const QFont box_word = design_font("Arial", 12, true);
    auto shadowed = [this](QWidget* parent, const QString& text, const QFont& font,
                           const QColor& color, const QRect& geometry, const QString& name) {
        // The vector owns the labels through pointers, so its growth moves the pointers and not
        // the labels. The raw pointers kept in members therefore stay valid.
        shadows_.push_back(std::make_unique<ShadowLabel>(parent, text, font, color, 1, 1));
        ShadowLabel* label = shadows_.back().get();
        label->front()->setObjectName(name);
        label->shadow()->setObjectName(name + "_background");
        label->move(geometry.x(), geometry.y());
        label->resize(geometry.width(), geometry.height());
        return label;
    };

    // Left panel: the header and the three boxes.
    QWidget* left = make_box(client(), layout::kLeftPanel, layout::kYellow, "left_panel");
    // Created before the header label so that the picture lies behind it.
    auto* left_picture = new ImageControl(left);
    set_accessible_text(left_picture, "Score panel");
    left_picture->load(text_of(ctx().path(assets::panel)));
    shadowed(left, "Score Summary", big_header, layout::kBlue, layout::kHeader, "header_label")
        ->set_alignment(Qt::AlignCenter);

    QWidget* this_game = make_box(client(), layout::kThisGameBox, layout::kYellow, "this_game_box");
    shadowed(this_game, "This", box_word, layout::kBlue, layout::kUpperWord, "this_label");
    shadowed(this_game, "Game", box_word, layout::kBlue, layout::kLowerWord, "game_label");
    player_score_ = shadowed(this_game, "", box_word, layout::kBlue,
                             {QPoint(kPlayerScoreLeft, layout::kNumberTop), layout::kNumberSize},
                             "player_score");

    QWidget* highest = make_box(client(), layout::kHighestBox, layout::kYellow, "highest_box");
    shadowed(highest, "Your Highest", box_word, layout::kBlue, layout::kUpperWord, "highest_label");
    shadowed(highest, "Score", box_word, layout::kBlue, layout::kLowerWord, "score_label");
    highest_score_ = shadowed(highest, "", box_word, layout::kBlue,
                              {QPoint(kHighestScoreLeft, layout::kNumberTop), layout::kNumberSize},
                              "player_highest_score");

    // The white line along the bottom of the this-game box, drawn over the box below it.
    auto* white_line = make_box(
        client(),
        {layout::kThisGameBox.left(), layout::kThisGameBox.bottom() + 1 - layout::kWhiteLineWidth,
         layout::kThisGameBox.width(), layout::kWhiteLineWidth},
        Qt::white, "white_line");
    // The line covers y 193 to 196 (125 + 72 - 4 = 193), where the highest-score box, which starts
    // at 192, would hide it if it were in front.
    white_line->raise();

    average_box_ = make_box(client(), layout::kAverageBox, layout::kYellow, "average_box");
    last_games_label_ = shadowed(average_box_, "", design_font("Arial", 9.75, true), layout::kBlue,
                                 layout::kLastGamesLabel, "your_last_10_game_label");
    // Both copies of the text must wrap alike, or the shadow would no longer lie under the words.
    last_games_label_->front()->setWordWrap(true);
    last_games_label_->shadow()->setWordWrap(true);
    ShadowLabel* average_word = shadowed(average_box_, "Average", box_word, layout::kBlue,
                                         layout::kAverageWord, "average_label");
    average_score_ =
        shadowed(average_box_, "", box_word, layout::kBlue,
                 {QPoint(kAverageScoreLeft, layout::kAverageNumberTop), layout::kNumberSize},
                 "player_average_score");
    // The labels show_numbers turns on together when there is an average to show.
    average_labels_ = {last_games_label_, average_word, average_score_};

    // The two rank panels.
    auto rank_panel = [&](const QRect& geometry, const QString& name) {
        QWidget* panel = make_box(client(), geometry, layout::kPanelFill, name);
        auto* picture = new ImageControl(panel);
        set_accessible_text(picture, "Rank panel");
        picture->load(text_of(ctx().path(assets::rank_panel)));
        shadowed(panel, "Rank", big_header, layout::kYellow, layout::kRankHeader, name + "_rank")
            ->set_alignment(Qt::AlignCenter);
        return panel;
    };
    QWidget* middle = rank_panel(layout::kMiddlePanel, "middle_panel");
    shadowed(middle, "This Game", design_font("Arial", 14.25, false, true), Qt::white,
             layout::kThisGameWord, "this_game_label")
        ->set_alignment(Qt::AlignCenter);
    level_label_ = shadowed(middle, "", design_font("Arial", 12, true, true), Qt::white,
                            layout::kLevelLabel, "level_number_label");
    level_label_->set_alignment(Qt::AlignCenter);

    right_panel_ = rank_panel(layout::kRightPanel, "last_panel");
    rank_for_label_ = shadowed(right_panel_, "", design_font("Arial", 14.25, false, true),
                               Qt::white, layout::kRankForLabel, "rank_for_10_label");
    rank_for_label_->set_alignment(Qt::AlignCenter);
    rank_for_label_->front()->setWordWrap(true);
    rank_for_label_->shadow()->setWordWrap(true);

    for (int line = 0; line < kRankLineCount; ++line) {
        QWidget* panel = line < kRankCount ? middle : right_panel_;
        const int row = line % kRankCount;
        const int top = layout::kFirstRankLineTop + row * layout::kRankLineStep - panel->y();
        // The caption and the final font size come later from show_ranks; the size given here is
        // only a start.
        rank_lines_[static_cast<std::size_t>(line)] =
            shadowed(panel, "", design_font("Arial", 12.75, true), layout::kYellow,
                     {QPoint(layout::kRankLineLeft, top), layout::kRankLineSize},
                     QString("rank_name_label_%1").arg(line));
    }

    // Buttons and the hint.
    play_same_ = new WrappedButton(kPlaySameLevelCaption, client());
    play_same_->setObjectName("PLAY_AGAIN_COMMAND");
    ignore_double_clicks(play_same_);
    play_same_->setGeometry(layout::kPlaySameButton);
    play_same_->setFont(design_font("MS Sans Serif", 12));
    connect(play_same_, &QPushButton::clicked, this, &SummaryScreen::click_play_same_level);
    advance_ = new WrappedButton(kAdvanceLevelCaption, client());
    advance_->setObjectName("play_next_level_command");
    advance_->setGeometry(layout::kAdvanceButton);
    advance_->setFont(design_font("MS Sans Serif", 12));
    connect(advance_, &QPushButton::clicked, this, &SummaryScreen::click_advance);
    study_missed_ = new QPushButton(kStudyMissedCaption, client());
    study_missed_->setObjectName("study_missed_command");
    study_missed_->setGeometry(layout::kStudyMissedButton);
    study_missed_->setFont(design_font("MS Sans Serif", 12));
    // Stays hidden until the constructor knows whether there is anything to study.
    study_missed_->hide();
    connect(study_missed_, &QPushButton::clicked, this, &SummaryScreen::click_study_missed);
    auto* progress = new QPushButton(kProgressTitle, client());
    progress->setObjectName("progress_command");
    progress->setGeometry(layout::kProgressButton);
    connect(progress, &QPushButton::clicked, this, [this] { open_progress(ctx(), this); });
    // Tab goes along the row of buttons, then to the one beneath it.
    setTabOrder(play_same_, progress);
    // Each pair starts with the widget that ended the one before, which is what joins them into
    // one chain. A new button must be put into the chain in its place; Tab skips hidden ones.
    setTabOrder(progress, advance_);
    setTabOrder(advance_, study_missed_);
    shadowed(client(), "To play again at a different level, use the menu at the top.", box_word,
             layout::kYellow, layout::kHint, "hint_label");

    // The status line: its picture strip (plain grey when the picture is missing).
    make_status_strip(client(), ctx().path(assets::status_bar), layout::kStatusStrip);
    high_scores_label_ =
        make_label(client(), "", design_font("Times New Roman", 12, true), Qt::black);
    high_scores_label_->setObjectName("high_scores_label");
    // The label is only 22 pixels high, so a second line of scores would not be visible.
    high_scores_label_->setWordWrap(false);
    high_scores_label_->setGeometry(layout::kHighScores);

    // The promotion notice.
    overlay_ = make_box(client(), layout::kOverlay, layout::kDarkBlue, "promotion_overlay");
    for (int i = 0; i < kPromotionLineCount; ++i) {
        QLabel* line =
            make_label(overlay_, "", design_font("Times New Roman", 20.25, true), layout::kYellow);
        line->setObjectName(QString("promotion_line_%1").arg(i));
        line->setWordWrap(false);
        line->setAlignment(Qt::AlignCenter);
        line->setGeometry(0, layout::kNoticeFirstTop + i * layout::kNoticeStep,
                          layout::kOverlay.width(), layout::kNoticeHeight);
        promotion_labels_[static_cast<std::size_t>(i)] = line;
    }

    // A reader's live line: a pixel in the corner, drawn in nothing, named with the ranks.
    rank_news_ = new RoleLabel(client());
    set_accessible_role(rank_news_, AccessibleRole::live);
    rank_news_->setObjectName("rank_announcement");
    rank_news_->setGeometry(0, 0, 1, 1);
    // Without this the pixel in the corner would take clicks meant for what lies beneath it.
    rank_news_->setAttribute(Qt::WA_TransparentForMouseEvents);
    set_label_color(rank_news_, Qt::transparent);

    timer_ = new QTimer(this);
    // Only the interval is set here; the constructor starts the timer once the screen is shown.
    timer_->setInterval(kTickMs);
    connect(timer_, &QTimer::timeout, this, &SummaryScreen::tick);
}

// Copies the computed texts into the controls. It needs both build_controls and a filled view_.
void SummaryScreen::show_numbers() {
    high_scores_label_->setText(text_of(view_.numbers.high_scores_line));
    level_label_->set_text(text_of(view_.level_label));

    auto place = [](ShadowLabel* label, const NumberLabel& number) {
        label->set_text(text_of(number.text));
        // The left edge comes with the number, because it can differ from one text to another; the
        // height set in build_controls is kept.
        label->move(number.left, label->front()->y());
    };
    place(player_score_, view_.player_score);
    place(highest_score_, view_.highest_score);
    last_games_label_->set_text(text_of(view_.last_games_label));
    rank_for_label_->set_text(text_of(view_.rank_for_label));

    // Hiding the box and the panel also hides everything inside them, so without an average the
    // score label may stay empty.
    average_box_->setVisible(view_.average_shown);
    right_panel_->setVisible(view_.average_shown);
    if (view_.average_shown) {
        for (ShadowLabel* label : average_labels_) label->set_visible(true);
        place(average_score_, view_.average_score);
    }
}

void SummaryScreen::show_ranks() {
    for (int line = 0; line < kRankLineCount; ++line) {
        const RankLine& design = view_.rank_line(line);
        ShadowLabel* label = rank_lines_[static_cast<std::size_t>(line)];
        label->set_text(text_of(design.caption));
        const QFont font = design_font("Arial", design.points, true);
        label->front()->setFont(font);
        label->shadow()->setFont(font);
    }
}

// Meant to run once per screen, since each call adds another picture to the overlay.
void SummaryScreen::show_promotion_notice() {
    for (int i = 0; i < kPromotionLineCount; ++i)
        promotion_labels_[static_cast<std::size_t>(i)]->setText(
            text_of(view_.promotion_lines[static_cast<std::size_t>(i)]));

    // A small picture to the right of the last line.
    QLabel* last = promotion_labels_.back();
    auto* picture = new ImageControl(overlay_);
    picture->setObjectName("promotion_picture");
    set_accessible_text(picture, "Smiling face");
    if (picture->load(text_of(ctx().path(assets::notice_smile)))) {
        // Measured with the label's own font, because the picture's place depends on the width of
        // the text as drawn.
        const int text_width = QFontMetrics(last->font()).horizontalAdvance(last->text());
        // The text is centred, so its right edge is at half of overlay width plus text width. For
        // a text 301 pixels wide that is (779 + 301) / 2 = 540, and the gap of 12 puts the picture
        // at 552. Vertically it is centred on the line.
        picture->move((layout::kOverlay.width() + text_width) / 2 + 12,
                      last->y() + (last->height() - picture->height()) / 2);
    } else {
        // The notice still appears when the picture cannot be loaded, just without it.
        picture->hide();
    }
    overlay_->raise();
    overlay_->show();
    // Comes on top of the applause the constructor asked for when the screen opened.
    play_gated(ctx().sound, ctx().session, Cue::applause);
}

// Reached straight from the constructor when no notice is due, otherwise from the delayed call
// after the wait. The flag is set last, so setup_finished() is true only when all of this is done.
void SummaryScreen::finish_setup() {
    // Starting a running timer begins its interval again, so the next tick comes a full 500 ms
    // from here. The animation's own counter is not reset.
    timer_->start();
    overlay_->hide();
    set_default_button(play_same_);
    setup_finished_ = true;
}

// Sets every line from the animation's state instead of applying only the latest changes, so the
// labels match it whatever they showed before. It goes on behind the notice during the wait.
void SummaryScreen::tick() {
    animation_.tick();
    for (int line = 0; line < kRankLineCount; ++line)
        rank_lines_[static_cast<std::size_t>(line)]->set_visible(animation_.line_visible(line));
}

void SummaryScreen::click_play_same_level() {
    // Fetched before closing, so that nothing after close_for_reload has to reach into this
    // screen. The other click handlers that close it do the same.
    Context& c = ctx();
    close_for_reload();
    c.flow.open_for_level(c.session.game_level);
}

void SummaryScreen::click_advance() {
    Context& c = ctx();
    close_for_reload();
    // The button shows only when there is a next level (summary_view).
    c.session.game_level =
        static_cast<std::int16_t>(game_levels().next_after(c.session.game_level));
    c.flow.open_for_level(c.session.game_level);
}

const std::vector<int>& SummaryScreen::missed_presidents() {
    // A static empty list gives the returned reference something lasting to point to when there is
    // no link. Calling an empty std::function would throw, hence the check before the call.
    static const std::vector<int> none;
    if (!link_.missed_in_game) return none;
    return link_.missed_in_game(ctx().session.game_level).presidents();
}

// Fills the hand-over, switches the session to the study level and opens the study screen. The
// guard repeats the condition under which the button is shown, so a call without a hand-over or
// with nobody missed does nothing.
void SummaryScreen::click_study_missed() {
    if (!link_.study || missed_presidents().empty()) return;
    Context& c = ctx();
    MissedStudy& study = *link_.study;
    // Must come before game_level changes below, since missed_presidents looks the list up by the
    // session's current level.
    study.presidents = missed_presidents();
    // Keeps the level of the finished game, which the session loses two lines further on.
    study.summary_level = c.session.game_level;
    // Cleared on leaving, so that a later summary does not take itself for a return from study
    // unless the flag has been set again.
    study.back_to_summary = false;
    c.session.game_level = kStudyLevel;
    c.session.round_number = 0;
    close_for_reload();
    c.flow.open(screens::study);
}

// Each opening builds a new screen from the same copies of timing and link. The context is held by
// reference, and the link only points to the hand-over, so both must outlive the registration.
void register_summary_screen(Context& ctx, PromotionWaitTiming timing, MissedStudyLink link) {
    ctx.flow.register_screen(
        screens::summary, CloseRule::goodbye_unless_reloading,
        [&ctx, timing, link]() -> std::unique_ptr<ScreenHandle> {
            return std::make_unique<WindowHandle>(new SummaryScreen(ctx, timing, link));
        });
}

}  // namespace gm
