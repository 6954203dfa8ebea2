#pragma once
// Clock and random generator of the real program. Plain C++: they need no window.

#include <random>

#include "core/services.h"

namespace gm {

class SystemClock final : public Clock {
public:
    float seconds_since_midnight() override;
    std::string today() override;
};

// Mersenne twister re-seeded from the bits of the seed value, so that equal seeds give
// equal sequences (a seeded run is repeatable).
class SeededRandom final : public Random {
public:
    SeededRandom();
    void seed(double value) override;
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace gm
