#include "core/numbers.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace gm {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {
        {86.5, 86}, {87.5, 88}, {97.5, 98}, {2.5, 2},   {-0.5, 0}, {-1.5, -2},
        {82.5, 82}, {83.5, 84}, {91.5, 92}, {85.1, 85}, {0.49, 0}, {-2.6, -3},
    };
    for (auto [x, want] : cases) EXPECT_EQ(round_half_even(x), want) << x;
}

TEST(RoundHalfEven, SaturatesToSixteenBits) {
    EXPECT_EQ(round_half_even(1e9), 32767);
    EXPECT_EQ(round_half_even(-1e9), -32768);
}

TEST(RandomPick, MapsDrawsOntoOneToN) {
    test::ScriptedRandom r({0.0, 0.1999, 0.2, 0.99999, 0.5});
    EXPECT_EQ(random_pick(r, 5), 1);
    EXPECT_EQ(random_pick(r, 5), 1);
    EXPECT_EQ(random_pick(r, 5), 2);
    EXPECT_EQ(random_pick(r, 5), 5);
    EXPECT_EQ(random_pick(r, 41), 21);
}

TEST(RandomPick, StaysInRangeForEdgeDraws) {
    test::ScriptedRandom r({1.0, 0.0});
    EXPECT_EQ(random_pick(r, 6), 6);  // a generator that misbehaves and returns 1.0
    EXPECT_EQ(random_pick(r, 0), 1);  // a draw from nothing does not index out of range
}

TEST(RandomPick, ScriptHelperGivesTheWantedPick) {
    test::ScriptedRandom r;
    for (int n : {2, 3, 6, 12, 41})
        for (int k = 1; k <= n; ++k) {
            r.push_pick(k, n);
            EXPECT_EQ(random_pick(r, n), k);
        }
}

}  // namespace
}  // namespace gm
