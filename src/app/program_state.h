#pragma once
// What outlives a screen's close: the content loaded at start, a board game's running total
// and progress, the IQ test's question counter and score, kept for the whole run. The program owns
// one of these and hands each screen the part that is its own.

#include "boards/shared/board_game.h"
#include "content/content_tables.h"
#include "iqtest/iq_rules.h"

namespace gm {

struct ProgramState {
    // The content file's tables, loaded by the startup screen and read by every screen after.
    ContentTables content;
    board::BoardGame three_board;
    board::BoardGame six_board;
    IqTestState iq_test;
};

}  // namespace gm
