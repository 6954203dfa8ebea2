// A board left alone redraws nothing but the status values that really change: its timers
// keep ticking every 200 ms, and every tick renders the rules' view, so a screen that sets
// what it already shows would repaint cards, labels and buttons five times a second.

#include <gtest/gtest.h>

#include "idle_board.h"
#include "paint_counter.h"

namespace gm::test {

void PrintTo(const IdleCase& c, std::ostream* os) {
    *os << c.name;
}

namespace {

class QuietBoardTest : public ::testing::TestWithParam<IdleCase> {};

TEST_P(QuietBoardTest, IdleTicksRepaintOnlyTheStatusValuesThatChange) {
    IdleBoard board(GetParam());
    board::BoardScreen* s = board.screen();
    ASSERT_NE(s, nullptr);
    if (GetParam().review) {
        ASSERT_TRUE(board.play_to_review());
    }
    // Whatever the opening or the play left to draw is drawn before counting starts.
    board.tick(true);
    PaintCounter::settle();
    PaintCounter paints(s);

    // With time standing still nothing on the board changes, so nothing may repaint.
    for (int t = 0; t < kIdleTicks; ++t) {
        board.tick(false);
        PaintCounter::settle();
    }
    EXPECT_EQ(paints.total(), 0) << paints.describe().toStdString();

    // With time running only the status labels whose text changes, and what lies beneath
    // them, repaint.
    paints.reset();
    QLabel* time_label = s->status_label(3);
    int time_changes = 0;
    for (int t = 0; t < kIdleTicks; ++t) {
        const QString before = time_label->text();
        board.tick(true);
        if (time_label->text() != before) ++time_changes;
        PaintCounter::settle();
    }
    QStringList others;
    for (const auto& [w, count] : paints.counts())
        if (!board.is_status(w)) others << QString("%1 x%2").arg(w->objectName()).arg(count);
    EXPECT_TRUE(others.isEmpty()) << "repainted though unchanged: "
                                  << others.join(", ").toStdString();
    EXPECT_LE(paints.of(time_label), time_changes);
    // During play the time bonus counts down and is seen to repaint, so the counter does
    // see paints. (On the review the bonus clock has stopped.)
    if (!GetParam().review) {
        EXPECT_GT(time_changes, 0);
        EXPECT_GT(paints.of(time_label), 0) << paints.describe().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothBoards, QuietBoardTest,
                         ::testing::Values(IdleCase{"ThreeLevel1Deal", false, 1, false},
                                           IdleCase{"ThreeLevel6Deal", false, 6, false},
                                           IdleCase{"ThreeLevel1Review", false, 1, true},
                                           IdleCase{"SixLevel5Deal", true, 5, false},
                                           IdleCase{"SixLevel7Deal", true, 7, false},
                                           IdleCase{"SixLevel4Review", true, 4, true}),
                         [](const ::testing::TestParamInfo<IdleCase>& c) {
                             return std::string(c.param.name);
                         });

}  // namespace
}  // namespace gm::test
