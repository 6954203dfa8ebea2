#pragma once
// How often a player was right and wrong about each president in one game or IQ test, for the
// record of presidents met that the game's end writes beside the score history. Kept in
// memory until then; a new game starts it afresh.

#include <array>
#include <cstdint>
#include <vector>

#include "core/session.h"

namespace gm {

class PresidentTally {
public:
    // A right or a wrong answer about a president (a record number); a number outside the
    // records is ignored. Counts stop at 32767, the largest the file stores.
    void right(int president) { add(president, right_); }
    void wrong(int president) { add(president, wrong_); }
    void clear() {
        right_.fill(0);
        wrong_.fill(0);
    }

    int rights(int president) const { return in_range(president) ? right_[slot(president)] : 0; }
    int wrongs(int president) const { return in_range(president) ? wrong_[slot(president)] : 0; }
    // Record numbers with at least one answer, ascending.
    std::vector<int> met() const;
    bool empty() const { return met().empty(); }

private:
    using Counts = std::array<std::int16_t, kPresidentSlots>;
    static bool in_range(int president) { return president >= 1 && president < kPresidentSlots; }
    static std::size_t slot(int president) { return static_cast<std::size_t>(president); }
    static void add(int president, Counts& counts) {
        if (in_range(president) && counts[slot(president)] < 32767) ++counts[slot(president)];
    }

    Counts right_{};
    Counts wrong_{};
};

inline std::vector<int> PresidentTally::met() const {
    std::vector<int> out;
    for (int p = 1; p < kPresidentSlots; ++p)
        if (right_[slot(p)] > 0 || wrong_[slot(p)] > 0) out.push_back(p);
    return out;
}

}  // namespace gm
