#include "boards/shared/pair_scoring.h"

#include "core/numbers.h"

namespace gm::board {

void score_right_pair(const PairScoring& rule, ScoreBook& book, int time_bonus) {
    const int old = book.round_score;
    book.round_score = old + rule.points_per_pair;
    if (old == rule.faultless_before_last()) {
        book.round_score = time_bonus + 100;
        book.total_game_score += time_bonus + (100 - old);
        book.bonus_clock_on = false;
    } else {
        book.total_game_score += rule.points_per_pair;
    }
}

void score_wrong_attempt(const PairScoring& rule, ScoreBook& book) {
    book.round_score -= rule.points_per_pair;
    book.total_game_score -= rule.points_per_pair;
}

void score_bonus_answer(ScoreBook& book) {
    book.round_score += kBonusAnswerPoints;
    book.total_game_score += kBonusAnswerPoints;
}

int hit_rate(int pairs_done, int wrong_tries) {
    const int attempts = pairs_done + wrong_tries;
    if (attempts <= 0) return 0;
    return round_half_even(pairs_done * 100.0 / attempts);
}

int average_score(int total_game_score, int rounds) {
    if (rounds <= 0) return 0;
    return round_half_even(static_cast<double>(total_game_score) / rounds);
}

}  // namespace gm::board
