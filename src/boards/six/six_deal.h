#pragma once
// The "All Presidents" deal of the six-president board, and the game-span values of its
// deals.
//
// The presidents are dealt era by era, each member of an era once in random order. A round
// that uses an era up is completed from the next era; the round that uses up the last era
// is completed from the presidents of the earlier eras and is the game's last. (A single
// subject is dealt by the boards' shared subject deal.)
//
// Every "draw again until" loop is bounded: when the draws keep missing, the deal scans for
// a valid value, and when none is left it accepts a repeat, so a deal always ends.

#include <array>

#include "boards/shared/board_pair.h"

namespace gm {
class ContentTables;
class Random;
}  // namespace gm

namespace gm::six {

inline constexpr int kPairs = 6;
inline constexpr int kSlots = 12;
inline constexpr int kEraPositions = 30;  // members of an era the position flags can hold

// Game-span values of the deal, kept across the rounds of a game.
struct DealState {
    int current_era = 1;
    std::array<bool, kEraPositions + 1> era_position_used{};  // positions 1..30
    board::DealProgress progress;                             // pool_drawn_count and last_round

    // The start of a new game.
    void reset();
    void clear_positions() { era_position_used.fill(false); }
};

using Pairs = std::array<board::BoardPair, kPairs>;

// Deals the presidents of the six pairs from the current era (see above); marks `used` for
// everyone it deals and sets last_round when the last era is used up.
void deal_all_presidents(DealState& state, board::UsedFlags& used, const ContentTables& content,
                         Random& random, Pairs& pairs);

}  // namespace gm::six
