#pragma once
// Labels and buttons as a board's rules hand them to its screen, and the status bar both
// boards show under the board: level, round, average, time bonus, round score and total.

#include <string>

#include "boards/shared/pair_scoring.h"

namespace gm::board {

struct Label {
    std::string caption;
    bool visible = true;
};

struct Button {
    std::string caption;
    bool visible = false;
    bool enabled = true;
    double left = 0;
    double top = 0;
};

struct StatusBar {
    Label level_label;
    Label round_label;
    Label average_label{"",
                        false};  // shown at set-up from round 3, after a bonus answer from round 2
    Label time_bonus_label{"", true};   // written at the first timer tick
    Label score_label{"Score ", true};  // the designed caption until the first score change
    Label total_label;

    // At set-up of round `round` of `rounds`.
    void show_round(int level, int round, int rounds, int total, int average);
    // After every score change.
    void show_scores(const ScoreBook& book);
    void show_average(int average);
};

}  // namespace gm::board
