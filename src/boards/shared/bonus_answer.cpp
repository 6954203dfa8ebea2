#include "boards/shared/bonus_answer.h"

#include "app/context.h"
#include "app/cues.h"
#include "app/session.h"

namespace gm::board {

BonusAnswer answer_bonus_question(Context& ctx, BonusQuestion& question,
                                  std::span<Card> answer_cards, int which, ScoreBook& scores,
                                  int& average_score, StatusBar& status) {
    const BonusAnswer answer = question.answer(answer_cards, which);
    if (answer.right) {
        play_praise(ctx.sound, ctx.random, ctx.clock, ctx.session);
        score_bonus_answer(scores);
        status.show_scores(scores);
    } else {
        play_gated(ctx.sound, ctx.session, cues::error);
    }
    const int round = ctx.session.round_number;
    if (round >= 2) {
        average_score = board::average_score(scores.total_game_score, round);
        status.show_average(average_score);
    }
    return answer;
}

}  // namespace gm::board
