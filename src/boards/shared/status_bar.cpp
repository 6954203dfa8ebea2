#include "boards/shared/status_bar.h"

#include "boards/shared/score_texts.h"

namespace gm::board {

void StatusBar::show_round(int level, int round, int rounds, int total, int average) {
    total_label = {total_score_text(total), true};
    if (round > 2) show_average(average);
    round_label = {round_text(round, rounds), true};
    level_label = {level_text(level), true};
}

void StatusBar::show_scores(const ScoreBook& book) {
    score_label = {score_text(book.round_score), true};
    total_label = {total_score_text(book.total_game_score), true};
}

void StatusBar::show_average(int average) {
    average_label = {average_score_text(average), true};
}

}  // namespace gm::board
