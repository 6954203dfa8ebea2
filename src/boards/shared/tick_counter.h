#pragma once
// Counters of timer ticks for the boards' pauses. All waits are counted in ticks of the
// 200 ms timers, never in clock time. A counter belongs to the screen, not to the round:
// it goes back to 0 only when it reaches its limit, so a wait may end early when its
// counter was already part-way from an earlier wait.

namespace gm::board {

struct TickCounter {
    int count = 0;
    // Counts one tick; true (and back to 0) when the count reaches `limit`.
    bool advance(int limit) {
        if (++count < limit) return false;
        count = 0;
        return true;
    }
};

// Tick counts of the boards' waits (200 ms each).
namespace ticks {
inline constexpr int timer_interval_ms = 200;
inline constexpr int pair_clear = 20;  // an evaluated pair stays 4 seconds
inline constexpr int delay = 10;       // a named pair, and the pause after the last pair
inline constexpr int banner = 20;      // the 100 % banner and the reward text
inline constexpr int game_over = 40;   // the "Game Over" banner
}  // namespace ticks

}  // namespace gm::board
