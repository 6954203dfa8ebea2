// The screens between the boards by keyboard alone: the welcome screen, the study pages (also
// of the presidents missed), the score summary with its My Progress window, and the startup
// splash. Each opens with the focus, visibly, on its natural button; Tab reaches every button;
// Enter or Space presses the one with the focus.

#include <QPushButton>
#include <set>

#include "app/startup_screen.h"
#include "app/welcome_screen.h"
#include "content/content_tables.h"
#include "players/history.h"
#include "scores/progress_window.h"
#include "scores/summary_screen.h"
#include "study/study_screen.h"
#include "support/keyboard.h"
#include "support/screen_world.h"
#include "ui/menu_bar.h"

namespace gm {
namespace {

using test::activate;
using test::focus_is_visible;
using test::type_key;

template <class W>
W* shown_screen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<W*>(w); s && s->isVisible()) return s;
    return nullptr;
}

QString name_of(QWidget* w) {
    return w ? w->objectName() : QString("<none>");
}

// The names of the controls that Tab visits from the focus, `presses` times over.
std::vector<QString> tab_walk(QWidget* window, int presses) {
    std::vector<QString> seen;
    for (int i = 0; i < presses; ++i) {
        type_key(window, Qt::Key_Tab);
        seen.push_back(name_of(QApplication::focusWidget()));
    }
    return seen;
}

class ScreenKeys : public ::testing::Test, public test::ScreenWorld {
protected:
    ScreenKeys() : ScreenWorld(test::content_tables(test::record_content([](int) { return 2; }))) {
        stand_in_all();
        test::write_essays(folder.path(), test::record_essay);
        session.subject_choice = 0;
        session.subject_caption = "All Presidents";
    }
};

TEST_F(ScreenKeys, WelcomeStartsOnGameAndTabReachesEveryMode) {
    real<WelcomeScreen>(screens::welcome, CloseRule::quiet);
    ASSERT_TRUE(flow.open_and_display(screens::welcome));
    ScreenWindow* w = window(screens::welcome);
    ASSERT_TRUE(activate(w));
    auto* game = control<QPushButton>(screens::welcome, "game_command");
    EXPECT_EQ(QApplication::focusWidget(), game);
    EXPECT_TRUE(focus_is_visible(game));
    EXPECT_EQ(tab_walk(w, 3),
              (std::vector<QString>{"iq_test_command", "study_command", "game_command"}));
    for (const char* name : {"iq_test_command", "study_command"}) {
        type_key(w, Qt::Key_Tab);
        EXPECT_TRUE(focus_is_visible(control<QPushButton>(screens::welcome, name))) << name;
    }
    // Enter presses the study button that Tab reached.
    type_key(w, Qt::Key_Return);
    flush();
    EXPECT_EQ(session.game_level, kStudyLevel);
    EXPECT_TRUE(flow.is_open(screens::study));
    EXPECT_FALSE(flow.is_open(screens::welcome));
}

TEST_F(ScreenKeys, WelcomeEnterOrSpaceStartsTheGame) {
    real<WelcomeScreen>(screens::welcome, CloseRule::quiet);
    // The help screen stays open throughout, so closing a screen never ends the program.
    ASSERT_TRUE(flow.open(screens::help));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(flow.open_and_display(screens::welcome));
        ASSERT_TRUE(activate(window(screens::welcome)));
        session.game_level = 5;
        type_key(window(screens::welcome), key);
        flush();
        EXPECT_EQ(session.game_level, 1);
        EXPECT_TRUE(flow.is_open(screens::three_board));
        flow.set_reloading(screens::three_board, true);
        flow.close(screens::three_board);
        flush();
    }
}

TEST_F(ScreenKeys, StudyTurnsPagesByEnterAndSpaceAndTabReachesPlayFirstLevel) {
    register_study_screen(ctx);
    session.game_level = kStudyLevel;
    session.subject_choice = 1;  // twelve pages
    session.round_number = 0;
    ASSERT_TRUE(flow.open(screens::study));
    for (int page = 1; page < 12; ++page) {
        SCOPED_TRACE(page);
        auto* s = shown_screen<StudyScreen>();
        ASSERT_TRUE(activate(s));
        auto* next = s->findChild<QPushButton*>("play_again_command");
        ASSERT_EQ(QApplication::focusWidget(), next);
        if (page == 1) {
            EXPECT_TRUE(focus_is_visible(next));
        }
        type_key(s, page % 2 ? Qt::Key_Return : Qt::Key_Space);
        flush();
        EXPECT_EQ(session.round_number, page + 1);
    }
    // The last page: Tab goes from "Review Again" to "Play First Game Level", and Enter plays.
    auto* s = shown_screen<StudyScreen>();
    ASSERT_TRUE(activate(s));
    EXPECT_EQ(name_of(QApplication::focusWidget()), "play_again_command");
    const auto walk = tab_walk(s, 3);
    const std::set<QString> reached(walk.begin(), walk.end());
    EXPECT_TRUE(reached.count("play_first_level_command"));
    while (name_of(QApplication::focusWidget()) != "play_first_level_command")
        type_key(s, Qt::Key_Tab);
    EXPECT_TRUE(focus_is_visible(QApplication::focusWidget()));
    type_key(s, Qt::Key_Return);
    flush();
    EXPECT_EQ(session.game_level, 1);
    EXPECT_TRUE(flow.is_open(screens::three_board));
}

class SummaryKeys : public ScreenKeys {
protected:
    SummaryKeys() {
        session.game_level = 3;
        session.last_game_score = 70;
        EXPECT_TRUE(
            append_history_record(history_path(folder.path()), clock, session.player_name, 3, 0, 70)
                .ok);
        missed.record(9);
        // The window linked in, as the chart module's entry shows it.
        set_progress_opener([](Context& c, QWidget* owner) {
            show_progress_window(
                build_progress_model(history_path(c.data_dir), c.session.player_name), owner);
        });
        register_study_screen(ctx, &study);
        register_summary_screen(
            ctx, {}, {[this](int) -> const MissedPresidents& { return missed; }, &study});
    }
    ~SummaryKeys() override { set_progress_opener(nullptr); }
    SummaryScreen* open_summary() {
        EXPECT_TRUE(flow.open(screens::summary));
        auto* s = shown_screen<SummaryScreen>();
        EXPECT_TRUE(activate(s));
        return s;
    }
    MissedPresidents missed;
    MissedStudy study;
};

TEST_F(SummaryKeys, StartsOnPlayAgainAndTabGoesAlongTheButtons) {
    SummaryScreen* s = open_summary();
    ASSERT_NE(s, nullptr);
    auto* again = s->findChild<QPushButton*>("PLAY_AGAIN_COMMAND");
    EXPECT_EQ(QApplication::focusWidget(), again);
    EXPECT_TRUE(focus_is_visible(again));
    EXPECT_EQ(tab_walk(s, 4), (std::vector<QString>{"progress_command", "play_next_level_command",
                                                    "study_missed_command", "PLAY_AGAIN_COMMAND"}));
    type_key(s, Qt::Key_Tab);
    type_key(s, Qt::Key_Tab);
    EXPECT_TRUE(focus_is_visible(QApplication::focusWidget()));
    type_key(s, Qt::Key_Return);  // the next level
    flush();
    EXPECT_EQ(session.game_level, 4);
    EXPECT_TRUE(flow.is_open(screens::six_board));
}

TEST_F(SummaryKeys, EnterPlaysTheSameLevelAgain) {
    SummaryScreen* s = open_summary();
    ASSERT_NE(s, nullptr);
    type_key(s, Qt::Key_Enter);
    flush();
    EXPECT_EQ(session.game_level, 3);
    EXPECT_TRUE(flow.is_open(screens::three_board));
}

TEST_F(SummaryKeys, StudyOfTheMissedPresidentsAndBackByKeys) {
    SummaryScreen* s = open_summary();
    ASSERT_NE(s, nullptr);
    while (name_of(QApplication::focusWidget()) != "study_missed_command") type_key(s, Qt::Key_Tab);
    type_key(s, Qt::Key_Space);
    flush();
    auto* page = shown_screen<StudyScreen>();
    ASSERT_TRUE(activate(page));
    EXPECT_EQ(name_of(QApplication::focusWidget()), "play_again_command");
    // The way back is a Tab away.
    const auto walk = tab_walk(page, 3);
    EXPECT_TRUE(std::set<QString>(walk.begin(), walk.end()).count("back_to_summary_command"));
    while (name_of(QApplication::focusWidget()) != "back_to_summary_command")
        type_key(page, Qt::Key_Tab);
    type_key(page, Qt::Key_Return);
    flush();
    EXPECT_TRUE(flow.is_open(screens::summary));
    EXPECT_EQ(session.game_level, 3);
}

TEST_F(SummaryKeys, MyProgressOpensByKeyAndEscapeClosesIt) {
    SummaryScreen* s = open_summary();
    ASSERT_NE(s, nullptr);
    while (name_of(QApplication::focusWidget()) != "progress_command") type_key(s, Qt::Key_Tab);
    type_key(s, Qt::Key_Return);
    QPointer<QWidget> progress = s->findChild<QWidget*>("progress_window");
    ASSERT_TRUE(progress);
    ASSERT_TRUE(activate(progress));
    type_key(progress, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!progress || !progress->isVisible());
    EXPECT_TRUE(flow.is_open(screens::summary));
}

TEST_F(ScreenKeys, StartupHandsOverAtAKeyTypedWhereTheFocusIs) {
    folder.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
    ctx.data_dir = folder.path();
    ContentTables loaded;
    real<StartupScreen>(screens::startup, CloseRule::quiet, loaded);
    plain_stand_in(screens::sign_in, CloseRule::goodbye_unless_reloading);
    dialogs.push(Answer::yes);  // should the test screen be narrow
    ASSERT_TRUE(flow.open_and_display(screens::startup));
    ASSERT_TRUE(activate(window(screens::startup)));
    type_key(window(screens::startup), Qt::Key_Space);
    flush();
    EXPECT_EQ(flow.open_names(), std::vector<std::string>{screens::sign_in});
}

}  // namespace
}  // namespace gm
