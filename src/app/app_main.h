#pragma once

namespace gm {

struct Context;

// Registers every screen of the game with the context's flow.
void register_all_screens(Context& ctx);

// Runs the game: reads the command line and decides where the content and the score history
// are, then opens the startup screen and handles events until the program ends.
int run_gavelmoor(int argc, char** argv);

}  // namespace gm
