#pragma once
// The rules of the six-president board (screen pres_tz, levels 4, 5 and 7): one round from
// the deal to the review, and the end of the game. The screen forwards clicks and the ticks
// of its two 200 ms timers here and renders view() after every event.
//
// The game-span values (running total, era progress, tick counters) live in the screen
// flow's per-screen state, so they survive the close and reopen between rounds; the rules
// object itself is made afresh for every round and deals it in setup().

#include <array>
#include <string>

#include "boards/shared/board_pair.h"
#include "boards/shared/pair_scoring.h"
#include "boards/shared/tick_counter.h"
#include "boards/six/six_deal.h"
#include "boards/six/six_view.h"

namespace gm {
struct Context;
}

namespace gm::six {

// Kept across the rounds of a game (the screen's own variables).
struct SixGameState {
    DealState deal;
    board::ScoreBook scores;  // round_score and bonus_clock_on are reset every round
    int average_score = 0;
    int pick_count = 0;
    int last_name_button = 0;
    board::TickCounter pair_clear;
    board::TickCounter delay;
    int banner_ticks = 0;

    // The Level and Subject menus abandon the game: its scores go.
    void clear_counters() {
        scores.round_score = 0;
        scores.total_game_score = 0;
    }
};

// What the screen does after play_again_command.
enum class AfterPlayAgain { nothing, next_round, end_of_game };

class SixBoard {
public:
    explicit SixBoard(Context& ctx);

    // Deals the round (the screen's load handler).
    void setup();
    void click_card(int index);
    void click_name(int button);
    void timer1_tick();
    void timer2_tick();
    void click_continue();
    void click_essay(int button);
    void click_go_back();
    // Next round (nothing written) or end of game (score recorded, game values reset). The
    // screen then closes itself and opens the next round or the score summary.
    AfterPlayAgain click_play_again();

    const SixView& view() const { return view_; }
    const Pairs& pairs() const { return pairs_; }
    const SixGameState& game() const { return game_; }
    int level() const { return level_; }
    int time_bonus() const { return time_bonus_; }
    int pairs_done() const { return pairs_done_; }
    int pairs_cleared() const { return pairs_cleared_; }
    int wrong_tries() const { return wrong_tries_; }
    int zany_president() const { return view_.bonus.zany_president(); }
    // Card index (0..11) of the two cards of pair k (0..5).
    int picture_card_of(int pair) const {
        return pairs_[static_cast<std::size_t>(pair)].picture_slot - 1;
    }
    int clue_card_of(int pair) const {
        return pairs_[static_cast<std::size_t>(pair)].clue_slot - 1;
    }

private:
    // Set-up pieces.
    void reset_controls();
    void show_status_bar();
    void deal_presidents();
    void prepare_bonus_question();
    void deal_cards(int pair);

    // Play.
    void answer_bonus(int index);
    void restrict_to_other_kind(int index);
    void remove_named_pair();
    void clear_evaluated_pairs();
    void pick(int index);
    void match(int index);
    void show_name_buttons(int index);
    void score_completed_pair();
    void score_wrong_attempt();
    void show_scores();
    void set_all_clickable(bool clickable);
    void remove_card(int index);

    // Timers and the end of the round.
    bool play_tick();
    void finish_round();
    void show_bonus_question();
    void build_review();

    int count_standing() const;
    int count_blue() const;
    bool name_buttons_showing() const;
    const board::Card& card(int index) const {
        return view_.cards[static_cast<std::size_t>(index)];
    }
    board::Card& card(int index) { return view_.cards[static_cast<std::size_t>(index)]; }

    Context& ctx_;
    SixGameState& game_;
    SixView view_;
    Pairs pairs_{};
    int level_ = 4;
    int rounds_per_game_ = 7;

    // Round values.
    int time_bonus_ = 0;
    float round_start_time_ = 0;
    int pairs_done_ = 0;
    int pairs_cleared_ = 0;
    int wrong_tries_ = 0;
    int first_pick_index_ = 0;
    std::string first_pick_key_;
    int first_pick_president_ = 0;
    int pick_president_ = 0;
    int name_card_index_ = 0;
    int name_button_group_ = 1;
    std::array<int, kPairs> review_paragraph_{};
    std::array<int, kPairs> review_sentence_{};
};

// The game-span state of the board in the context's screen flow.
SixGameState& six_game_state(Context& ctx);

}  // namespace gm::six
