// The score summary screen offscreen: labels and their shadows, the hidden panels, the
// buttons, and the promotion notice with its ten-second wait, during which the player may
// leave through the menus. Time never passes for real here: the fake clock is moved from
// inside the wait.

#include "scores/summary_screen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "core/cues.h"
#include "players/history.h"
#include "support/world.h"

namespace gm {
namespace {

// Delivers the pending deleteLater requests of all objects (null receiver) and no other kind of
// event, so timers do not fire and a closed window is really destroyed before the next check.
void flush_deletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class SummaryScreenTest : public ::testing::Test {
protected:
    SummaryScreenTest() : h(ContentTables{}) {
        for (const char* name : {screens::three_board, screens::six_board, screens::iq_test,
                                 screens::goodbye, screens::help})
            h.stand_in(name);
        h.session.subject_caption = "All Presidents";
        h.session.subject_choice = 0;
    }
    ~SummaryScreenTest() override {
        // The body runs before the member h is destroyed, so windows that still refer to the world
        // are closed and deleted while it exists.
        h.flow.end_program();
        flush_deletes();
    }

    // Scores of earlier games and of this one, recorded as a game's end records them.
    void played(int level, const std::vector<int>& scores) {
        h.session.game_level = static_cast<std::int16_t>(level);
        // Records go under the session's current player name and subject 0, which matches the
        // subject_choice set in the constructor. Change the name first if a test needs another
        // player.
        for (int s : scores)
            ASSERT_TRUE(append_history_record(history_path(h.folder.path()), h.clock,
                                              h.session.player_name, level, 0, s)
                            .ok);
        // The last entry counts as the game just finished, so scores must not be empty.
        h.session.last_game_score = static_cast<std::int16_t>(scores.back());
    }

    // With a promotion due, this returns while the notice is still up, because the wait goes on in
    // the event loop. The window is then looked up among the visible top-level widgets; the result
    // is null if none is found.
    SummaryScreen* open_summary(PromotionWaitTiming timing = {}) {
        register_summary_screen(h.ctx, timing);
        EXPECT_TRUE(h.flow.open(screens::summary));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<SummaryScreen*>(w); s && s->isVisible()) return s;
        return nullptr;
    }

    // Runs the event loop until `done`, a bounded number of rounds (never by the clock).
    static void run_until(const std::function<bool()>& done) {
        // The cap of 200 rounds turns a condition that never comes true into a failed check after
        // the call instead of a hang.
        for (int i = 0; i < 200 && !done(); ++i) QCoreApplication::processEvents();
    }

    static QLabel* label(QWidget* screen, const QString& name) {
        auto* l = screen->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l;
    }

    test::World h;
};

TEST_F(SummaryScreenTest, AfterAGameShowsNumbersWithShadowsAndLeadsToTheNextLevel) {
    played(3, {90, 95, 100, 105});
    SummaryScreen* s = open_summary();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle().toStdString(),
              " Gavelmoor           Level 3          All Presidents         Review Screen");
    EXPECT_EQ(h.sound.played, std::vector<std::string>{cues::applause});
    EXPECT_TRUE(s->setup_finished());

    QLabel* score = label(s, "player_score");
    QLabel* shadow = label(s, "player_score_background");
    EXPECT_EQ(score->text(), " 105");
    EXPECT_EQ(shadow->text(), " 105");
    // The shadow is a second label with the same text, one pixel to the right and one down.
    EXPECT_EQ(score->pos(), QPoint(127, 40));
    EXPECT_EQ(shadow->pos(), QPoint(128, 41));
    EXPECT_EQ(label(s, "player_average_score")->text(), " 98");
    EXPECT_EQ(label(s, "your_last_10_game_label")->text(), "Your last  4 Game");
    EXPECT_EQ(label(s, "rank_for_10_label_background")->text(), "For Your Last  4 Games");
    EXPECT_EQ(label(s, "level_number_label")->text(), " LEVEL 3");
    EXPECT_EQ(label(s, "high_scores_label")->text(),
              "Your Highest Scores:   105    100    95    90   ");
    EXPECT_TRUE(s->findChild<QWidget*>("average_box")->isVisible());
    EXPECT_TRUE(s->findChild<QWidget*>("last_panel")->isVisible());
    EXPECT_FALSE(s->findChild<QWidget*>("promotion_overlay")->isVisible());
    EXPECT_EQ(label(s, "rank_name_label_2")->text(), "  90   Master Learner");
    EXPECT_EQ(label(s, "rank_name_label_2")->y() + s->findChild<QWidget*>("middle_panel")->y(),
              121 + 2 * 27);

    // The animation: this game ranks 3, so the first tick hides line 0 and its shadow; the
    // average ranks 2, so line 8 goes too.
    s->tick();
    EXPECT_FALSE(label(s, "rank_name_label_0")->isVisible());
    EXPECT_FALSE(label(s, "rank_name_label_0_background")->isVisible());
    EXPECT_TRUE(label(s, "rank_name_label_1")->isVisible());
    EXPECT_FALSE(label(s, "rank_name_label_8")->isVisible());

    auto* advance = s->findChild<QPushButton*>("play_next_level_command");
    ASSERT_TRUE(advance->isVisible());
    advance->click();
    // The button moves level 3 on to level 4 and its board. Goodbye must stay unopened, as the
    // summary is closing to make way for another screen and not to leave the program.
    flush_deletes();
    EXPECT_EQ(h.session.game_level, 4);
    EXPECT_EQ(h.opened[screens::six_board], 1);
    EXPECT_FALSE(h.flow.is_open(screens::summary));
    EXPECT_EQ(h.opened[screens::goodbye], 0);
}

TEST_F(SummaryScreenTest, FirstGameHidesTheAverageAndRightPanel) {
    played(5, {1000});
    SummaryScreen* s = open_summary();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->findChild<QWidget*>("average_box")->isVisible());
    EXPECT_FALSE(s->findChild<QWidget*>("last_panel")->isVisible());
    // A number below 1000 would be moved to 127; this one stays at 120, and the highest score at
    // its own 119.
    EXPECT_EQ(label(s, "player_score")->pos(), QPoint(120, 40));  // 1000 keeps its place
    EXPECT_EQ(label(s, "player_highest_score")->pos(), QPoint(119, 40));

    s->findChild<QPushButton*>("PLAY_AGAIN_COMMAND")->click();
    flush_deletes();
    EXPECT_EQ(h.session.game_level, 5);
    EXPECT_EQ(h.opened[screens::six_board], 1);
}

TEST_F(SummaryScreenTest, AfterTheIqTestRelabelsAndOffersOnlyAnotherTest) {
    played(-1, {60, 95});
    SummaryScreen* s = open_summary();
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->windowTitle().toStdString().find("       IQ Game "), std::string::npos);
    EXPECT_EQ(label(s, "level_number_label")->text(), " IQ Game");
    EXPECT_EQ(label(s, "rank_name_label_1")->text(), " 20 Learner");
    EXPECT_EQ(label(s, "rank_name_label_1_background")->text(), " 20 Learner");
    EXPECT_EQ(label(s, "rank_name_label_0")->text(), "  0   Novice");
    EXPECT_EQ(label(s, "rank_name_label_15")->text(), "  98 Brainiax");
    EXPECT_FALSE(s->findChild<QPushButton*>("play_next_level_command")->isVisible());

    s->findChild<QPushButton*>("PLAY_AGAIN_COMMAND")->click();
    flush_deletes();
    EXPECT_EQ(h.opened[screens::iq_test], 1);
    EXPECT_EQ(h.session.game_level, -1);
}

TEST_F(SummaryScreenTest, UnsavedGameStillShowsItsScore) {
    h.session.game_level = 2;
    h.session.last_game_score = 88;
    h.session.last_game_saved = false;  // the history has nothing
    SummaryScreen* s = open_summary();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(label(s, "player_score")->text(), " 88");
    EXPECT_EQ(label(s, "player_highest_score")->text(), " 88");
    EXPECT_EQ(label(s, "high_scores_label")->text(), "Your Highest Scores:   88   ");
}

// Prepares a promotion: ten games of 85 and one of 150 lift the average from 85 to 92, from
// Learner to Advanced Learner. The name is set before played, because the records are written
// under it and would otherwise belong to another player.
class PromotionTest : public SummaryScreenTest {
protected:
    PromotionTest() {
        h.session.set_player_names("Ada Lovelace");
        std::vector<int> scores(10, 85);
        scores.push_back(150);
        played(1, scores);
        // Polling without a pause lets the wait end within the bounded rounds of run_until, which
        // does not sleep between them.
        timing.poll_ms = 0;
        timing.real_limit_ms = 60 * 60 * 1000;  // only the fake clock may end these waits
    }
    // Work to do from inside the wait, once the event loop runs.
    static void during_wait(std::function<void()> work) {
        // A zero timer fires on a later pass of the event loop, so the work runs after
        // open_summary has returned and the wait has begun.
        QTimer::singleShot(0, qApp, std::move(work));
    }

    PromotionWaitTiming timing;
};

TEST_F(PromotionTest, NoticeStaysForTenSecondsOnTheClock) {
    // QPointer turns null when the window is destroyed, so the lambdas and the loop condition can
    // test s instead of touching a dead object.
    QPointer<SummaryScreen> s = open_summary(timing);
    ASSERT_TRUE(s);
    QWidget* overlay = s->findChild<QWidget*>("promotion_overlay");
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(label(s, "promotion_line_0")->text(), "Congratulations, Ada!!!!");
    EXPECT_EQ(label(s, "promotion_line_1")->text(), "You've been promoted...");
    EXPECT_EQ(label(s, "promotion_line_2")->text(), "Your old rank was Learner.");
    EXPECT_EQ(label(s, "promotion_line_3")->text(), "Your new rank is Advanced Learner.");
    EXPECT_EQ(label(s, "promotion_line_4")->text(), "Keep up the good work!!!");
    // One cue belongs to the summary itself, as after an ordinary game, the second to the notice.
    EXPECT_EQ(h.sound.played, (std::vector<std::string>{cues::applause, cues::applause}));
    EXPECT_FALSE(s->setup_finished());

    bool still_waiting_at_9s = false;
    // The inner call is queued from the outer one, which gives the wait a chance to see the clock
    // at 9.5 seconds before the notice is checked. The last half second then brings it to exactly
    // ten, which already ends the wait.
    during_wait([&] {
        h.clock.advance(9.5f);
        during_wait([&] {
            still_waiting_at_9s = s && overlay->isVisible() && !s->setup_finished();
            h.clock.advance(0.5f);
        });
    });
    run_until([&] { return !s || s->setup_finished(); });
    ASSERT_TRUE(s);
    EXPECT_TRUE(still_waiting_at_9s);
    EXPECT_TRUE(s->setup_finished());
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(PromotionTest, WaitStartedJustBeforeMidnightEndsTenSecondsLater) {
    h.clock.now = 86395.0f;
    QPointer<SummaryScreen> s = open_summary(timing);
    ASSERT_TRUE(s);
    bool waiting_after_midnight = false;
    during_wait([&] {
        // Five seconds up to 86400 and four after it. A plain subtraction would give a large
        // negative number and the notice would not end at 5.0.
        h.clock.now = 4.0f;  // nine seconds on, past midnight
        during_wait([&] {
            waiting_after_midnight = s && !s->setup_finished();
            h.clock.now = 5.0f;
        });
    });
    run_until([&] { return !s || s->setup_finished(); });
    EXPECT_TRUE(waiting_after_midnight);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->setup_finished());
}

// A clock that does not move (or jumps about) cannot hold the notice longer than the real limit.
TEST_F(PromotionTest, RealLimitEndsTheWaitWhenTheClockStandsStill) {
    // The clock is never advanced here, so just the real limit can end the wait. The long poll
    // shows that a limit already reached does not sit out a whole interval first.
    timing.real_limit_ms = 0;
    timing.poll_ms = 1000;
    QPointer<SummaryScreen> s = open_summary(timing);
    ASSERT_TRUE(s);
    run_until([&] { return !s || s->setup_finished(); });
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->setup_finished());
}

// A Level choice during the wait closes the summary whole: nothing half-built stays open,
// the set-up stops, and nothing says goodbye.
TEST_F(PromotionTest, MenuChoiceDuringTheWaitLeavesNoHalfBuiltScreen) {
    QPointer<SummaryScreen> s = open_summary(timing);
    ASSERT_TRUE(s);
    bool triggered = false;
    during_wait([&] {
        ASSERT_TRUE(s);
        // The number in the object name is not the level: this entry starts level 2, as the
        // session shows below.
        QAction* level_2 = s->findChild<QAction*>("level_menu_3");
        ASSERT_NE(level_2, nullptr);
        level_2->trigger();
        // Set after trigger returns, so the loop below waits both for the choice to have run and
        // for the window to be gone.
        triggered = true;
    });
    run_until([&] { return triggered && !s; });
    flush_deletes();
    EXPECT_TRUE(triggered);
    EXPECT_FALSE(s);  // the window is gone
    EXPECT_EQ(h.flow.open_names(), std::vector<std::string>{screens::three_board});
    EXPECT_EQ(h.session.game_level, 2);
    EXPECT_EQ(h.opened[screens::goodbye], 0);
}

// Closing the window is leaving the program, unlike a menu choice: goodbye opens once, and the
// waiting set-up must not carry on with a destroyed screen.
TEST_F(PromotionTest, CloseBoxDuringTheWaitSaysGoodbyeAndStopsTheSetUp) {
    QPointer<SummaryScreen> s = open_summary(timing);
    ASSERT_TRUE(s);
    during_wait([&] {
        ASSERT_TRUE(s);
        s->close();
    });
    run_until([&] { return !s; });
    flush_deletes();
    EXPECT_FALSE(s);
    EXPECT_FALSE(h.flow.is_open(screens::summary));
    EXPECT_EQ(h.opened[screens::goodbye], 1);
}

}  // namespace
}  // namespace gm
