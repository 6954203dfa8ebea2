#pragma once
// Layout and timing numbers of the three-president board, in pixels of the client area.
// One home for them: the rules place cards with these, the screen draws the rest.

namespace gm::three::layout {

inline constexpr int kClientWidth = 780;
inline constexpr int kClientHeight = 515;
// The status bar fills the window's last 31 pixels.
inline constexpr int kStatusBarTop = 484;

// Board slots 1..6 (card index = slot - 1): frame left and top.
inline constexpr double kFrameLeft[6] = {66, 304, 542, 66, 304, 542};
inline constexpr double kFrameTop[6] = {40, 40, 40, 266, 266, 266};
inline constexpr double kFrameWidth = 184;
inline constexpr double kFrameHeight = 204;
// Parts of a card relative to its frame.
inline constexpr double kBorderOffset = 6;
inline constexpr double kBorderWidth = 172;
inline constexpr double kBorderHeight = 192;
inline constexpr double kTextLeftOffset = 11;
inline constexpr double kTextTopOffset = 10;
inline constexpr double kTextWidth = 161;
inline constexpr double kTextHeight = 182;
inline constexpr double kPictureLeftOffset = 49;
inline constexpr double kPictureTopOffset = 53;
// A clue card's text moves right and narrows a little inside its panel.
inline constexpr double kClueTextShift = 2;
inline constexpr double kClueTextNarrowing = 3;
inline constexpr double kCardPoints = 12;

// Name buttons of level 6, relative to the frame of the second card of the pair.
inline constexpr double kNameButtonLeftOffset = 14;
inline constexpr double kNameButtonBottomOffsets[3] = {100, 70, 40};
inline constexpr int kNameButtonWidth = 160;
inline constexpr int kNameButtonHeight = 25;

inline constexpr int kPlayAgainLeft = 324;
inline constexpr int kPlayAgainTop = 12;
inline constexpr int kPlayAgainTopLevel6 = 3;
inline constexpr int kButtonWidth = 100;
// Wide enough for "Show Scores Summary".
inline constexpr int kPlayAgainWidth = 150;
inline constexpr int kButtonHeight = 25;

inline constexpr int kHundredPercentLeft = 50;
inline constexpr int kHundredPercentTop = 190;
inline constexpr int kGameOverLeft = 130;
inline constexpr int kGameOverTop = 150;

// Column review (levels 1-3).
inline constexpr double kColumnFrameWidth = 143;
inline constexpr double kColumnFrameHeight = 165;
inline constexpr double kColumnStep = 258.72;
inline constexpr double kColumnExtra[3] = {0, 3, 7};
inline constexpr double kColumnTop = 50;
inline constexpr double kColumnWidthFactor = 1.8;
// Columns end where the status bar begins.
inline constexpr double kColumnHeight = kStatusBarTop - kColumnTop;
inline constexpr double kColumnTextWidth = 140;
inline constexpr double kColumnNameNarrowing = 23.1;
inline constexpr double kColumnClueHeight = 192;
inline constexpr double kColumnClueWidth = 128;
inline constexpr double kColumnEssayTop = 196;
inline constexpr double kColumnEssayHeight = kStatusBarTop - kColumnEssayTop - 6;
inline constexpr double kColumnPictureLeft = 18;
inline constexpr double kColumnPictureLeftLastRound = 12;

// Row review (level 6).
inline constexpr double kRowFrameWidth = 333;
inline constexpr double kRowFrameHeight = 146.52;
inline constexpr double kRowLeft = 39.96;
inline constexpr double kRowTop = 33.3;
inline constexpr double kRowStep = 149.85;
inline constexpr double kRowTextWidth = 159.84;
inline constexpr double kRowClueHeight = 130;
inline constexpr double kRowGap = 13.2;
inline constexpr double kRowWideFrame = 2 * 333 + 26.4;
inline constexpr int kEssayButtonWidth = 60;

// Whole-essay view of level 6.
inline constexpr double kWholeEssayLeft = 8;
inline constexpr double kWholeEssayTop = 65;
inline constexpr double kWholeEssayWidth = 370;
inline constexpr double kWholeEssayHeight = 419;
inline constexpr double kEssayFrameWidth = 379;
inline constexpr double kEssayFrameTop = 32;
inline constexpr int kGoBackTop = 38;

}  // namespace gm::three::layout
