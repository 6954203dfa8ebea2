#pragma once
// What a click on an answer card of the bonus question does on both boards: the answer
// itself (bonus_question.h), the praise sound and 5 points for the right president or the
// error cue for another, and from round 2 on the game's average in the status bar.

#include <span>

#include "boards/shared/bonus_question.h"
#include "boards/shared/pair_scoring.h"
#include "boards/shared/status_bar.h"

namespace gm {
struct Session;
struct Services;
}  // namespace gm

namespace gm::board {

// `answer_cards` are board cards 4, 5 and 6; `which` is 0..2. `average_score` is the
// board's game-span average, updated from round 2 on.
BonusAnswer answer_bonus_question(Services services, const Session& session,
                                  BonusQuestion& question, std::span<Card> answer_cards, int which,
                                  ScoreBook& scores, int& average_score, StatusBar& status);

}  // namespace gm::board
