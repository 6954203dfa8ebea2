#include "iqtest/iq_screen.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "content/content_tables.h"
#include "core/session.h"
#include "ui/accessible_roles.h"
#include "ui/asset_names.h"
#include "ui/controls.h"
#include "ui/menu_bar.h"
#include "ui/rich_text_view.h"
#include "ui/text.h"

namespace gm {

namespace {

// The design of the screen, in pixels of the client area.
namespace layout {
constexpr int kWidth = 780;
constexpr int kHeight = 515;
constexpr QRect kQuestion{16, 8, 569, 65};
constexpr int kOptionWidth = 142;
constexpr int kOptionHeight = 20;
// The names stand in columns of ten from top to bottom, as many columns as the content's
// names need: five hold the fifty records a content file may have. The fifth column starts
// where the design put the one name past the first forty.
constexpr int kOptionsPerColumn = 10;
constexpr int kOptionTop = 112;
constexpr int kOptionStep = 32;
constexpr std::array<int, 5> kColumnLeft = {16, 169, 322, 478, 634};
constexpr QRect kIncorrectLine{16, 80, 250, 36};
constexpr QRect kCorrectLine{16, 120, 250, 36};
// The design puts the reward line below the window's inner edge, where nobody sees it; it
// stands under the answer lines instead, in the space the option buttons leave free.
constexpr QRect kReward{16, 168, 180, 22};
constexpr int kStatusTop = 488;
constexpr int kStatusHeight = 27;
// From the design's top down to the status bar, which it would otherwise run under.
constexpr QRect kEssay{273, 62, 507, kStatusTop - 62};
constexpr int kEssayRightMargin = 30;
constexpr QRect kContinue{20, 440, 100, 25};
}  // namespace layout

// A long name in the design's face may be wider than its button where the free fallback face
// is wider than the design's: the caption then gets a slightly smaller size so that it stays
// whole.
void fit_caption(QRadioButton* option) {
    constexpr double kSmallestPoints = 7.0;
    constexpr int kIndicatorWidth = 22;  // the round mark and the gap after it
    QFont font = option->font();
    while (font.pointSizeF() > kSmallestPoints &&
           QFontMetrics(font).horizontalAdvance(option->text()) + kIndicatorWidth > option->width())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    option->setFont(font);
}

// Option `index` (from 0): column index / 10, row index % 10.
QRect option_geometry(int index) {
    const int last_column = static_cast<int>(layout::kColumnLeft.size()) - 1;
    const int column = std::min(index / layout::kOptionsPerColumn, last_column);
    const int row = index % layout::kOptionsPerColumn;
    return {layout::kColumnLeft[static_cast<std::size_t>(column)],
            layout::kOptionTop + row * layout::kOptionStep, layout::kOptionWidth,
            layout::kOptionHeight};
}

}  // namespace

IqScreen::IqScreen(Context& ctx, IqTestState& state)
    : ScreenWindow(ctx, screens::iq_test),
      rules_(ctx.session, state, tables_or_empty(ctx.content), ctx.services(), ctx.files()) {
    // 1. Size, place and a fresh load.
    set_client_size(layout::kWidth, layout::kHeight);
    set_background_color(Qt::white);
    center_on_screen();

    // 2. Menus (the check marks come from the session); a Level or Subject choice abandons
    // the test, so the next one starts at question 1.
    attach_game_menu_bar(*this, MenuBarKind::iq_test, [&state] { state.clear_counters(); });

    // 3. Controls as designed: every option on view, answers and essay hidden.
    build_controls();

    // 4.-9. The question (the rules), 10. shown.
    rules_.setup();
    setWindowTitle(QString::fromStdString(rules_.window_caption()));
    show_question();
    // A keyboard player starts on the first option and moves from there.
    if (!options_.empty()) show_keyboard_focus(options_.front());
    show();
}

bool IqScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return ScreenWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto it = std::find(options_.begin(), options_.end(), watched);
    if (it == options_.end() || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return ScreenWindow::eventFilter(watched, event);
    // Columns of ten from top to bottom, left to right; the last option stands after them.
    int step = 0;
    switch (key->key()) {
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Down:
            step = 1;
            break;
        case Qt::Key_Left:
            step = -layout::kOptionsPerColumn;
            break;
        case Qt::Key_Right:
            step = layout::kOptionsPerColumn;
            break;
        default:
            return ScreenWindow::eventFilter(watched, event);
    }
    const int from = static_cast<int>(it - options_.begin());
    const int to = std::clamp(from + step, 0, option_count() - 1);
    options_[static_cast<std::size_t>(to)]->setFocus(Qt::TabFocusReason);
    return true;
}

void IqScreen::build_controls() {
    question_label_ = make_label(client(), "", design_font("Arial", 12), Qt::black);
    question_label_->setObjectName("question_label");
    question_label_->setGeometry(layout::kQuestion);
    question_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    option_names_ = iq_option_names(rules_.tables());
    const int count = rules_.tables().president_count();
    for (int i = 0; i < count; ++i) {
        auto* option = new ChoiceButton(client());
        // Qt tells a reader a button that is not exclusive is a check box; it is one choice
        // of many, as the player sees it. Said before anything asks about the button.
        set_accessible_role(option, AccessibleRole::radio);
        option->setObjectName(QString("presidents_optionbutton_%1").arg(i));
        option->setFont(design_font("MS Sans Serif", 9.75));
        option->setAutoFillBackground(true);
        // White panels with black names, as designed, whatever the system palette (a button
        // fills with its button colour).
        QPalette pal = option->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::Button, Qt::white);
        pal.setColor(QPalette::ButtonText, Qt::black);
        option->setPalette(pal);
        option->setGeometry(option_geometry(i));
        const std::size_t k = static_cast<std::size_t>(i);
        option->setText(k < option_names_.size() ? from_8bit(option_names_[k]) : QString());
        fit_caption(option);
        set_clickable(option, true);
        // Not exclusive: Tab then steps through every option, and no arrow key checks one
        // (an exclusive group moves its check with the focus, which would answer).
        option->setAutoExclusive(false);
        option->installEventFilter(this);
        connect(option, &QRadioButton::clicked, this, [this, i] { click_option(i); });
        options_.push_back(option);
    }

    // A darker red than pure red, which is too light on white to be read with ease (4 : 1,
    // below the 4.5 : 1 that readable text needs).
    incorrect_label_ =
        make_label(client(), "", design_font("MS Sans Serif", 9.75), QColor(204, 0, 0));
    incorrect_label_->setObjectName("incorrect_answer_label");
    incorrect_label_->setGeometry(layout::kIncorrectLine);
    incorrect_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    incorrect_label_->hide();
    correct_label_ = make_label(client(), "", design_font("MS Sans Serif", 9.75), Qt::black);
    correct_label_->setObjectName("correct_answer_label");
    correct_label_->setGeometry(layout::kCorrectLine);
    correct_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    correct_label_->hide();

    reward_label_ = make_label(client(), kIqRewardText, design_font("Arial", 10, true), Qt::blue,
                               /*transparent=*/false);
    reward_label_->setObjectName("reward_label");
    QPalette pal = reward_label_->palette();
    pal.setColor(QPalette::Window, Qt::magenta);
    reward_label_->setPalette(pal);
    reward_label_->setAlignment(Qt::AlignCenter);
    reward_label_->setGeometry(layout::kReward);
    reward_label_->hide();

    essay_box_ = new RichTextView(client());
    essay_box_->setObjectName("essay_box");
    set_accessible_text(essay_box_, "Essay");
    essay_box_->setGeometry(layout::kEssay);
    essay_box_->set_right_margin(layout::kEssay.width() - layout::kEssayRightMargin);
    essay_box_->set_background(Qt::white);
    essay_box_->hide();

    continue_button_ = new QPushButton(client());
    continue_button_->setObjectName("CONTINUE_COMMAND");
    ignore_double_clicks(continue_button_);
    continue_button_->setFont(design_font("MS Sans Serif", 12));
    continue_button_->setGeometry(layout::kContinue);
    set_clickable(continue_button_, true);
    // Enter presses it once it has the focus, as Space does.
    continue_button_->setAutoDefault(true);
    continue_button_->hide();
    connect(continue_button_, &QPushButton::clicked, this, &IqScreen::click_continue);

    make_status_strip(client(), ctx().path(assets::status_bar),
                      QRect(0, layout::kStatusTop, layout::kWidth, layout::kStatusHeight));
    auto* level = make_label(client(), " IQ Level", design_font("Arial", 12, true));
    level->setObjectName("level_label");
    level->setGeometry(8, layout::kStatusTop + 3, 110, 21);
    question_number_label_ = make_label(client(), "", design_font("Arial", 12, true));
    question_number_label_->setObjectName("Problem_number_label");
    question_number_label_->setGeometry(150, layout::kStatusTop + 3, 150, 21);
    score_label_ = make_label(client(), "", design_font("Arial", 12, true));
    score_label_->setObjectName("total_game_score_label");
    score_label_->setGeometry(330, layout::kStatusTop + 3, 200, 21);
}

void IqScreen::show_question() {
    question_label_->setText(from_8bit(rules_.question_text()));
    score_label_->setText(QString::fromStdString(rules_.score_label()));
    question_number_label_->setText(QString::fromStdString(rules_.question_label()));
    question_number_label_->show();

    // The essay waits, hidden, with its bold sentence and caret already in place.
    const IqEssay& essay = rules_.essay();
    essay_box_->set_plain_text(essay.text);
    essay_box_->set_all_regular();
    if (essay.bold.length > 0) {
        essay_box_->select(essay.bold.offset, essay.bold.length);
        essay_box_->set_selection_bold(true);
    }
    essay_box_->set_caret(essay.caret);

    continue_button_->setText("");
    continue_button_->hide();
}

void IqScreen::click_option(int index) {
    if (rules_.answered()) return;
    const std::size_t k = static_cast<std::size_t>(index);
    rules_.answer(k < option_names_.size() ? option_names_[k] : std::string());

    for (QRadioButton* option : options_) {
        option->hide();
        option->setChecked(false);
        option->setEnabled(false);
    }
    continue_button_->setText(kIqContinueCaption);
    continue_button_->show();
    // The options are gone: a keyboard player goes on from Continue.
    set_default_button(continue_button_);
    essay_box_->show();
    // Now that the view has its size, the caret scrolls the clue's paragraph into view.
    essay_box_->set_caret(rules_.essay().caret);
    essay_box_->show_whole_top_line();

    if (!rules_.answered_right()) {
        incorrect_label_->setText(from_8bit(rules_.incorrect_line()));
        incorrect_label_->show();
        correct_label_->setText(from_8bit(rules_.correct_line()));
        correct_label_->show();
        return;
    }
    correct_label_->setText(from_8bit(rules_.correct_line()));
    correct_label_->show();
    reward_label_->show();
    score_label_->setText(QString::fromStdString(rules_.score_label()));
}

void IqScreen::click_continue() {
    Context& c = ctx();
    continue_button_->hide();
    continue_button_->setText("");
    const IqTest::Next next = rules_.click_continue();
    close_for_reload();
    c.flow.open(next == IqTest::Next::next_question ? screens::iq_test : screens::summary);
}

void register_iq_test_screen(Context& ctx, IqTestState& state) {
    ctx.flow.register_screen(screens::iq_test, CloseRule::goodbye_unless_reloading,
                             window_factory<IqScreen>(ctx, std::ref(state)));
}

}  // namespace gm
