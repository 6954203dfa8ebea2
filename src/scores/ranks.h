#pragma once
// The two rank scales of the score summary, the lookup of a rank, the promotion rule and the
// step of the rank animation. Plain rules: the summary screen renders what they say.

#include <array>
#include <cstdint>
#include <string>

namespace gm {

inline constexpr int kRankCount = 8;
// The right column's lines are the middle column's plus this.
inline constexpr int kRightColumnFirstLine = 8;

// One line of a column as the summary shows it. All rank lines are Arial bold; the font size
// is part of the line because line 6 of the middle column is smaller on the design.
struct RankLine {
    std::string caption;
    double points = 12.75;
};

struct RankScale {
    // lowest[i]: the first score of rank i, for i = 1..7 (rank 0 has no lower limit).
    std::array<int, kRankCount> lowest{};
    // The names the promotion notice uses; on the game scale index 2 is named differently
    // from its line's caption.
    std::array<std::string, kRankCount> names;
    std::array<RankLine, kRankCount> middle;  // lines 0..7: this game
    std::array<RankLine, kRankCount> right;   // lines 8..15: the recent average
};

// The scale after game levels 1 to 7.
const RankScale& game_scale();
// The scale after the IQ test. Its lines 0 and 8 keep the game scale's captions; its top rank
// starts at 99 although the caption reads 98.
const RankScale& iq_scale();
// iq_scale for the IQ test (level below 1), game_scale otherwise.
const RankScale& scale_for_level(int game_level);

struct Rank {
    int index = 0;
    std::string name;
};

// The band that holds the score, from the bottom up: below the second band rank 0, from the
// top threshold upward rank 7.
Rank rank_of(const RankScale& scale, int score);

// The notice shows when the previous average exists (above 0), the recent one is higher and
// the rank's name changed. A rise within one rank, a fall or an equal average shows nothing.
bool is_promotion(int previous_average, int recent_average, const std::string& old_rank_name,
                  const std::string& new_rank_name);

// What one tick of a column's animation changes: at most two lines, each shown or hidden
// together with its shadow. Line numbers include the column's first line (0 or 8).
struct LineChange {
    int line = 0;
    bool visible = false;
};

struct AnimationStep {
    std::int16_t tick = 0;  // the column's counter after this tick
    int count = 0;          // changes[0..count-1] apply, in order
    std::array<LineChange, 2> changes{};
};

// One tick of a column whose counter is `tick` before the tick and whose rank is `rank`
// (0..7). A gap runs up from the bottom line to the line below the rank, one line a tick;
// then the rank's line blinks (shown on odd ticks). The counter is 16-bit: long before it
// would overflow it steps back by an even amount, so the blinking goes on unchanged.
AnimationStep animation_step(std::int16_t tick, int rank, int first_line);

}  // namespace gm
