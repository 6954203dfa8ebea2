#include "boards/three/three_board.h"

#include "boards/three/three_era_deal.h"
#include "boards/three/three_layout.h"
#include "core/screen_flow.h"

namespace gm::three {

namespace L = layout;

namespace {

constexpr const char* kPictureToName = "Match the picture to its name using the mouse.";
constexpr const char* kClueToPicture = "Match the clue to the picture using the mouse.";
constexpr const char* kClueToClue = "Match the pair of clues that describe each object.";

// level, pictures, name on picture, name on second card, two clues, instruction, time bonus
constexpr board::LevelDeal kLevels[] = {
    {1, true, false, true, false, kPictureToName, {15, 3}},
    {2, true, true, false, false, kClueToPicture, {23, 2}},
    {3, true, false, false, false, kClueToPicture, {18, 2}},
    {6, false, false, false, true, kClueToClue, {35, 1}},
};

board::Rect frame_of_slot(int slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    return {L::kFrameLeft[i], L::kFrameTop[i], L::kFrameWidth, L::kFrameHeight};
}

// A named pair shows its name on a transparent background.
void style_named_pair(board::Card& first, board::Card& second) {
    first.text_opaque = false;
    second.text_opaque = false;
}

board::BoardDescription make_description() {
    board::BoardDescription d;
    d.screen_name = screens::three_board;
    d.pairs = kPairs;
    d.cards = kSlots;
    d.pick = {11};
    d.scoring = {kPairs, 33};
    d.rounds_per_game = {14, 4, 4, 6};
    d.levels = kLevels;
    d.geometry.frame_of_slot = frame_of_slot;
    d.geometry.border_inset = L::kBorderOffset;
    d.geometry.border_width = L::kBorderWidth;
    d.geometry.border_height = L::kBorderHeight;
    d.geometry.text_left = L::kTextLeftOffset;
    d.geometry.text_top = L::kTextTopOffset;
    d.geometry.text_width = L::kTextWidth;
    d.geometry.text_height = L::kTextHeight;
    d.geometry.picture_left = L::kPictureLeftOffset;
    d.geometry.picture_top = L::kPictureTopOffset;
    d.geometry.clue_shift = L::kClueTextShift;
    d.geometry.clue_narrowing = L::kClueTextNarrowing;
    d.geometry.card_points = L::kCardPoints;
    d.geometry.name_button_left = L::kNameButtonLeftOffset;
    d.circle_top_offset = 40;
    d.hundred_percent = {false, L::kHundredPercentLeft, L::kHundredPercentTop};
    d.game_over = {false, L::kGameOverLeft, L::kGameOverTop};
    d.play_again_left = L::kPlayAgainLeft;
    d.play_again_top = L::kPlayAgainTop;
    d.play_again_top_two_clues = L::kPlayAgainTopLevel6;

    d.instruction_first_round_only = true;
    d.frame_line_shown_on_click = true;
    d.beep_on_wrong_name = true;
    d.review_caption_on_continue = true;
    d.style_named_pair = style_named_pair;

    d.era_deal = era_deal;
    d.review = {build_review, open_essay, close_essay, before_game_over};

    d.look.client_width = L::kClientWidth;
    d.look.client_height = L::kClientHeight;
    d.look.status_bar_top = L::kStatusBarTop;
    d.look.play_again_width = L::kPlayAgainWidth;
    d.look.name_button_width = L::kNameButtonWidth;
    d.look.essay_button_width = L::kEssayButtonWidth;
    d.look.button_height = L::kButtonHeight;
    d.look.essay_boxes = 3;
    return d;
}

}  // namespace

const board::BoardDescription& description() {
    static const board::BoardDescription d = make_description();
    return d;
}

}  // namespace gm::three
