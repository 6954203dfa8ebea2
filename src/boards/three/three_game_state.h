#pragma once
// The variables of the three-president board. They live for the whole run in the screen
// flow's per-screen state, so a game's running total, its deal and the tick counters carry
// over from one round (one opening of the screen) to the next. The controls, on the other
// hand, start from their design on every opening (ThreeBoard).

#include <array>
#include <string>

#include "boards/shared/board_pair.h"
#include "boards/shared/pair_scoring.h"
#include "boards/shared/tick_counter.h"

namespace gm::three {

inline constexpr int kPairs = 3;
inline constexpr int kSlots = 6;
inline constexpr int kEraPositions = 30;

struct ThreeGameState {
    // Game span.
    board::ScoreBook scores;  // round_score, total_game_score, bonus_clock_on
    int average_score = 0;
    int current_era = 1;
    int previous_era = 1;
    std::array<bool, kEraPositions + 1> era_position_used{};  // positions 1..30
    board::DealProgress deal;                                 // pool_drawn_count, last_round
    int pick_count = 0;
    board::TickCounter pair_clear_ticks;
    board::TickCounter delay_ticks;
    int banner_ticks = 0;
    int time_bonus = 0;

    // Round values, set by every set-up.
    std::array<board::BoardPair, kPairs> pairs{};
    std::vector<int> slot_order;
    int pairs_done = 0;
    int pairs_cleared = 0;
    int wrong_tries = 0;
    float round_start_time = 0;
    int zany_president = 0;
    int zany_number = 1;

    // The attempt in progress.
    std::string first_pick_key;
    int first_pick_index = 0;
    int first_pick_president = 0;
    int pick_president = 0;
    int name_card_index = 0;
    int last_name_button = 0;

    // The Level and Subject menus abandon the game: its round score and total go.
    void clear_counters() {
        scores.round_score = 0;
        scores.total_game_score = 0;
    }
};

}  // namespace gm::three
