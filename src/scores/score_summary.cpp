/*
 * Turns a list of scores, oldest first, into the figures and the status line of the summary. The
 * averages depend on the order of play, so they are taken from the list as given, while the best
 * scores come from a sorted copy.
 */
#include "scores/score_summary.h"

#include <algorithm>
#include <functional>

#include "core/numbers.h"

namespace gm {

namespace {

// The count must be above 0 and the range must lie inside the list. A sum of 1125 over 10 scores
// is 112.5, which rounds to 112.
int average_of(const std::vector<int>& scores, std::size_t first, std::size_t count) {
    long long sum = 0;
    for (std::size_t i = first; i < first + count; ++i) sum += scores[i];
    return round_half_even(static_cast<double>(sum) / static_cast<double>(count));
}

}  // namespace

ScoreSummary summarize_scores(const std::vector<int>& scores) {
    ScoreSummary s;
    s.high_scores_line = "Your Highest Scores:  ";
    const std::size_t n = scores.size();
    if (n == 0) return s;

    s.games_played = static_cast<int>(n);
    s.highest_score = *std::max_element(scores.begin(), scores.end());
    const std::size_t recent = std::min<std::size_t>(n, kRecentGames);
    s.recent_count = static_cast<int>(recent);
    // With 12 scores this averages indexes 2 to 11 and the previous average covers 1 to 10, so the
    // two share nine games.
    s.recent_average = average_of(scores, n - recent, recent);
    if (n > kRecentGames)
        s.previous_average = average_of(scores, n - 1 - kRecentGames, kRecentGames);

    s.sorted_scores = scores;
    std::sort(s.sorted_scores.begin(), s.sorted_scores.end(), std::greater<int>());
    for (std::size_t i = 0; i < recent; ++i)
        s.high_scores_line += " " + std::to_string(s.sorted_scores[i]) + "   ";
    return s;
}

std::string signed_number_text(int n) {
    return n >= 0 ? " " + std::to_string(n) : std::to_string(n);
}

}  // namespace gm
