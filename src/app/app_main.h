#pragma once

namespace gm {

struct Context;
struct ProgramState;

// Registers every screen of the game with the context's flow; `state` outlives the flow.
void register_all_screens(Context& ctx, ProgramState& state);

// Runs the game: reads the command line and decides where the content and the score history
// are, then opens the startup screen and handles events until the program ends.
int run_gavelmoor(int argc, char** argv);

}  // namespace gm
