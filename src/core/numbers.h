#pragma once
// Number helpers every part of the game uses for rounding and drawing.

#include <cstdint>

namespace gm {

class Random;

// Nearest integer, halves to the even neighbour (86.5 -> 86, 87.5 -> 88), saturated to
// the 16-bit range the game stores numbers in.
std::int16_t round_half_even(double x);

// A number from 1 to n: the integer part of n * r, plus 1, for a fresh r of the generator.
// n below 1 gives 1 (a draw from nothing must not loop or index out of range).
int random_pick(Random& random, int n);

}  // namespace gm
