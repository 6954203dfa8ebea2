// The three-president board, declared in one place: what the round engine needs to know of
// it, in pixels of the window's client area. Its review's own numbers are in layout.h.
#include "boards/three/board.h"

#include "boards/three/era_deal.h"
#include "boards/three/layout.h"
#include "core/screen_flow.h"

namespace gm::three {

namespace {

constexpr const char* kPictureToName =
    "Match the picture to its name using the mouse or the keyboard.";
constexpr const char* kClueToPicture =
    "Match the clue to the picture using the mouse or the keyboard.";
constexpr const char* kClueToClue = "Match the pair of clues that describe each object.";

constexpr board::LevelDeal kLevels[] = {
    {.level = 1,
     .puzzle_kind = 3,
     .menu_caption = "Level 1 - Match 3 pictures to names",
     .names_on_second = true,
     .instruction = kPictureToName,
     .bonus = {15, 3}},
    {.level = 2,
     .puzzle_kind = 1,
     .menu_caption = "Level 2 - Match 3 pictures with names to clues",
     .name_on_picture = true,
     .instruction = kClueToPicture,
     .bonus = {23, 2}},
    {.level = 3,
     .puzzle_kind = 2,
     .menu_caption = "Level 3 - Match 3 pictures to clues",
     .instruction = kClueToPicture,
     .bonus = {18, 2}},
    {.level = 6,
     .puzzle_kind = 5,
     .menu_caption = "Level 6 - Match 3 clues to 3 different clues, then select name",
     .pictures = false,
     .two_clues = true,
     .instruction = kClueToClue,
     .bonus = {35, 1}},
};

// Slots 1..6 in two rows of three.
board::Rect frame_of_slot(int slot) {
    constexpr double kLefts[3] = {66, 304, 542};
    constexpr double kTops[2] = {40, 266};
    const int i = slot - 1;
    return {kLefts[i % 3], kTops[i / 3], 184, 204};
}

// A named pair shows its name on a transparent background.
void style_named_pair(board::Card& first, board::Card& second) {
    first.text_opaque = false;
    second.text_opaque = false;
}

constexpr board::BoardDescription kBoard{
    .screen_name = screens::three_board,
    .pairs = kPairs,
    .cards = kSlots,
    .pick = {11},
    .scoring = {kPairs, 33},
    .levels = kLevels,
    .geometry = {.frame_of_slot = frame_of_slot,
                 .border_inset = 6,
                 .border_width = 172,
                 .border_height = 192,
                 .text_left = 11,
                 .text_top = 10,
                 .text_width = 161,
                 .text_height = 182,
                 .picture_left = 49,
                 .picture_top = 53,
                 .clue_shift = 2,
                 .clue_narrowing = 3,
                 .card_points = 12,
                 .name_button_left = 14},
    .circle_top_offset = 40,
    .hundred_percent = {false, 50, 190},
    .game_over = {false, 130, 150},
    .play_again_left = 324,
    .play_again_top = 12,
    .play_again_top_two_clues = 3,
    .instruction_first_round_only = true,
    .frame_line_shown_on_click = true,
    .beep_on_wrong_name = true,
    .review_caption_on_continue = true,
    .style_named_pair = style_named_pair,
    .era_deal = era_deal,
    .review = {build_review, open_essay, close_essay, before_game_over},
    .look = {.menu = MenuBarKind::three_board,
             .client_width = layout::kClientWidth,
             .client_height = 515,
             .status_bar_top = layout::kStatusBarTop,
             // Wide enough for "Show Scores Summary".
             .play_again_width = 150,
             .name_button_width = 160,
             .essay_button_width = layout::kEssayButtonWidth,
             .button_height = 25,
             .essay_boxes = 3},
};

}  // namespace

const board::BoardDescription& description() {
    return kBoard;
}

}  // namespace gm::three
