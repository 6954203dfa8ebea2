#pragma once
// A whole IQ test played without windows by a scripted player who always picks the right
// name: the real start-up load (content, score history, known players), the real questions
// and the real end-of-game record. It lets a check of an installed or unpacked copy prove
// that the copy finds its content and keeps its scores where they belong.

#include <string>

namespace gm {

// Plays the test with the content in `data_dir` and the history in `history_file`. Returns
// 0 when the game was recorded; otherwise prints why on stderr and returns 1. Message boxes
// the game would show are printed on stderr and answered with their default button.
int play_scripted_game(const std::string& data_dir, const std::string& history_file);

}  // namespace gm
