/*
 * Pins down the rules behind a score summary with plain values and no window. A list of scores
 * goes through summarize_scores, which yields a previous and a recent average; rank_of places each
 * on one of two scales, and is_promotion compares the averages together with their rank names. The
 * blinking column is tested as a step: animation_step takes a tick counter and returns the next
 * counter with the lines that change, so the caller must carry both the counter and the visible
 * lines from tick to tick.
 */
#include "scores/ranks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scores/score_summary.h"

namespace gm {
namespace {

// Inner bands appear with their first and last score, so a bound moved by one point fails here: 79
// is still Novice, 80 already Learner. The outer bands are open, and the smallest and largest
// 16-bit values must land in them.
TEST(RankOf, GameScaleBands) {
    const std::pair<int, const char*> cases[] = {
        {-32768, "Novice"},
        {-5, "Novice"},
        {0, "Novice"},
        {79, "Novice"},
        {80, "Learner"},
        {89, "Learner"},
        {90, "Advanced Learner"},
        {99, "Advanced Learner"},
        {100, "Junior Historian"},
        {109, "Junior Historian"},
        {110, "Historian"},
        {114, "Historian"},
        {115, "Senior Historian"},
        {119, "Senior Historian"},
        {120, "Master Historian"},
        {124, "Master Historian"},
        {125, "Brainiax"},
        {400, "Brainiax"},
        {32767, "Brainiax"},
    };
    for (auto [score, name] : cases) EXPECT_EQ(rank_of(game_scale(), score).name, name) << score;
    EXPECT_EQ(rank_of(game_scale(), 79).index, 0);
    EXPECT_EQ(rank_of(game_scale(), 99).index, 2);
    EXPECT_EQ(rank_of(game_scale(), 125).index, 7);
}

TEST(RankOf, IqScaleBands) {
    // The same score can rank differently on this scale: 90 is Master Historian here but Advanced
    // Learner on the game scale. 98 still belongs to rank 6, because the top band opens at 99.
    const std::pair<int, const char*> cases[] = {
        {-1, "Novice"},           {19, "Novice"},           {20, "Learner"},
        {39, "Learner"},          {40, "Master Learner"},   {59, "Master Learner"},
        {60, "Junior Historian"}, {69, "Junior Historian"}, {70, "Historian"},
        {80, "Senior Historian"}, {89, "Senior Historian"}, {90, "Master Historian"},
        {95, "Master Historian"}, {98, "Master Historian"}, {99, "Brainiax"},
        {100, "Brainiax"},
    };
    for (auto [score, name] : cases) EXPECT_EQ(rank_of(iq_scale(), score).name, name) << score;
    EXPECT_EQ(rank_of(iq_scale(), 98).index, 6);
    // Addresses are compared, so scale_for_level must hand out the shared scale object and not a
    // copy. Levels -1 and 0 select the IQ scale, 1 to 7 the game scale.
    EXPECT_EQ(&scale_for_level(-1), &iq_scale());
    EXPECT_EQ(&scale_for_level(0), &iq_scale());
    for (int level = 1; level <= 7; ++level) EXPECT_EQ(&scale_for_level(level), &game_scale());
}

// The columns are compared separately because their texts differ in blanks: the middle one has two
// before 0 and four after 120, the right one has one and three. Reusing one column's captions for
// the other would fail.
TEST(RankScales, LineCaptionsAndFonts) {
    const RankScale& g = game_scale();
    const std::vector<std::string> middle = {"  0   Novice",
                                             "  80   Learner",
                                             "  90   Master Learner",
                                             "  100   Junior Historian",
                                             "  110   Historian",
                                             "  115   Senior Historian",
                                             "  120    Master Historian",
                                             "  125   Brainiax"};
    const std::vector<std::string> right = {" 0   Novice",
                                            "  80   Learner",
                                            "  90   Master Learner",
                                            "  100   Junior Historian",
                                            "  110   Historian",
                                            "  115   Senior Historian",
                                            "  120   Master Historian",
                                            "  125   Brainiax"};
    for (int i = 0; i < kRankCount; ++i) {
        EXPECT_EQ(g.middle[i].caption, middle[i]) << i;
        EXPECT_EQ(g.right[i].caption, right[i]) << i;
        EXPECT_EQ(g.middle[i].points, i == 6 ? 12.0 : 12.75) << i;
        EXPECT_EQ(g.right[i].points, 12.75) << i;
    }
    // The notice's name of rank 2 differs from its line.
    EXPECT_EQ(g.names[2], "Advanced Learner");

    const RankScale& q = iq_scale();
    // Entry 0 is a filler that keeps the index equal to the line number; the loop below starts at
    // 1 and does not read it.
    const std::vector<std::string> iq = {"",
                                         " 20 Learner",
                                         " 40 Master Learner",
                                         "  60 Junior Historian",
                                         "  70 Historian",
                                         "  80 Senior Historian",
                                         "  90 Master Historian",
                                         "  98 Brainiax"};
    // Lines 0 and 8 keep their game-scale captions.
    EXPECT_EQ(q.middle[0].caption, "  0   Novice");
    EXPECT_EQ(q.right[0].caption, " 0   Novice");
    for (int i = 1; i < kRankCount; ++i) {
        EXPECT_EQ(q.middle[i].caption, iq[i]) << i;
        EXPECT_EQ(q.right[i].caption, iq[i]) << i;
        EXPECT_EQ(q.middle[i].points, g.middle[i].points) << i;  // fonts stay
    }
    EXPECT_EQ(q.names[2], "Master Learner");
}

TEST(Promotion, Rule) {
    struct Case {
        int previous, recent;
        bool promoted;
    };
    // A promotion needs a previous average above 0, a higher recent average and a changed rank
    // name. 81 to 88 rises but stays within 80 to 89; -5 to 100 changes the name but fails the
    // first condition.
    const Case cases[] = {
        {85, 92, true},    // Learner to Advanced Learner
        {85, 85, false},   // equal average (ten 85s and an 86 round to 85)
        {81, 88, false},   // a rise within Learner
        {95, 85, false},   // a fall
        {0, 100, false},   // fewer than eleven games
        {-5, 100, false},  // a previous average at or below 0 does not count
        {124, 125, true},  // into the top rank
    };
    for (const Case& c : cases) {
        const std::string old_name = rank_of(game_scale(), c.previous).name;
        const std::string new_name = rank_of(game_scale(), c.recent).name;
        EXPECT_EQ(is_promotion(c.previous, c.recent, old_name, new_name), c.promoted)
            << c.previous << " -> " << c.recent;
    }
    // The IQ scale's 98 and 99: caption says 98, rank starts at 99.
    EXPECT_FALSE(is_promotion(90, 98, rank_of(iq_scale(), 90).name, rank_of(iq_scale(), 98).name));
    EXPECT_TRUE(is_promotion(90, 99, rank_of(iq_scale(), 90).name, rank_of(iq_scale(), 99).name));
}

// Runs a column for `ticks` ticks and returns, after each tick, which of its eight lines
// show (as a string of '1' and '0', bottom line first).
std::vector<std::string> run_column(int rank, int ticks, int first_line) {
    // A step reports changes, not the whole column, so this string has to live across ticks.
    // Starting it afresh in the loop would lose lines hidden by an earlier tick.
    std::string shown(kRankCount, '1');
    std::vector<std::string> after;
    std::int16_t t = 0;
    for (int i = 0; i < ticks; ++i) {
        const AnimationStep step = animation_step(t, rank, first_line);
        EXPECT_EQ(step.tick, t + 1);
        t = step.tick;
        for (int c = 0; c < step.count; ++c) {
            const int line = step.changes[c].line - first_line;
            EXPECT_GE(line, 0);
            EXPECT_LT(line, kRankCount);
            shown[line] = step.changes[c].visible ? '1' : '0';
        }
        after.push_back(shown);
    }
    return after;
}

TEST(RankAnimation, GapRunsUpThenTheRankBlinks) {
    // Rank 3: ticks 1..3 hide lines 0, 1, 2 in turn; then line 2 comes back and line 3 blinks.
    EXPECT_EQ(run_column(3, 7, 0),
              (std::vector<std::string>{"01111111", "10111111", "11011111", "11101111", "11111111",
                                        "11101111", "11111111"}));
    // Rank 0: the bottom line blinks from the first tick, shown on odd ticks.
    EXPECT_EQ(run_column(0, 4, 0),
              (std::vector<std::string>{"11111111", "01111111", "11111111", "01111111"}));
    // Rank 7, right column: the same with every line number plus 8.
    const auto top = run_column(7, 10, kRightColumnFirstLine);
    EXPECT_EQ(top[6], "11111101");
    EXPECT_EQ(top[7], "11111110");
    EXPECT_EQ(top[8], "11111111");
    EXPECT_EQ(top[9], "11111110");
}

TEST(RankAnimation, TheCounterNeverOverflows) {
    // Hours of an open summary: the counter steps back and the blink keeps its rhythm.
    std::int16_t t = 31990;
    bool last_visible = false;
    for (int i = 0; i < 100; ++i) {
        const AnimationStep step = animation_step(t, 4, 0);
        // Stepping back must not land on ticks 1 to 7, where the gap run of a high rank would
        // start again. It must also keep the parity of the blink, or the rank's line would show
        // the same state on two ticks in a row, which the comparison below catches.
        ASSERT_GT(step.tick, 7);
        const bool visible = step.changes[step.count - 1].visible;
        EXPECT_EQ(step.changes[step.count - 1].line, 4);
        if (i > 0) {
            EXPECT_NE(visible, last_visible) << "tick " << step.tick;
        }
        last_visible = visible;
        t = step.tick;
    }
    EXPECT_GT(animation_step(32767, 2, 0).tick, 7);
}

TEST(ScoreSummary, FourGames) {
    const ScoreSummary s = summarize_scores({90, 95, 100, 105});
    EXPECT_EQ(s.games_played, 4);
    EXPECT_EQ(s.highest_score, 105);
    EXPECT_EQ(s.recent_count, 4);
    EXPECT_EQ(s.recent_average, 98);  // 97.5 to the even neighbour
    EXPECT_EQ(s.previous_average, 0);
    EXPECT_EQ(s.high_scores_line, "Your Highest Scores:   105    100    95    90   ");
    EXPECT_EQ(s.sorted_scores, (std::vector<int>{105, 100, 95, 90}));
}

TEST(ScoreSummary, FirstGameAndAnEmptyList) {
    // A lone negative score is its own highest and average; a maximum that started from 0 would
    // report 0. In the list -7 still gets a leading blank, which signed_number_text leaves out for
    // negative numbers.
    ScoreSummary s = summarize_scores({-7});
    EXPECT_EQ(s.games_played, 1);
    EXPECT_EQ(s.highest_score, -7);
    EXPECT_EQ(s.recent_average, -7);
    EXPECT_EQ(s.high_scores_line, "Your Highest Scores:   -7   ");

    // An empty list is valid input: the average is 0 instead of a division by zero, and the line
    // keeps its bare caption.
    s = summarize_scores({});
    EXPECT_EQ(s.games_played, 0);
    EXPECT_EQ(s.recent_count, 0);
    EXPECT_EQ(s.recent_average, 0);
    EXPECT_EQ(s.high_scores_line, "Your Highest Scores:  ");
}

TEST(ScoreSummary, ElevenGamesAndPromotion) {
    // Eleven games are the fewest that give both averages. Games 1 to 10 make 85; games 2 to 11
    // hold nine 85s and the 150, so 915 / 10 = 91.5.
    std::vector<int> scores(10, 85);
    scores.push_back(150);
    ScoreSummary s = summarize_scores(scores);
    EXPECT_EQ(s.previous_average, 85);
    EXPECT_EQ(s.recent_average, 92);  // 91.5
    EXPECT_EQ(s.recent_count, 10);
    EXPECT_TRUE(is_promotion(s.previous_average, s.recent_average,
                             rank_of(game_scale(), s.previous_average).name,
                             rank_of(game_scale(), s.recent_average).name));
    EXPECT_EQ(rank_of(game_scale(), s.previous_average).name, "Learner");
    EXPECT_EQ(rank_of(game_scale(), s.recent_average).name, "Advanced Learner");

    scores.back() = 86;
    s = summarize_scores(scores);
    EXPECT_EQ(s.recent_average, 85);  // 85.1

    // Games 1..10 make the previous average, 2..11 the recent one; only ten best are listed.
    const std::vector<int> rising = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 5};
    s = summarize_scores(rising);
    EXPECT_EQ(s.previous_average, 65);  // games 2..11: 20..110
    EXPECT_EQ(s.recent_average, 64);    // games 3..12: 30..110 and 5 make 63.5
    EXPECT_EQ(s.highest_score, 110);
    EXPECT_EQ(
        s.high_scores_line,
        "Your Highest Scores:   110    100    90    80    70    60    50    40    30    20   ");
}

TEST(ScoreSummary, AveragesRoundHalfToEven) {
    // 82.5 is the telling case, since rounding halves up would give 83. For -1.5, cutting off the
    // fraction would give -1.
    EXPECT_EQ(summarize_scores({82, 83}).recent_average, 82);  // 82.5
    EXPECT_EQ(summarize_scores({83, 84}).recent_average, 84);  // 83.5
    EXPECT_EQ(summarize_scores({-1, -2}).recent_average, -2);  // -1.5
}

TEST(SignedNumberText, BlankOrMinus) {
    EXPECT_EQ(signed_number_text(0), " 0");
    EXPECT_EQ(signed_number_text(87), " 87");
    EXPECT_EQ(signed_number_text(-3), "-3");
}

}  // namespace
}  // namespace gm
