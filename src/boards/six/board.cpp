// The six-president board, declared in one place: what the round engine needs to know of
// it, in pixels of the window's client area. Its review's own numbers are in layout.h.
#include "boards/six/board.h"

#include "boards/six/era_deal.h"
#include "boards/six/layout.h"
#include "core/screen_flow.h"

namespace gm::six {

namespace {

constexpr const char* kClueToPicture =
    "Match the clue to the picture using the mouse or the keyboard.";
constexpr const char* kClueToClue = "Match the pair of clues that describe each object.";

constexpr board::LevelDeal kLevels[] = {
    {.level = 4,
     .puzzle_kind = 1,
     .menu_caption = "Level 4 - Match 6 pictures with names to clues",
     .name_on_picture = true,
     .instruction = kClueToPicture,
     .bonus = {45, 1}},
    {.level = 5,
     .puzzle_kind = 2,
     .menu_caption = "Level 5 - Match 6 pictures to clues",
     .instruction = kClueToPicture,
     .bonus = {45, 1}},
    {.level = 7,
     .puzzle_kind = 5,
     .menu_caption = "Level 7- Match 6 clues to 6 different clues, then select name",
     .pictures = false,
     .two_clues = true,
     .instruction = kClueToClue,
     .bonus = {90, 0.33}},
};

// A named pair shows its name on white: the first card's text 131 x 22, the second's 131
// wide at its own height, both 4 pixels in from their panels.
void style_named_pair(board::Card& first, board::Card& second) {
    for (board::Card* c : {&first, &second}) {
        c->text_visible = true;
        c->text_opaque = true;
        c->text_rect.left = c->panel_rect.left + 4;
        c->text_rect.width = 131;
    }
    first.text_rect.height = 22;
}

constexpr board::BoardDescription kBoard{
    .screen_name = screens::six_board,
    .pairs = kPairs,
    .cards = kSlots,
    // Six pairs of 16; the sixth of a faultless round adds 20 plus the time bonus.
    .pick = {8},
    .scoring = {kPairs, 16},
    .levels = kLevels,
    .geometry = {.frame_of_slot = frame_rect_of_slot,
                 .border_inset = 4,
                 .border_width = 147,
                 .border_height = 132,
                 .text_left = 8,
                 .text_top = 8,
                 .text_width = slot::kTextWidth,
                 .text_height = 124,
                 .picture_left = 35,
                 .picture_top = 28,
                 .clue_shift = 2,
                 .clue_narrowing = slot::kClueNarrower,
                 .card_points = 10,
                 .name_button_left = 8},
    // The bonus question's red circle sits 32 pixels above the answer card's border.
    .circle_top_offset = 32,
    .hundred_percent = {false, 50, 190},
    .game_over = {false, 130, 150},
    .play_again_left = 324,
    .play_again_top = 12,
    .play_again_top_two_clues = 12,
    .panel_behind_every_card = true,
    .used_cleared_on_last_round = true,
    .matched_texts_sized_as_picture = true,
    .style_named_pair = style_named_pair,
    .era_deal = era_deal,
    .review = {build_review, open_essay, close_essay, nullptr},
    .look = {.menu = MenuBarKind::six_board,
             .client_width = kWindowWidth,
             .client_height = kWindowHeight,
             // The status bar fills the window's last 31 pixels.
             .status_bar_top = 484,
             .play_again_width = 150,
             .name_button_width = 140,
             .essay_button_width = 75,
             .button_height = 25,
             // The reward text grows about the middle of the area right of answer card 4
             // (where the right president stays in its ring), its top at 30 % of the client
             // height (154.5, rounded half to even), moved left only as far as needed to stay
             // inside the window.
             .reward_beside_answers = true,
             .reward_area_left = 230,
             .reward_top = 154,
             .sunken_essay_frame = true,
             .essay_boxes = 1,
             .review_background = true},
};

}  // namespace

const board::BoardDescription& description() {
    return kBoard;
}

}  // namespace gm::six
