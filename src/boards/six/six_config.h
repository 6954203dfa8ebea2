#pragma once
// The numbers of the six-president board in one place: what each level deals, scoring and
// time bonus, the geometry of the twelve card slots, the bonus answer cards, the round
// review and the essay view. Positions are pixels of the window's client area.

#include "boards/shared/board_pair.h"
#include "boards/shared/card.h"
#include "boards/shared/frame_state.h"
#include "boards/shared/pair_scoring.h"
#include "boards/shared/time_bonus.h"
#include "boards/six/six_deal.h"

namespace gm::six {

// Client area of the board's window.
inline constexpr int kWindowWidth = 780;
inline constexpr int kWindowHeight = 515;

// Rounds per game by subject (0 all presidents, 1..3 an era). Only shown: the deal marks
// the game's last round.
inline constexpr int kRoundsPerGame[4] = {7, 2, 2, 3};

// Scoring: six pairs of 16; the sixth of a faultless round adds 20 plus the time bonus.
inline constexpr board::PairScoring kScoring{6, 16};
inline constexpr board::PickStyle kPickStyle{8};

// Card slots: column c = (s - 1) mod 4, row r = (s - 1) div 4.
namespace slot {
inline constexpr double kFrameLeft0 = 50, kFrameStepX = 180;
inline constexpr double kFrameTop0 = 40, kFrameStepY = 150;
inline constexpr double kFrameWidth = 156, kFrameHeight = 141;
inline constexpr double kBorderInset = 4, kBorderWidth = 147, kBorderHeight = 132;
inline constexpr double kTextInset = 8, kTextWidth = 139, kTextHeight = 124;
inline constexpr double kPictureLeft = 35, kPictureTop = 28;
// A clue card's text moves right and narrows so the words clear the panel's edge.
inline constexpr double kClueShiftRight = 2, kClueNarrower = 3;
inline constexpr double kCardPoints = 10;
}  // namespace slot

// Level 7's name buttons over the second card of a pair.
namespace names {
inline constexpr double kLeftInset = 8;
inline constexpr double kTopsFromBottom[3] = {100, 70, 40};
// The named pair's texts.
inline constexpr double kNamedWidth = 131, kNamedHeight = 22, kNamedInset = 4;
}  // namespace names

// The bonus question's red circle sits 32 pixels above the answer card's border.
inline constexpr double kCircleTopOffset = 32;

// Round review: box r shows the president of pair r + 1.
namespace review {
inline constexpr double kBoxWidth = 312, kBoxHeight = 135;
inline constexpr double kBoxLefts[2] = {63, 415};  // rows 0..2, rows 3..5
inline constexpr double kBoxTops[3] = {40, 190, 340};
inline constexpr double kNameHeight = 24, kNamePoints = 9;
inline constexpr double kPictureBelowName = 20, kPictureInset = 20;
inline constexpr double kClueGap = 8, kClueHeight = 123, kCluePoints = 10;
// The clue column: a clue card's text width (139 - 3), 30 pixels wider.
inline constexpr double kClueWidth = slot::kTextWidth - slot::kClueNarrower + 30;
inline constexpr double kEssayButtonFromBottom = 30.4, kEssayButtonFromRight = 104;
inline constexpr board::Rgb kBackground = board::colors::light_yellow;
}  // namespace review

// The essay view over the review, placed from review box 0.
namespace essay {
inline constexpr double kLeft = review::kBoxLefts[0] - 20;
inline constexpr double kTop = review::kBoxTops[0] + 30;
inline constexpr double kWidth = 355;
inline constexpr double kHeight = 3 * review::kBoxHeight;
inline constexpr double kRightMargin = kWidth - 20;
inline constexpr double kFrameLeft = kLeft - 8;
inline constexpr double kFrameTop = review::kBoxTops[0] - 1;
inline constexpr double kFrameWidth = 363;
inline constexpr double kFrameHeight = kHeight + 33;
inline constexpr double kGoBackLeft = kLeft + 130;
inline constexpr double kGoBackTop = 38;
}  // namespace essay

// The reward text's home: its top at 30 % of the client height; it grows about the middle
// of the area right of answer card 4 (where the right president stays in its ring), moved
// left only as far as needed to stay inside the window.
inline constexpr double kRewardTopShare = 0.30;
inline constexpr int kRewardAreaLeft = 230;

// The window's fixed controls.
namespace design {
inline constexpr board::Rect kInstruction{0, 0, 657, 35};
// The status bar fills the window's last 31 pixels.
inline constexpr board::Rect kStatusBar{0, 484, 780, 31};
// Level, round, average, time bonus, score, total: lefts inside the status bar.
inline constexpr int kStatusLefts[6] = {10, 96, 234, 414, 552, 650};
inline constexpr int kStatusTop = 3;
inline constexpr int kNameButtonWidth = 140, kButtonHeight = 25;
inline constexpr int kEssayButtonWidth = 75;
inline constexpr int kGoBackWidth = 100;
inline constexpr board::Rect kPlayAgain{324, 12, 150, 25};
inline constexpr board::Rect kContinue{20, 456, 100, 25};
inline constexpr int kHundredLeft = 50, kHundredTop = 190;
inline constexpr board::Rect kGameOver{130, 150, 511, 111};
inline constexpr int kZanyLabelLeft = 20, kZanyLabelTop = 24;
inline constexpr board::Rect kZanyQuestion{20, 70, 750, 91};
inline constexpr board::Rect kZanyAnswer{20, 343, 750, 104};
inline constexpr int kCircleWidth = 200, kCircleHeight = 224, kCircleLine = 5;
inline constexpr int kRedXWidth = 140, kRedXHeight = 154;
}  // namespace design

// Frame of the card in slot s (1..12): column c = (s - 1) mod 4, row r = (s - 1) div 4.
inline board::Rect frame_rect_of_slot(int slot) {
    const int column = (slot - 1) % 4;
    const int row = (slot - 1) / 4;
    return {slot::kFrameLeft0 + slot::kFrameStepX * column,
            slot::kFrameTop0 + slot::kFrameStepY * row, slot::kFrameWidth, slot::kFrameHeight};
}

}  // namespace gm::six
