#pragma once
// The rules of a round on the three-president board (levels 1, 2, 3 and 6), apart from any
// widget. The screen forwards its events (set-up, card and button clicks, the ticks of its
// two 200 ms timers) and after each one renders the controls held here. A test drives the
// same object with fake services.
//
// The game's variables live in ThreeGameState (kept by the screen flow across rounds); the
// controls below start from the design on every opening of the screen.

#include <array>
#include <string>

#include "boards/shared/bonus_question.h"
#include "boards/shared/card.h"
#include "boards/shared/essay_view.h"
#include "boards/shared/status_bar.h"
#include "boards/three/three_game_state.h"
#include "boards/three/three_levels.h"

namespace gm {
struct Context;
}

namespace gm::three {

using board::Button;
using board::Label;

struct EssayBox {
    bool visible = false;
    board::Rect rect;
    board::Rgb background = board::colors::white;
    int right_margin = 0;
    board::EssayView view;
};

struct Banner {
    bool visible = false;
    double left = 0;
    double top = 0;
};

// What pressing play_again_command asks of the screen.
enum class PlayAgain {
    nothing,
    next_round,   // close (reloading) and open this screen again
    end_of_game,  // the record is written; close (reloading) and open the score summary
};

inline constexpr const char* kScreenName = "pres_ez";
inline constexpr const char* kShowScoresSummary = "Show Scores Summary";
inline constexpr const char* kContinue = "Continue";
inline constexpr const char* kNowClick = "Now click on correct choice.";
inline constexpr const char* kOops = "Oops! Wrong answer! Try again.";
inline constexpr const char* kHundredPercent = "100 Percent Correct!!!";
inline constexpr const char* kGameOver = "Game Over";
inline constexpr int kCardCount = 12;  // capsule_title 0..11; cards 0..6 have every part

class ThreeBoard {
public:
    explicit ThreeBoard(Context& ctx);

    // Events.
    void setup();
    void click_card(int i);  // text or picture of card i (0..6)
    void click_name(int j);  // name button j (0..2), level 6
    void timer1_tick();
    void timer2_tick();
    void click_continue();  // CONTINUE_COMMAND after the bonus answer
    PlayAgain click_play_again();
    void click_essay(int j);  // Essay button j (0..2), level 6 review
    void click_go_back();

    // The game's variables.
    ThreeGameState& game() { return game_; }
    const ThreeGameState& game() const { return game_; }
    const LevelRules& level() const { return *level_; }
    int rounds() const { return rounds_per_game_; }

    // The controls, as the screen renders them.
    std::array<board::Card, kCardCount> cards{};
    std::string window_caption;
    Label instruction;
    board::StatusBar status;
    Button play_again;
    std::array<Button, 3> name_buttons{};
    std::array<Button, 3> essay_buttons{};
    Button go_back;
    std::array<EssayBox, 3> essay_boxes{};
    bool essay_frame_visible = false;  // fact_list_background
    board::Rect essay_frame_rect;
    Banner hundred_percent;
    Banner game_over;
    board::BonusQuestion bonus{40};
    bool review_shown = false;

private:
    // Set-up.
    void place_slots();
    void deal_presidents();
    void deal_cards(int k);
    void make_clue_card(board::Card& card, const std::string& text);
    // Play.
    void pick(int i);
    void right_pair(int i);
    void right_pair_level6(int i);
    void wrong_pair(int i);
    void score_pair();
    void answer_bonus(int i);
    void restrict_to_other_kind(int i);
    void remove_named_pair();
    void clear_evaluated_pair();
    int count_blue() const;
    int count_standing() const;
    bool name_buttons_showing() const;
    bool round_complete() const;
    // Timers.
    bool named_pair_pause();
    bool end_of_round();
    void pair_clearing();
    void show_bonus_question();
    // Review.
    void build_review(bool after_last_round);
    void column_review(bool after_last_round);
    void row_review();
    board::Card& card(int i) { return cards[static_cast<std::size_t>(i)]; }
    int president_on(int card_index) const;

    Context& ctx_;
    ThreeGameState& game_;
    const LevelRules* level_;
    int rounds_per_game_ = 14;
};

}  // namespace gm::three
