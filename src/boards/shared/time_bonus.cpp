#include "boards/shared/time_bonus.h"

#include "core/numbers.h"

namespace gm::board {

namespace {
constexpr float kSecondsPerDay = 86400.0f;
}

float elapsed_seconds(float start, float now) {
    float t = now - start;
    if (t < 0) t += kSecondsPerDay;
    return t;
}

std::int16_t time_bonus(const TimeBonusRule& rule, float elapsed, int wrong_tries) {
    if (wrong_tries != 0 || !(elapsed < rule.limit)) return 0;
    return round_half_even(rule.factor * (rule.limit - static_cast<double>(elapsed)));
}

}  // namespace gm::board
