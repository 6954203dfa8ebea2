#include "boards/six/six_config.h"

namespace gm::six {

int rounds_per_game(int subject_choice) {
    return subject_choice >= 0 && subject_choice <= 3 ? kRoundsPerGame[subject_choice]
                                                      : kRoundsPerGame[0];
}

const char* instruction_for_level(int level) {
    return names_the_pair(level) ? "Match the pair of clues that describe each object."
                                 : "Match the clue to the picture using the mouse.";
}

board::TimeBonusRule time_bonus_rule(int level) {
    if (names_the_pair(level)) return {90, 0.33};
    return {45, 1};
}

board::Rect frame_rect_of_slot(int slot) {
    const int column = (slot - 1) % 4;
    const int row = (slot - 1) / 4;
    return {slot::kFrameLeft0 + slot::kFrameStepX * column,
            slot::kFrameTop0 + slot::kFrameStepY * row, slot::kFrameWidth, slot::kFrameHeight};
}

}  // namespace gm::six
