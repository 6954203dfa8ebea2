// A scripted player finishes a game on each board and an IQ test; the presidents file then
// holds one line per president met with the answers the player gave about him: a matched
// pair, a right name and a right bonus answer are right, each president of a wrong pair, a
// wrong name and a wrong bonus answer are wrong.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "boards/shared/round_engine.h"
#include "core/history_path.h"
#include "iqtest/iq_rules.h"
#include "players/presidents_file.h"
#include "support/board_harness.h"
#include "support/world.h"

namespace gm {
namespace {

// Right and wrong answers per president.
using Tally = std::map<int, std::pair<int, int>>;

int president_of_pair(const board::RoundEngine& b, int k) {
    return b.round().pairs[static_cast<std::size_t>(k)].president;
}

// The lines of the presidents file beside the world's history, as a tally per meeting.
std::map<std::string, Tally> lines_by_meeting(const test::World& w, const std::string& name) {
    std::map<std::string, Tally> out;
    read_president_records(presidents_path(w.ctx.score_history()), [&](const MeetingFields& f) {
        EXPECT_EQ(f.name, name);
        EXPECT_EQ(f.date, "04-12-2000");
        auto& counts = out[meeting_text(f.meeting)][f.president];
        EXPECT_EQ(counts, (std::pair<int, int>{0, 0})) << "president " << f.president << " twice";
        counts = {f.right, f.wrong};
    });
    return out;
}

// Plays the round on the board to its review: `wrong_pairs` wrong pairs first, then every
// pair, the bonus answered as asked; notes every answer in `expected`.
void play_round(test::BoardHarness& h, Tally& expected, int wrong_pairs, bool right_bonus) {
    board::RoundEngine& b = h.board();
    for (int k = 0; k < wrong_pairs; ++k) {
        ++expected[president_of_pair(b, k)].second;
        ++expected[president_of_pair(b, (k + 1) % h.pairs())].second;
    }
    for (int k = 0; k < h.pairs(); ++k) ++expected[president_of_pair(b, k)].first;
    h.play_to_review(wrong_pairs, right_bonus);
    const int asked = b.round().zany_president;
    (right_bonus ? expected[asked].first : expected[asked].second)++;
}

TEST(GameMeetings, AThreeBoardGameWritesEveryPresidentItDealt) {
    test::BoardHarness h(test::three_setup());
    h.start(1, 1);
    Tally expected;
    play_round(h, expected, 1, false);
    for (int guard = 0; guard < 20; ++guard) {
        if (h.board().view().play_again.caption == board::kShowScoresSummary) break;
        ASSERT_EQ(h.board().click_play_again(), board::PlayAgain::next_round);
        h.open();
        play_round(h, expected, guard % 2, guard % 3 != 0);
    }
    EXPECT_TRUE(lines_by_meeting(h, "Player One").empty()) << "nothing before the game's end";
    ASSERT_EQ(h.board().click_play_again(), board::PlayAgain::end_of_game);

    const auto lines = lines_by_meeting(h, "Player One");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.begin()->first, "level 1");
    EXPECT_EQ(lines.begin()->second, expected);
}

TEST(GameMeetings, AWrongNameOnTheSixBoardIsWrongForThePairsPresidentOnly) {
    test::BoardHarness h(test::six_setup(7, 1));
    h.start(7, 1);
    board::RoundEngine& b = h.board();
    b.timer2_tick();
    const int named = president_of_pair(b, 0);
    b.click_card(test::picture_card_of(b, 0));
    b.click_card(test::clue_card_of(b, 0));
    const int right = h.right_name_button(0);
    ASSERT_GE(right, 0);
    b.click_name((right + 1) % 3);
    b.click_name(right);
    EXPECT_EQ(b.game().tally.rights(named), 1);
    EXPECT_EQ(b.game().tally.wrongs(named), 1);
    for (int k = 1; k < h.pairs(); ++k) {
        const int p = president_of_pair(b, k);
        EXPECT_EQ(b.game().tally.wrongs(p), 0);
    }
}

TEST(GameMeetings, AnIqTestWritesItsAnswers) {
    test::World h(test::content_tables(test::record_content([](int) { return 2; })));
    h.session.game_level = kIqTestLevel;
    h.session.subject_choice = 2;
    test::write_essays(h.folder.path(), test::record_essay);
    IqTestState state;
    Tally expected;
    for (int q = 1; q <= kIqQuestionCount; ++q) {
        IqTest t(h.session, state, h.tables, h.ctx.services(), h.ctx.files());
        t.setup();
        const int p = t.answer_clue().president;
        ASSERT_NE(p, 0);
        if (q % 3 == 0) {
            t.answer(h.tables.president_name(p == 13 ? 14 : 13));
            ++expected[p].second;
        } else {
            t.answer(h.tables.president_name(p));
            ++expected[p].first;
        }
        t.click_continue();
    }
    const auto lines = lines_by_meeting(h, "Player One");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.begin()->first, "IQ test");
    EXPECT_EQ(lines.begin()->second, expected);
}

}  // namespace
}  // namespace gm
