#include "boards/six/six_board.h"

#include "boards/six/six_config.h"
#include "boards/six/six_deal.h"
#include "core/numbers.h"
#include "core/screen_flow.h"

namespace gm::six {

namespace {

constexpr const char* kClueToPicture = "Match the clue to the picture using the mouse.";
constexpr const char* kClueToClue = "Match the pair of clues that describe each object.";

// level, pictures, name on picture, name on second card, two clues, instruction, time bonus
constexpr board::LevelDeal kLevels[] = {
    {4, true, true, false, false, kClueToPicture, {45, 1}},
    {5, true, false, false, false, kClueToPicture, {45, 1}},
    {7, false, false, false, true, kClueToClue, {90, 0.33}},
};

// A named pair shows its name on white: the first card's text 131 x 22, the second's 131
// wide at its own height, both 4 pixels in from their panels.
void style_named_pair(board::Card& first, board::Card& second) {
    for (board::Card* c : {&first, &second}) {
        c->text_visible = true;
        c->text_opaque = true;
        c->text_rect.left = c->panel_rect.left + names::kNamedInset;
        c->text_rect.width = names::kNamedWidth;
    }
    first.text_rect.height = names::kNamedHeight;
}

board::BoardDescription make_description() {
    board::BoardDescription d;
    d.screen_name = screens::six_board;
    d.pairs = kPairs;
    d.cards = kSlots;
    d.pick = kPickStyle;
    d.scoring = kScoring;
    d.rounds_per_game = {kRoundsPerGame[0], kRoundsPerGame[1], kRoundsPerGame[2],
                         kRoundsPerGame[3]};
    d.levels = kLevels;
    d.geometry.frame_of_slot = frame_rect_of_slot;
    d.geometry.border_inset = slot::kBorderInset;
    d.geometry.border_width = slot::kBorderWidth;
    d.geometry.border_height = slot::kBorderHeight;
    d.geometry.text_left = slot::kTextInset;
    d.geometry.text_top = slot::kTextInset;
    d.geometry.text_width = slot::kTextWidth;
    d.geometry.text_height = slot::kTextHeight;
    d.geometry.picture_left = slot::kPictureLeft;
    d.geometry.picture_top = slot::kPictureTop;
    d.geometry.clue_shift = slot::kClueShiftRight;
    d.geometry.clue_narrowing = slot::kClueNarrower;
    d.geometry.card_points = slot::kCardPoints;
    d.geometry.name_button_left = names::kLeftInset;
    d.circle_top_offset = kCircleTopOffset;
    d.hundred_percent = {false, design::kHundredLeft, design::kHundredTop};
    d.game_over = {false, design::kGameOver.left, design::kGameOver.top};
    d.play_again_left = design::kPlayAgain.left;
    d.play_again_top = design::kPlayAgain.top;
    d.play_again_top_two_clues = design::kPlayAgain.top;

    d.panel_behind_every_card = true;
    d.used_cleared_on_last_round = true;
    d.matched_texts_sized_as_picture = true;
    d.style_named_pair = style_named_pair;

    d.era_deal = era_deal;
    d.review = {build_review, open_essay, close_essay, nullptr};

    d.look.client_width = kWindowWidth;
    d.look.client_height = kWindowHeight;
    d.look.status_bar_top = static_cast<int>(design::kStatusBar.top);
    d.look.play_again_width = static_cast<int>(design::kPlayAgain.width);
    d.look.name_button_width = design::kNameButtonWidth;
    d.look.essay_button_width = design::kEssayButtonWidth;
    d.look.button_height = design::kButtonHeight;
    d.look.reward_beside_answers = true;
    d.look.reward_area_left = kRewardAreaLeft;
    d.look.reward_top = round_half_even(kRewardTopShare * kWindowHeight);
    d.look.sunken_essay_frame = true;
    d.look.essay_boxes = 1;
    d.look.review_background = true;
    return d;
}

}  // namespace

const board::BoardDescription& description() {
    static const board::BoardDescription d = make_description();
    return d;
}

}  // namespace gm::six
