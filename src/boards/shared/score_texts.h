#pragma once
// The texts of a board's status bar and window caption, numbers in plain decimal digits.

#include <string>

namespace gm::board {

std::string score_text(int round_score);        // "Score 33"
std::string total_score_text(int total);        // "Total Score 133"
std::string time_bonus_text(int bonus);         // "Time Bonus 45"
std::string average_score_text(int average);    // "Average Score 88"
std::string round_text(int round, int rounds);  // "Round 3 of 14"
std::string level_text(int level);              // "Level 2"
// " Gavelmoor          Level 2          All Presidents"
std::string window_caption(int level, const std::string& subject_caption);
// Appended to the window caption when the round review begins.
inline constexpr const char* kReviewCaptionSuffix = "          Review Screen";

}  // namespace gm::board
