#include "boards/shared/score_texts.h"

namespace gm::board {

std::string score_text(int round_score) {
    return "Score " + std::to_string(round_score);
}
std::string total_score_text(int total) {
    return "Total Score " + std::to_string(total);
}
std::string time_bonus_text(int bonus) {
    return "Time Bonus " + std::to_string(bonus);
}
std::string average_score_text(int average) {
    return "Average Score " + std::to_string(average);
}
std::string round_text(int round, int rounds) {
    return "Round " + std::to_string(round) + " of " + std::to_string(rounds);
}
std::string level_text(int level) {
    return "Level " + std::to_string(level);
}
std::string window_caption(int level, const std::string& subject_caption) {
    return " Gavelmoor          Level " + std::to_string(level) + "          " + subject_caption;
}

}  // namespace gm::board
