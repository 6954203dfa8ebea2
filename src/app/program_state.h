#pragma once
// The variables of the screens that outlive a screen's close: a board game's running total
// and progress, the IQ test's question counter and score, kept for the whole run. The program owns
// one of these and hands each screen the part that is its own.

#include "boards/shared/board_game.h"
#include "iqtest/iq_rules.h"

namespace gm {

struct ProgramState {
    board::BoardGame three_board;
    board::BoardGame six_board;
    IqTestState iq_test;
};

}  // namespace gm
