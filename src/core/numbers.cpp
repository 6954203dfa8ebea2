#include "core/numbers.h"

#include <cmath>
#include <limits>

#include "core/services.h"

namespace gm {

std::int16_t round_half_even(double x) {
    if (std::isnan(x)) return 0;
    double r = std::nearbyint(x);  // default rounding mode: to nearest, ties to even
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    if (r < lo) r = lo;
    if (r > hi) r = hi;
    return static_cast<std::int16_t>(r);
}

int random_pick(Random& random, int n) {
    if (n < 1) return 1;
    const double r = random.next();
    int k = static_cast<int>(static_cast<double>(n) * r) + 1;
    if (k > n) k = n;  // guards a generator that returns 1.0
    if (k < 1) k = 1;
    return k;
}

}  // namespace gm
