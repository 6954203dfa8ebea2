#pragma once
// What makes a board the board it is, for the one round engine that plays both: how many
// pairs it deals, the width of a picked frame, how pairs score, the levels it plays with
// their cards and time bonus, the rounds of a game, where its card slots lie, and the few
// steps the two boards take differently. Each board folder declares one description, its
// "All Presidents" era deal and its round review; everything else is the engine's.

#include <array>
#include <span>

#include "boards/shared/board_game.h"
#include "boards/shared/board_view.h"
#include "boards/shared/frame_state.h"
#include "boards/shared/time_bonus.h"

namespace gm {
class ContentTables;
class Random;
}  // namespace gm

namespace gm::board {

class RoundEngine;

// The cards one level deals for each president, its instruction and its time bonus.
struct LevelDeal {
    int level = 1;
    bool pictures = true;          // the first card of a pair is a picture card
    bool name_on_picture = false;  // the name stands above the picture
    bool names_on_second = false;  // the second card shows the name (the review: clue 1 or 2)
    bool two_clues = false;        // two clues, then the president is named with a button
    const char* instruction = "";
    TimeBonusRule bonus;
};

// Where the parts of a card lie, relative to the frame of its slot.
struct SlotGeometry {
    Rect (*frame_of_slot)(int slot) = nullptr;  // slot from 1
    double border_inset = 0;
    double border_width = 0;
    double border_height = 0;
    double text_left = 0;
    double text_top = 0;
    double text_width = 0;
    double text_height = 0;
    double picture_left = 0;
    double picture_top = 0;
    // A clue card's text moves right and narrows so the words clear the panel's edge.
    double clue_shift = 0;
    double clue_narrowing = 0;
    double card_points = 12;
    // The name buttons over the second card of a pair: left inset, and tops measured up
    // from the frame's bottom edge.
    double name_button_left = 0;
    std::array<double, 3> name_button_bottoms{100, 70, 40};
};

// Numbers only the board screen reads: window, buttons, status bar, essay views, reward.
struct ScreenLook {
    int client_width = 780;
    int client_height = 515;
    int status_bar_top = 488;
    std::array<int, 6> status_widths{84, 136, 178, 136, 96, 134};
    int play_again_width = 100;
    int name_button_width = 160;
    int essay_button_width = 60;
    int button_height = 25;
    // The reward text grows centred over the window just above the status bar (false), or
    // from `reward_top` centred in the area right of `reward_area_left` (true).
    bool reward_beside_answers = false;
    int reward_area_left = 0;
    double reward_top = 0;
    // The whole essay's frame is drawn sunken (true) or as a plain box.
    bool sunken_essay_frame = false;
    // Essay boxes the review uses (names fact_list_rich_<j>).
    int essay_boxes = 3;
    // The window behind the review is filled with the view's background.
    bool review_background = false;
};

// The "All Presidents" deal of a board: fills the presidents of `pairs` for round
// `round_number` of `rounds_per_game`, marks them in `used`, and sets progress.last_round
// on the game's last round.
using EraDeal = void (*)(EraProgress& deal, UsedFlags& used, const ContentTables& content,
                         Random& random, std::span<BoardPair> pairs, int round_number,
                         int rounds_per_game);

// The round review of a board: built when the round's bonus question is done, and the
// essays it opens and closes.
struct Review {
    void (*build)(RoundEngine& engine, bool after_last_round) = nullptr;
    void (*open_essay)(RoundEngine& engine, int button) = nullptr;
    void (*close_essay)(RoundEngine& engine) = nullptr;
    // Called when the game's last round shows "Game Over" instead of the review.
    void (*before_game_over)(RoundEngine& engine) = nullptr;
};

struct BoardDescription {
    const char* screen_name = "";
    int pairs = 3;
    int cards = 6;  // card slots of the board (two per pair)
    PickStyle pick{11};
    PairScoring scoring{3, 33};
    std::array<int, 4> rounds_per_game{14, 4, 4, 6};  // by subject: all, eras 1..3
    std::span<const LevelDeal> levels;
    SlotGeometry geometry;
    // How far the bonus question's ring sits above an answer card's border.
    double circle_top_offset = 40;
    Banner hundred_percent{false, 50, 190};
    Banner game_over{false, 130, 150};
    double play_again_left = 324;
    double play_again_top = 12;
    double play_again_top_two_clues = 12;

    // Steps the boards take differently.
    bool instruction_first_round_only = false;  // the instruction shows in round 1 only
    bool panel_behind_every_card = false;       // picture cards also have their white panel
    bool frame_line_shown_on_click = false;     // a click shows the frame's line before anything
    bool beep_on_wrong_name = false;            // a wrong name also sounds the system beep
    bool used_cleared_on_last_round = false;    // the last round's deal clears the used flags
    bool review_caption_on_continue = false;    // Continue appends "Review Screen" to the caption
    // Matched cards take the width and height of the picture card's text.
    bool matched_texts_sized_as_picture = false;
    // The texts of a named pair: opaque or transparent, and any resizing.
    void (*style_named_pair)(Card& first, Card& second) = nullptr;

    EraDeal era_deal = nullptr;
    Review review;
    ScreenLook look;

    const LevelDeal& level(int game_level) const;
    int rounds_for_subject(int subject_choice) const;
};

}  // namespace gm::board
