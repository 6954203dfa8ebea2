#pragma once
// The time bonus of a round: while the round has no wrong attempt and less than `limit`
// seconds have passed since the set-up, it is factor x (limit - elapsed), rounded half to
// even; otherwise 0. Each board configures a rule per level.

#include <cstdint>

namespace gm::board {

struct TimeBonusRule {
    double limit = 0;   // seconds
    double factor = 0;  // points per second left
};

// Seconds between two readings of the seconds-since-midnight clock, single precision. A
// round that runs past midnight still counts forward (the clock restarts at 0 there).
float elapsed_seconds(float start, float now);

std::int16_t time_bonus(const TimeBonusRule& rule, float elapsed, int wrong_tries);

}  // namespace gm::board
