#include "scores/ranks.h"

#include <algorithm>

namespace gm {

namespace {

constexpr double kLinePoints = 12.75;
constexpr double kSmallLinePoints = 12.0;

RankScale make_game_scale() {
    RankScale s;
    s.lowest = {0, 80, 90, 100, 110, 115, 120, 125};
    s.names = {"Novice",    "Learner",          "Advanced Learner", "Junior Historian",
               "Historian", "Senior Historian", "Master Historian", "Brainiax"};
    const std::array<const char*, kRankCount> captions = {"  0   Novice",
                                                          "  80   Learner",
                                                          "  90   Master Learner",
                                                          "  100   Junior Historian",
                                                          "  110   Historian",
                                                          "  115   Senior Historian",
                                                          "  120   Master Historian",
                                                          "  125   Brainiax"};
    for (int i = 0; i < kRankCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.middle[k] = {captions[k], kLinePoints};
        s.right[k] = {captions[k], kLinePoints};
    }
    // Where the design's two columns differ.
    s.middle[6] = {"  120    Master Historian", kSmallLinePoints};
    s.right[0].caption = " 0   Novice";
    return s;
}

RankScale make_iq_scale() {
    RankScale s = make_game_scale();
    s.lowest = {0, 20, 40, 60, 70, 80, 90, 99};
    s.names = {"Novice",    "Learner",          "Master Learner",   "Junior Historian",
               "Historian", "Senior Historian", "Master Historian", "Brainiax"};
    const std::array<const char*, kRankCount> captions = {
        nullptr,          " 20 Learner",           " 40 Master Learner",    "  60 Junior Historian",
        "  70 Historian", "  80 Senior Historian", "  90 Master Historian", "  98 Brainiax"};
    // Relabelling changes captions only: line 0 keeps the game scale's, fonts stay.
    for (int i = 1; i < kRankCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.middle[k].caption = captions[k];
        s.right[k].caption = captions[k];
    }
    return s;
}

// Past kTickWrap the counter steps back by kTickStepBack: an even amount, so the blink keeps
// its phase, and landing far above the highest rank, so the gap never runs again.
constexpr int kTickWrap = 32000;
constexpr int kTickStepBack = 31984;

}  // namespace

const RankScale& game_scale() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const RankScale scale = make_game_scale();
    return scale;
}

const RankScale& iq_scale() {
    static const RankScale scale = make_iq_scale();
    return scale;
}

const RankScale& scale_for_level(int game_level) {
    return game_level < 1 ? iq_scale() : game_scale();
}

// The last threshold reached wins, so lowest must ascend. On the game scale 119 gives index 5
// (from 115) and 120 gives 6; a negative score stays at 0.
Rank rank_of(const RankScale& scale, int score) {
    int index = 0;
    for (int i = 1; i < kRankCount; ++i)
        if (score >= scale.lowest[static_cast<std::size_t>(i)]) index = i;
    return {index, scale.names[static_cast<std::size_t>(index)]};
}

// On the game scale, going from 108 to 112 passes from Junior Historian to Historian and counts;
// 111 to 114 stays Historian and does not.
bool is_promotion(int previous_average, int recent_average, const std::string& old_rank_name,
                  const std::string& new_rank_name) {
    return previous_average > 0 && previous_average < recent_average &&
           old_rank_name != new_rank_name;
}

AnimationStep animation_step(std::int16_t tick, int rank, int first_line) {
    rank = std::clamp(rank, 0, kRankCount - 1);
    // Counted as an int, so the sum cannot overflow 16 bits. A tick of 32000 becomes 32001 and
    // then 17, odd as before.
    int t = tick + 1;
    if (t > kTickWrap) t -= kTickStepBack;
    AnimationStep step;
    step.tick = static_cast<std::int16_t>(t);
    auto change = [&](int line, bool visible) {
        step.changes[static_cast<std::size_t>(step.count++)] = {first_line + line, visible};
    };
    if (t <= rank) {
        change(t - 1, false);
        if (t >= 2) change(t - 2, true);
    } else {
        // Closes the gap left just below the rank; repeating it on later ticks changes nothing.
        // Rank 0 has no line below it.
        if (rank > 0) change(rank - 1, true);
        change(rank, t % 2 == 1);
    }
    return step;
}

}  // namespace gm
