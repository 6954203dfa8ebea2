#pragma once
// The variables of a board that live for the whole run: a game's running total and
// average, its progress through the eras, and the screen's tick counters. The program owns
// one of these per board and hands it to every opening of the board's screen, so they carry
// over from one round (one opening) to the next. The round's own values start afresh with
// every opening (RoundValues).

#include <array>
#include <string>
#include <vector>

#include "boards/shared/board_pair.h"
#include "boards/shared/pair_scoring.h"
#include "boards/shared/tick_counter.h"
#include "core/missed_presidents.h"
#include "core/president_tally.h"

namespace gm::board {

// Members of an era the position flags can hold.
inline constexpr int kEraPositions = 30;

// Where the "All Presidents" deal stands between rounds.
struct EraProgress {
    int current_era = 1;
    int previous_era = 1;
    std::array<bool, kEraPositions + 1> era_position_used{};  // positions 1..30
    DealProgress progress;                                    // pool_drawn_count, last_round

    // The start of a new game.
    void reset() {
        current_era = 1;
        previous_era = 1;
        era_position_used.fill(false);
        progress = {};
    }
};

struct BoardGame {
    ScoreBook scores;  // round_score and bonus_clock_on are set again every round
    int average_score = 0;
    EraProgress deal;
    int pick_count = 0;
    int last_name_button = 0;
    TickCounter pair_clear;
    TickCounter delay;
    int banner_ticks = 0;
    // Who the player got wrong in this game: both presidents of a wrong pair, the president
    // whose name was missed, the president a bonus question asked about. Emptied when the
    // next game starts, so the score summary still has it after the game ends.
    MissedPresidents missed;
    // Every answer of this game about each president: a matched pair and a right name or
    // bonus answer count as right, each president of a wrong pair, a wrong name and a wrong
    // bonus answer as wrong. Written to the presidents file when the game ends; emptied when
    // the next game starts.
    PresidentTally tally;

    // The Level and Subject menus abandon the game: its round score and total go.
    void clear_counters() {
        scores.round_score = 0;
        scores.total_game_score = 0;
    }
};

// Where a round stands. Captions only show it: the engine decides by this.
enum class RoundPhase {
    play,    // pairs are being matched, up to the pause after the last one
    bonus,   // the round is finished: the 100 % banner, then the bonus question and its answer
    review,  // the review is built ("Game Over" first after the game's last round)
};

// The values of one round, set by its set-up.
struct RoundValues {
    std::array<BoardPair, 6> pairs{};
    std::vector<int> slot_order;
    RoundPhase phase = RoundPhase::play;
    // The round is the game's last: its button leads to the score summary.
    bool last_of_game = false;
    int pairs_done = 0;
    int pairs_cleared = 0;
    int wrong_tries = 0;
    int time_bonus = 0;
    float round_start_time = 0;
    int zany_president = 0;
    int zany_number = 1;

    // The attempt in progress.
    std::string first_pick_key;
    int first_pick_index = 0;
    int first_pick_president = 0;
    int pick_president = 0;
    int name_card_index = 0;
    int name_button_group = 1;  // 1: the names of pairs 1..3; 2: of pairs 4..6

    // Where the review's essay excerpts begin, per pair.
    std::array<int, 6> excerpt_paragraph{};
    std::array<int, 6> excerpt_sentence{};
};

}  // namespace gm::board
