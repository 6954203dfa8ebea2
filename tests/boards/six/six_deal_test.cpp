// The deal of the six-president board: whole games per subject, an era used up in the middle
// of a round, and draws that must end whatever the random numbers do.

#include "boards/six/six_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/session.h"
#include "boards/six/six_fixture.h"
#include "support/fakes.h"

namespace gm::six {
namespace {

using Round = std::vector<int>;

// Deals whole games the way the set-up does: a new game at round 1, the used flags and the
// pool cleared after the deal of the last round. Stops at the round marked last.
std::vector<Round> deal_game(int subject, Random& random, int max_rounds = 20) {
    const ContentTables content = test::six_fixture_content();
    Session session;
    session.subject_choice = static_cast<std::int16_t>(subject);
    DealState state;
    state.reset();
    session.clear_president_used();
    std::vector<Round> rounds;
    while (static_cast<int>(rounds.size()) < max_rounds) {
        const Presidents dealt = subject == 0 ? deal_all_presidents(state, session, content, random)
                                              : deal_subject(state, session, content, random);
        rounds.emplace_back(dealt.begin(), dealt.end());
        if (state.last_round) break;
    }
    return rounds;
}

std::set<int> range(int from, int to) {
    std::set<int> s;
    for (int p = from; p <= to; ++p) s.insert(p);
    return s;
}

std::set<int> joined(const std::vector<Round>& rounds, int first, int last, int pairs = kPairs) {
    std::set<int> s;
    for (int r = first; r <= last; ++r)
        for (int k = 0; k < pairs; ++k)
            s.insert(rounds[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k)]);
    return s;
}

void expect_distinct_rounds(const std::vector<Round>& rounds) {
    for (const Round& r : rounds) EXPECT_EQ(std::set<int>(r.begin(), r.end()).size(), r.size());
}

TEST(SixDeal, AllPresidentsDealsTheErasInTurnAndEndsWithRoundSeven) {
    for (int seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        test::CountingRandom random;
        random.seed(seed);
        const auto rounds = deal_game(0, random);
        ASSERT_EQ(rounds.size(), 7u);
        expect_distinct_rounds(rounds);
        EXPECT_EQ(joined(rounds, 1, 2), range(1, 12));
        EXPECT_EQ(joined(rounds, 3, 4), range(13, 24));
        std::set<int> era3 = joined(rounds, 5, 6);
        const std::set<int> last_five = joined(rounds, 7, 7, 5);
        era3.insert(last_five.begin(), last_five.end());
        EXPECT_EQ(era3, range(25, 41));
        const int sixth = rounds[6][5];
        EXPECT_GE(sixth, 1);
        EXPECT_LE(sixth, 24);
    }
}

TEST(SixDeal, EraSubjectsDealTheirTwelveWithoutRepeatInTwoRounds) {
    for (int subject : {1, 2}) {
        for (int seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(subject * 100 + seed);
            test::CountingRandom random;
            random.seed(seed);
            const auto rounds = deal_game(subject, random);
            ASSERT_EQ(rounds.size(), 2u);
            EXPECT_EQ(joined(rounds, 1, 2), subject == 1 ? range(1, 12) : range(13, 24));
        }
    }
}

TEST(SixDeal, SubjectThreeRepeatsOneEarlierPresidentInItsThirdAndLastRound) {
    for (int seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        test::CountingRandom random;
        random.seed(seed);
        const auto rounds = deal_game(3, random);
        ASSERT_EQ(rounds.size(), 3u);
        expect_distinct_rounds(rounds);
        const std::set<int> first_two = joined(rounds, 1, 2);
        EXPECT_EQ(first_two.size(), 12u);
        const std::set<int> last_five = joined(rounds, 3, 3, 5);
        std::set<int> all = first_two;
        all.insert(last_five.begin(), last_five.end());
        EXPECT_EQ(all, range(25, 41));  // the last five are the five not dealt before
        EXPECT_TRUE(first_two.count(rounds[2][5])) << "pair 6 repeats a president of rounds 1-2";
    }
}

TEST(SixDeal, AnEraUsedUpInTheMiddleOfARoundIsCompletedFromTheNextEra) {
    const ContentTables content = test::six_fixture_content();
    Session session;
    DealState state;
    state.reset();
    for (int pos = 1; pos <= 9; ++pos)
        state.era_position_used[static_cast<std::size_t>(pos)] = true;
    state.pool_drawn_count = 9;
    test::ScriptedRandom random;
    // Era 1: positions 11, 12, 10 (a used one drawn in between); era 2: positions 4, 1, 7.
    for (int pos : {11, 3, 12, 10}) random.push_pick(pos, 12);
    for (int pos : {4, 1, 7}) random.push_pick(pos, 12);
    const Presidents dealt = deal_all_presidents(state, session, content, random);
    EXPECT_EQ(dealt, (Presidents{11, 12, 10, 16, 13, 19}));
    EXPECT_EQ(state.current_era, 2);
    EXPECT_EQ(state.pool_drawn_count, 3);
    EXPECT_FALSE(state.last_round);
    for (int pos = 1; pos <= 12; ++pos)
        EXPECT_EQ(state.era_position_used[static_cast<std::size_t>(pos)],
                  pos == 1 || pos == 4 || pos == 7)
            << pos;
    for (int p : dealt) EXPECT_EQ(session.president_used[static_cast<std::size_t>(p)], 1) << p;
}

TEST(SixDeal, DrawsEndAndStayValidWhenTheRandomNumbersNeverChange) {
    // A generator stuck on one value would make every "draw again" loop endless.
    for (int subject : {0, 1, 3}) {
        SCOPED_TRACE(subject);
        test::ScriptedRandom stuck;
        const auto rounds = deal_game(subject, stuck);
        expect_distinct_rounds(rounds);
        EXPECT_EQ(rounds.size(), subject == 0 ? 7u : subject == 3 ? 3u : 2u);
    }
    test::ScriptedRandom stuck;
    SlotOrder order = draw_slot_order(stuck);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (SlotOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(SixDeal, TwoDifferentCluesAreDrawnTogetherAndNeverHangOnAShortRecord) {
    test::ScriptedRandom random;
    random.push_pick(2, 4);  // the plain draw
    for (int c : {3, 3, 1, 4}) random.push_pick(c, 4);
    const ClueDraw d = draw_clues(random, 4, true);
    EXPECT_EQ(d.clue, 1);
    EXPECT_EQ(d.second, 4);

    test::ScriptedRandom stuck;
    const ClueDraw two = draw_clues(stuck, 2, true);
    EXPECT_NE(two.clue, two.second);
    const ClueDraw one = draw_clues(stuck, 1, true);  // content with a single clue line
    EXPECT_EQ(one.clue, 1);
    EXPECT_EQ(one.second, 1);

    test::ScriptedRandom single;
    single.push_pick(3, 4);
    const ClueDraw plain = draw_clues(single, 4, false);
    EXPECT_EQ(plain.clue, 3);
    EXPECT_EQ(plain.second, 0);
}

}  // namespace
}  // namespace gm::six
