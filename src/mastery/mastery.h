#pragma once
// What a pupil knows of each president, worked out from the presidents file
// (players/presidents_file.h) by one simple rule, a Leitner box:
//
//   box 0     never met;
//   box 1     the last meeting had a wrong answer about him;
//   box 2..5  one more than the meetings in a row, up to the last, with no wrong answer
//             (a first meeting with none puts him in box 2; box 5 is the top and stays so).
//
// A meeting is one line of the file: every answer about him in one game, IQ test or practice
// game. Any wrong answer in it sends him back to box 1; none moves him up one box. Meetings
// count in the order they were written, and the date of the last one is kept, so that of two
// presidents in one box the one met longer ago comes first.
//
// Weakest first (what practice deals): the presidents in box 1, longest unmet first; then
// those never met, in content order; then the rest, lowest box first and, in a box, longest
// unmet first. Ties go to the lower record number.

#include <array>
#include <string>
#include <vector>

#include "core/session.h"

namespace gm {

inline constexpr int kNeverMetBox = 0;
inline constexpr int kMissedBox = 1;
inline constexpr int kTopBox = 5;

struct PresidentMastery {
    int box = kNeverMetBox;
    int last_met = 0;  // yyyymmdd of the last meeting (date_key); 0 when never met
    int meetings = 0;
    int right = 0;  // answers over all meetings
    int wrong = 0;

    bool met() const { return meetings > 0; }
};

class MasteryBook {
public:
    // One meeting, in the order the file holds them. A president outside the records is
    // ignored; a meeting with no answers at all counts as one with no wrong answer.
    void meet(int president, int date_key, int right, int wrong);

    // The president's mastery; box 0 for one never met or outside the records.
    const PresidentMastery& of(int president) const;

    // `presidents` (record numbers, in content order) weakest first, as the rule above says.
    // A number outside the records is left out.
    std::vector<int> weakest_first(const std::vector<int>& presidents) const;

private:
    std::array<PresidentMastery, kPresidentSlots> entries_{};
};

// The mastery of the player `name` (compared exactly, as stored) from the presidents file at
// `presidents_file`. A file that is missing or cannot be read gives a book where every
// president is unmet: a pupil who never finished a game knows nobody yet.
MasteryBook read_mastery(const std::string& presidents_file, const std::string& name);

}  // namespace gm
