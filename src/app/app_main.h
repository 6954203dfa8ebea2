#pragma once

#include <string>

namespace gm {

struct Context;
struct ProgramState;

// Registers every screen of the game with the context's flow; `state` outlives the flow.
void register_all_screens(Context& ctx, ProgramState& state);

// The folder the game reads its files from: the current folder when it holds the
// content file, otherwise the folder of the program.
std::string find_data_dir(const std::string& program_dir);

// Runs the game: opens the startup screen and handles events until the program ends.
int run_gavelmoor(int argc, char** argv);

}  // namespace gm
