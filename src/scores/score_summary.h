#pragma once
// The numbers the score summary derives from a player's scores at one level and subject:
// games played, highest score, the averages of the last ten games and of the ten before the
// last one, and the status line of the ten highest scores.

#include <string>
#include <vector>

namespace gm {

inline constexpr int kRecentGames = 10;

struct ScoreSummary {
    int games_played = 0;
    int highest_score = 0;
    int recent_count = 0;      // the smaller of games_played and 10
    int recent_average = 0;    // of the last recent_count scores, rounded half to even
    int previous_average = 0;  // of the 10 scores before the last one; 0 with 10 games or fewer
    std::vector<int> sorted_scores;  // highest first
    std::string high_scores_line;    // "Your Highest Scores:  " and the recent_count best
};

// `scores` in file order, oldest first; the last one is the game just finished. An empty list
// (the record could not be saved and the caller did not add the score) gives all zeros and
// the bare status text, never a division by zero.
ScoreSummary summarize_scores(const std::vector<int>& scores);

// A blank before a number of 0 or more, a minus sign before a negative one: " 7", "-7".
std::string signed_number_text(int n);

}  // namespace gm
