#pragma once
// What differs between the levels of the three-president board, and the rounds a game has.

#include "boards/shared/time_bonus.h"

namespace gm::three {

struct LevelRules {
    int level = 1;
    bool pictures = true;          // levels 1-3: the first card of a pair is the picture card
    bool name_on_picture = false;  // level 2: the name stands above the picture
    bool names_on_second = false;  // level 1: the second card shows the name
    bool two_clues = false;        // level 6: two clues, then the name buttons
    const char* instruction = "";
    board::TimeBonusRule bonus;
};

// The rules of level 1, 2, 3 or 6 (another level plays as level 1).
const LevelRules& level_rules(int game_level);

// Rounds of a game by subject: 14 for all presidents, 4, 4 and 6 for the eras.
int rounds_per_game(int subject_choice);

}  // namespace gm::three
