// What the score summary shows, from the session and the player's scores: averages, ranks,
// the promotion notice, the number positions, the captions and the rank animation.

#include "scores/summary_view.h"

#include <gtest/gtest.h>

#include "core/session.h"
#include "players/history.h"
#include "support/world.h"

namespace gm {
namespace {

// Builds a session as it stands when a game has just ended. The start values come first, so that
// they do not overwrite the fields set after them.
Session game_session(int level, int last_score) {
    Session s;
    s.set_start_values();
    s.set_player_names("Player One");
    s.game_level = static_cast<std::int16_t>(level);
    s.subject_caption = "Presidents 13 - 25";
    s.last_game_score = static_cast<std::int16_t>(last_score);
    return s;
}

// Gives eleven scores, the fewest for which a previous average exists beside the recent one.
std::vector<int> ten_85_then(int last) {
    std::vector<int> scores(10, 85);
    scores.push_back(last);
    return scores;
}

TEST(SummaryView, FirstGameHidesTheAverageAndShowsNoNotice) {
    const SummaryView v = build_summary_view(game_session(2, 90), {90});
    EXPECT_EQ(v.numbers.games_played, 1);
    EXPECT_EQ(v.highest_score.text, " 90");
    EXPECT_EQ(v.average_score.text, " 90");
    // The average is still computed for a single game, as its text above shows; this flag alone
    // tells the screen to hide it.
    EXPECT_FALSE(v.average_shown);
    EXPECT_FALSE(v.promotion);
    EXPECT_EQ(v.last_games_label, "Your last  1 Game");
    EXPECT_EQ(v.numbers.high_scores_line, "Your Highest Scores:   90   ");
}

TEST(SummaryView, FourGamesAverageToEvenAndListHighestFirst) {
    const SummaryView v = build_summary_view(game_session(3, 105), {90, 95, 100, 105});
    EXPECT_TRUE(v.average_shown);
    EXPECT_EQ(v.numbers.recent_average, 98);  // 97.5 to the even neighbour
    EXPECT_EQ(v.average_score.text, " 98");
    EXPECT_EQ(v.last_games_label, "Your last  4 Game");
    EXPECT_EQ(v.rank_for_label, "For Your Last  4 Games");
    EXPECT_EQ(v.numbers.high_scores_line, "Your Highest Scores:   105    100    95    90   ");
    EXPECT_EQ(v.player_score.text, " 105");
    EXPECT_EQ(v.highest_score.text, " 105");
    // The two ranks come from different numbers: this game's 105 falls in 100 to 109, rank 3,
    // while the average of 98 falls in 90 to 99, rank 2.
    EXPECT_EQ(v.this_game_rank.index, 3);
    EXPECT_EQ(v.this_game_rank.name, "Junior Historian");
    EXPECT_EQ(v.average_rank.index, 2);
    EXPECT_EQ(v.new_rank_name, "Advanced Learner");
    EXPECT_FALSE(v.promotion);  // fewer than eleven games: no previous average
    EXPECT_EQ(rank_announcement(v),
              "Rank for this game: Junior Historian. Rank for your last games: Advanced Learner.");
    // With one game the average is hidden, so the announcement leaves out its sentence too.
    EXPECT_EQ(rank_announcement(build_summary_view(game_session(3, 85), {85})),
              "Rank for this game: Learner.");
}

// Ten games of 85, then 150: the average moves from 85 (Learner) to 91.5, rounded 92
// (Advanced Learner), and the notice says so. With 86 instead the average stays at 85.
TEST(SummaryView, PromotionWhenTheAverageReachesAHigherRank) {
    Session s = game_session(1, 150);
    // The congratulation below uses the first name alone, which is why a two-part name is set
    // here.
    s.set_player_names("Ada Lovelace");
    const SummaryView up = build_summary_view(s, ten_85_then(150));
    EXPECT_EQ(up.numbers.previous_average, 85);
    EXPECT_EQ(up.numbers.recent_average, 92);
    EXPECT_EQ(up.old_rank_name, "Learner");
    EXPECT_EQ(up.new_rank_name, "Advanced Learner");
    // This game alone would rank at the top, but the notice goes by the averages and so names
    // Advanced Learner.
    EXPECT_EQ(up.this_game_rank.name, "Brainiax");
    ASSERT_TRUE(up.promotion);
    EXPECT_EQ(rank_announcement(up),
              "Rank for this game: Brainiax. Rank for your last games: Advanced Learner. "
              "Promoted from Learner to Advanced Learner!");
    EXPECT_EQ(
        up.promotion_lines,
        (std::array<std::string, 5>{
            "Congratulations, Ada!!!!", "You've been promoted...", "Your old rank was Learner.",
            "Your new rank is Advanced Learner.", "Keep up the good work!!!"}));
    EXPECT_EQ(up.last_games_label, "Your last  10 Game");

    const SummaryView same = build_summary_view(game_session(1, 86), ten_85_then(86));
    EXPECT_EQ(same.numbers.previous_average, 85);
    EXPECT_EQ(same.numbers.recent_average, 85);
    EXPECT_FALSE(same.promotion);
}

// Numbers below 1000 stand at 127; from 1000 on at the design position.
TEST(SummaryView, NumberPositionsAroundOneThousand) {
    struct Case {
        int value;
        int design;
        std::string text;
        int left;
    };
    // 999 and 1000 stand on either side of the limit. The design position differs by label, 120 or
    // 119, and is used from 1000 on; zero and negative numbers count as below 1000 and move to 127
    // whatever the design says.
    for (const Case& c :
         {Case{999, 120, " 999", 127}, Case{1000, 120, " 1000", 120}, Case{1000, 119, " 1000", 119},
          Case{0, 119, " 0", 127}, Case{-5, 120, "-5", 127}}) {
        const NumberLabel label = number_label(c.value, c.design);
        EXPECT_EQ(label.text, c.text) << c.value;
        EXPECT_EQ(label.left, c.left) << c.value;
    }
    // Three labels go through the same rule here. The average is the subtle one: 999.5 has to be
    // rounded before its position is chosen, or it would stand at 127.
    const SummaryView v = build_summary_view(game_session(4, 1000), {999, 1000});
    EXPECT_EQ(v.player_score.left, 120);
    EXPECT_EQ(v.highest_score.left, 119);
    EXPECT_EQ(v.average_score.left, 120);  // 999.5 rounds to 1000
}

TEST(SummaryView, CaptionsAfterAGameAndAfterTheIqTest) {
    const SummaryView game = build_summary_view(game_session(3, 80), {80});
    EXPECT_EQ(game.window_caption,
              " Gavelmoor           Level 3          Presidents 13 - 25         Review Screen");
    EXPECT_EQ(game.level_label, " LEVEL 3");
    EXPECT_TRUE(game.advance_shown);
    EXPECT_EQ(game.rank_line(2).caption, "  90   Master Learner");

    Session iq = game_session(-1, 95);
    iq.subject_caption = "All Presidents";
    const SummaryView test = build_summary_view(iq, {95});
    EXPECT_EQ(test.window_caption,
              " Gavelmoor        IQ Game           All Presidents         Review Screen");
    EXPECT_NE(test.window_caption.find("       IQ Game "), std::string::npos);
    EXPECT_EQ(test.level_label, " IQ Game");
    EXPECT_FALSE(test.advance_shown);
    // The level picks the scale: 95 is Master Historian on the IQ scale but would be Advanced
    // Learner on the game scale.
    EXPECT_EQ(test.this_game_rank.name, "Master Historian");
    // Lines 1-7 and 9-15 relabelled to the IQ scale; lines 0 and 8 keep theirs.
    EXPECT_EQ(test.rank_line(0).caption, "  0   Novice");
    EXPECT_EQ(test.rank_line(8).caption, " 0   Novice");
    EXPECT_EQ(test.rank_line(1).caption, " 20 Learner");
    EXPECT_EQ(test.rank_line(15).caption, "  98 Brainiax");

    // Level 7 is the last one, so there is no next level to offer; from level 6 there still is.
    EXPECT_FALSE(build_summary_view(game_session(7, 80), {80}).advance_shown);
    EXPECT_TRUE(build_summary_view(game_session(6, 80), {80}).advance_shown);
}

// Rank 0 blinks from the first tick; rank 3 first runs a gap up lines 0 to 2.
TEST(SummaryView, AnimationFirstTicksAtRanksZeroAndThree) {
    RankAnimation a(0, 3);
    // Captures the animation by reference, so each call sees the state after the latest tick. It
    // returns positions within the column, which lets both columns be compared with the same small
    // numbers.
    auto hidden = [&a](int first) {
        std::vector<int> lines;
        for (int i = first; i < first + 8; ++i)
            if (!a.line_visible(i)) lines.push_back(i - first);
        return lines;
    };
    const std::vector<int> blinked_off = {0};
    const std::vector<std::vector<int>> right = {{0}, {1}, {2}, {3}, {}, {3}};
    // Both columns move on the same tick but follow their own rank, so the middle one already
    // blinks while the right one is still running its gap.
    for (int t = 1; t <= 6; ++t) {
        a.tick();
        EXPECT_EQ(a.this_game_tick(), t);
        EXPECT_EQ(hidden(0), t % 2 == 1 ? std::vector<int>{} : blinked_off) << "middle, tick " << t;
        EXPECT_EQ(hidden(8), right[static_cast<std::size_t>(t - 1)]) << "right, tick " << t;
    }
}

// When the history record could not be written, the game still counts on the summary.
TEST(SummaryView, UnsavedGameIsAddedToTheScoresRead) {
    test::World h{ContentTables{}};
    const std::string path = history_path(h.folder.path());
    h.session.game_level = 2;
    h.session.subject_choice = 1;
    h.session.last_game_score = 77;
    h.session.last_game_saved = false;
    // A history that does not exist yet counts as an empty one, and the unsaved score becomes the
    // sole entry.
    EXPECT_EQ(summary_scores(h.ctx.session, h.ctx.score_history()),
              std::vector<int>{77});  // no history at all

    ASSERT_TRUE(append_history_record(path, h.clock, "Player One", 2, 1, 90).ok);
    // A record of another level must not mix in: 60 from level 3 is missing from the result. The
    // unsaved 77 goes last, in the place of the newest game, because the averages depend on the
    // order.
    ASSERT_TRUE(append_history_record(path, h.clock, "Player One", 3, 1, 60).ok);
    EXPECT_EQ(summary_scores(h.ctx.session, h.ctx.score_history()), (std::vector<int>{90, 77}));

    // Once the game is marked as saved, its score comes from the history alone. Adding the
    // session's score again would list 77 twice and shift the average.
    h.session.last_game_saved = true;
    ASSERT_TRUE(append_history_record(path, h.clock, "Player One", 2, 1, 77).ok);
    EXPECT_EQ(summary_scores(h.ctx.session, h.ctx.score_history()), (std::vector<int>{90, 77}));
}

// Times are seconds since midnight, so an end smaller than the start means that a day of 86400
// seconds has turned: from 86395 to 3 is 5 + 3 = 8. The wait is over at exactly ten seconds, on
// either side of midnight, and not yet at 9.9.
TEST(SummaryView, PromotionWaitCountsAcrossMidnight) {
    EXPECT_DOUBLE_EQ(seconds_elapsed(100.0, 104.5), 4.5);
    EXPECT_DOUBLE_EQ(seconds_elapsed(86395.0, 3.0), 8.0);
    EXPECT_FALSE(promotion_wait_over(86395.0, 86399.0));
    EXPECT_FALSE(promotion_wait_over(86395.0, 4.0));
    EXPECT_TRUE(promotion_wait_over(86395.0, 5.0));
    EXPECT_TRUE(promotion_wait_over(36000.0, 36010.0));
    EXPECT_FALSE(promotion_wait_over(36000.0, 36009.9));
}

}  // namespace
}  // namespace gm
