#pragma once
// Scoring of pairs on both boards. A right pair is worth `points_per_pair`; the last pair of
// a round without any loss brings the round to 100 plus the time bonus, and the bonus then
// stops changing. A wrong attempt costs `points_per_pair`. Scores may become negative.
//
// Three-president board: 3 pairs of 33 (the third faultless pair adds time bonus + 34 to the
// total). Six-president board: 6 pairs of 16 (the sixth adds time bonus + 20).

namespace gm::board {

struct PairScoring {
    int pairs_per_round = 3;
    int points_per_pair = 33;

    // Round score just before the last pair of a round without loss (66 or 80).
    int faultless_before_last() const { return points_per_pair * (pairs_per_round - 1); }
};

// The scores a pair changes.
struct ScoreBook {
    int round_score = 0;
    int total_game_score = 0;
    bool bonus_clock_on = true;  // the time bonus is recomputed while true
};

void score_right_pair(const PairScoring& rule, ScoreBook& book, int time_bonus);
void score_wrong_attempt(const PairScoring& rule, ScoreBook& book);
// The bonus question's right answer: 5 points to the round and the game.
inline constexpr int kBonusAnswerPoints = 5;
void score_bonus_answer(ScoreBook& book);

// Per cent of right attempts in a round, rounded half to even: 100 only without a wrong one.
int hit_rate(int pairs_done, int wrong_tries);

// A game's average over its rounds, rounded half to even; 0 before any round.
int average_score(int total_game_score, int rounds);

}  // namespace gm::board
