// Every visible control of every screen has a name a screen reader can speak, in each state
// that shows different controls; the cards say what they show and how they stand.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "a11y/a11y_tree.h"
#include "app/goodbye_screen.h"
#include "app/help_screen.h"
#include "app/startup_screen.h"
#include "app/welcome_screen.h"
#include "boards/shared/board_screen.h"
#include "boards/six/board.h"
#include "boards/three/board.h"
#include "iqtest/iq_screen.h"
#include "players/history.h"
#include "players/sign_in_screen.h"
#include "scores/summary_screen.h"
#include "study/study_screen.h"
#include "support/board_harness.h"
#include "support/screen_world.h"

namespace gm {
namespace {

void flush_deletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class W>
W* open_window() {
    flush_deletes();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<W*>(w); s && s->isVisible()) return s;
    return nullptr;
}

#define EXPECT_ALL_NAMED(window, state) \
    EXPECT_EQ(test::tree_faults(window), QStringList()) << (state)

// The focus shows on the window's controls (the window made active first, as a player's is).
#define EXPECT_FOCUS_MARKED(window, state)                                    \
    do {                                                                      \
        (window)->activateWindow();                                           \
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << (state);          \
        EXPECT_EQ(test::focus_mark_faults(window), QStringList()) << (state); \
    } while (false)

class ShellNames : public test::ScreenTest {
protected:
    ShellNames() {
        ctx.data_dir = folder.path();
        folder.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
        stand_in_all();
        real<StartupScreen>(screens::startup, CloseRule::quiet, tables);
        real<SignInScreen>(screens::sign_in, CloseRule::goodbye_unless_reloading);
        real<WelcomeScreen>(screens::welcome, CloseRule::quiet);
        real<GoodbyeScreen>(screens::goodbye, CloseRule::ends_program);
        real<HelpScreen>(screens::help, CloseRule::quiet);
    }
    ContentTables tables;
};

TEST_F(ShellNames, StartupSignInWelcomeHelpAndGoodbye) {
    dialogs.push(Answer::yes);
    ASSERT_TRUE(flow.open_and_display(screens::startup));
    auto* startup = static_cast<StartupScreen*>(window(screens::startup));
    for (int t = 0; t < 55; ++t) startup->tick();
    EXPECT_ALL_NAMED(startup, "startup");
    session.known_players = {"Carl Sandburg", "Abigail Adams"};
    for (int t = 0; t < 20; ++t) startup->tick();
    ASSERT_TRUE(flow.is_open(screens::sign_in));
    ScreenWindow* sign_in = window(screens::sign_in);
    EXPECT_ALL_NAMED(sign_in, "sign-in");
    EXPECT_FOCUS_MARKED(sign_in, "sign-in");
    EXPECT_EQ(test::accessible_name(sign_in->findChild<QWidget*>("player_name_list")),
              "Known players");

    session.player_first_name = "Abigail";
    ASSERT_TRUE(flow.open_and_display(screens::welcome));
    EXPECT_ALL_NAMED(window(screens::welcome), "welcome");
    EXPECT_FOCUS_MARKED(window(screens::welcome), "welcome");
    ASSERT_TRUE(flow.open_and_display(screens::help));
    EXPECT_ALL_NAMED(window(screens::help), "help");
    ASSERT_TRUE(flow.open_and_display(screens::goodbye));
    EXPECT_ALL_NAMED(window(screens::goodbye), "goodbye");
    EXPECT_FOCUS_MARKED(window(screens::goodbye), "goodbye");
}

// A board played by mouse clicks, the timer slots called instead of waiting.
class BoardNames : public ::testing::TestWithParam<int>, public test::World {
protected:
    BoardNames()
        : test::World(test::content_tables(test::named_content()), test::Draws::varied, "Reader") {
        test::write_essays(folder.path(), test::sentence_essay);
        register_board_screen(ctx, three::description(), game);
        register_board_screen(ctx, six::description(), game);
        stand_in(screens::summary);
        stand_in(screens::goodbye, CloseRule::ends_program);
    }
    ~BoardNames() override {
        flow.end_program();
        flush_deletes();
    }

    static void click(QWidget* w) {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    static void click_card(board::BoardScreen* s, int i) {
        QWidget* picture = s->card_picture(i);
        click(picture->isVisible() ? picture : static_cast<QWidget*>(s->card_text(i)));
    }
    template <class Done>
    static void tick_until(board::BoardScreen* s, Done done) {
        for (int t = 0; t < 400 && !done(); ++t) {
            s->tick_timer2();
            s->tick_timer1();
        }
        ASSERT_TRUE(done());
    }
    // Both widgets of a card describe its state alike.
    static void expect_state(board::BoardScreen* s, int i, const char* state) {
        SCOPED_TRACE("card " + std::to_string(i));
        EXPECT_EQ(test::accessible_description(s->card_text(i)), state);
        EXPECT_EQ(test::accessible_description(s->card_picture(i)), state);
    }

    board::BoardGame game;
};

TEST_P(BoardNames, InPlayBonusQuestionAndReview) {
    const board::BoardDescription& d = GetParam() < 4 ? three::description() : six::description();
    session.game_level = static_cast<std::int16_t>(GetParam());
    session.subject_choice = 0;
    ASSERT_TRUE(flow.open(d.screen_name));
    board::BoardScreen* s = open_window<board::BoardScreen>();
    ASSERT_NE(s, nullptr);
    s->timer1().stop();
    s->timer2().stop();
    board::RoundEngine& r = s->rules();
    s->tick_timer2();
    EXPECT_ALL_NAMED(s, "in play");

    // The picture card names its president only once matched; its partner shows a clue.
    const int picture = test::picture_card_of(r, 0);
    const int clue = test::clue_card_of(r, 1);
    const std::string& president = tables.president_name(r.round().pairs[0].president);
    const bool named_above = !r.view().cards[static_cast<std::size_t>(picture)].text.empty();
    if (!named_above)
        EXPECT_EQ(test::accessible_name(s->card_picture(picture)),
                  QString("Portrait, card %1").arg(picture + 1));
    // One button per card.
    for (int i = 0; i < d.pairs * 2; ++i) {
        int buttons = 0;
        for (QWidget* part :
             {static_cast<QWidget*>(s->card_text(i)), static_cast<QWidget*>(s->card_picture(i))}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(part);
            if (a && !a->state().invisible && part->isVisible()) {
                EXPECT_EQ(a->role(), QAccessible::Button) << "card " << i;
                ++buttons;
            }
        }
        EXPECT_EQ(buttons, 1) << "card " << i;
    }
    const board::Card& clue_card = r.view().cards[static_cast<std::size_t>(clue)];
    EXPECT_EQ(
        test::accessible_name(s->card_text(clue)),
        QString::fromStdString("Clue: " + clue_card.text) + QString(", card %1").arg(clue + 1));
    expect_state(s, picture, "");

    click_card(s, picture);
    expect_state(s, picture, "picked");
    click_card(s, clue);
    expect_state(s, picture, "wrong");
    expect_state(s, clue, "wrong");

    for (int k : {2, 1, 0}) {
        click_card(s, test::picture_card_of(r, k));
        click_card(s, test::clue_card_of(r, k));
        if (k == 2) {
            expect_state(s, picture, "");  // the wrong pair went back
            expect_state(s, test::picture_card_of(r, 2), "matched");
            if (!named_above)
                EXPECT_EQ(
                    test::accessible_name(s->card_picture(test::picture_card_of(r, 2))),
                    QString::fromStdString("Portrait of " +
                                           tables.president_name(r.round().pairs[2].president)));
            const std::string& name = tables.president_name(r.round().pairs[2].president);
            EXPECT_EQ(test::accessible_name(s->card_text(test::clue_card_of(r, 2))),
                      QString::fromStdString("Name: " + name) +
                          QString(", card %1").arg(test::clue_card_of(r, 2) + 1));
        }
    }
    for (int k = 3; k < d.pairs; ++k) {
        click_card(s, test::picture_card_of(r, k));
        click_card(s, test::clue_card_of(r, k));
    }
    ASSERT_EQ(r.round().pairs_done, d.pairs);
    EXPECT_ALL_NAMED(s, "pairs found");

    tick_until(s, [&] { return r.view().bonus.showing_question(); });
    EXPECT_ALL_NAMED(s, "bonus question");
    click_card(s, test::answer_card(r, false));
    EXPECT_ALL_NAMED(s, "bonus answered");
    click(s->continue_button());
    tick_until(s, [&] { return s->play_again_button()->isVisible() && r.view().review_shown; });
    EXPECT_ALL_NAMED(s, "review");
    EXPECT_FOCUS_MARKED(s, "review");
    for (int j = 0; j < 3; ++j)
        if (s->essay_view(j) && s->essay_view(j)->isVisible())
            EXPECT_EQ(
                test::accessible_name(s->essay_view(j)),
                QString::fromStdString(
                    "Essay on " +
                    tables.president_name(r.round().pairs[static_cast<std::size_t>(j)].president)));
    // The six-president review opens a whole essay from its Essay buttons.
    if (s->essay_button(1)->isVisible()) {
        click(s->essay_button(1));
        ASSERT_TRUE(s->essay_view()->isVisible());
        EXPECT_ALL_NAMED(s, "review with an essay open");
        EXPECT_EQ(test::accessible_name(s->essay_view()),
                  QString::fromStdString("Essay on " +
                                         tables.president_name(r.round().pairs[1].president)));
    }
}

// Levels 2 and 4 deal portraits with names and clue cards on the two boards.
INSTANTIATE_TEST_SUITE_P(Boards, BoardNames, ::testing::Values(2, 4));

class LevelScreenNames : public ::testing::Test {
protected:
    LevelScreenNames() : h(test::content_tables(test::record_content([](int) { return 2; }))) {
        test::write_essays(h.folder.path(), test::record_essay);
        for (const char* name : {screens::three_board, screens::six_board, screens::help})
            h.stand_in(name);
        h.stand_in(screens::goodbye, CloseRule::ends_program);
    }
    ~LevelScreenNames() override {
        h.flow.end_program();
        flush_deletes();
    }
    test::World h;
};

TEST_F(LevelScreenNames, StudyPage) {
    register_study_screen(h.ctx);
    h.session.game_level = 0;
    h.session.subject_choice = 2;
    ASSERT_TRUE(h.flow.open(screens::study));
    auto* s = open_window<StudyScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_ALL_NAMED(s, "study");
    EXPECT_FOCUS_MARKED(s, "study");
    EXPECT_EQ(test::accessible_name(s->findChild<QWidget*>("president_image")),
              "Portrait of Given13 Surname13");
}

TEST_F(LevelScreenNames, IqQuestionAndAnswer) {
    IqTestState state;
    register_iq_test_screen(h.ctx, state);
    h.stand_in(screens::summary);
    h.session.game_level = -1;
    h.session.subject_choice = 3;
    ASSERT_TRUE(h.flow.open(screens::iq_test));
    auto* s = open_window<IqScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_ALL_NAMED(s, "question");
    EXPECT_FOCUS_MARKED(s, "question");
    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(
        s->findChild<QRadioButton*>("presidents_optionbutton_0"));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->role(), QAccessible::RadioButton);
    s->findChild<QRadioButton*>("presidents_optionbutton_0")->click();
    EXPECT_ALL_NAMED(s, "answer");
}

TEST_F(LevelScreenNames, ScoreSummary) {
    h.stand_in(screens::iq_test);
    h.session.subject_caption = "All Presidents";
    h.session.game_level = 3;
    for (int score : {90, 95})
        ASSERT_TRUE(append_history_record(history_path(h.folder.path()), h.clock,
                                          h.session.player_name, 3, 0, score)
                        .ok);
    h.session.last_game_score = 95;
    register_summary_screen(h.ctx);
    ASSERT_TRUE(h.flow.open(screens::summary));
    auto* s = open_window<SummaryScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_ALL_NAMED(s, "summary");
    EXPECT_FOCUS_MARKED(s, "summary");
    // The ranks reached, said in words by a line a reader speaks when it changes.
    QWidget* news = s->findChild<QWidget*>("rank_announcement");
    ASSERT_NE(news, nullptr);
    EXPECT_TRUE(test::accessible_name(news).startsWith("Rank for this game: Advanced Learner."))
        << test::accessible_name(news).toStdString();
}

}  // namespace
}  // namespace gm
