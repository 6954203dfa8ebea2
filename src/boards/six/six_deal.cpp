#include "boards/six/six_deal.h"

#include <algorithm>

#include "app/numbers.h"
#include "app/session.h"
#include "content/content_tables.h"

namespace gm::six {

namespace {

// Far more draws than a valid deal ever needs (the rarest wanted value of 41 turns up
// within a few hundred draws); past it the deal scans instead of looping on.
constexpr int kMaxDraws = 5000;

bool valid_president(int p) {
    return p >= 1 && p < kPresidentSlots;
}

void mark_used(Session& session, int p) {
    if (valid_president(p)) session.president_used[static_cast<std::size_t>(p)] = 1;
}

bool is_used(const Session& session, int p) {
    return valid_president(p) && session.president_used[static_cast<std::size_t>(p)] != 0;
}

// Members of an era the position flags can hold.
int tracked_size(const ContentTables& content, int era) {
    return std::clamp(content.era_size(era), 0, kEraPositions);
}

// Draws an era position not yet used, marks it and counts it.
int draw_position(DealState& state, Random& random, int n) {
    const int position = draw_until(random, n, [&](int pos) {
        return !state.era_position_used[static_cast<std::size_t>(pos)];
    });
    state.era_position_used[static_cast<std::size_t>(position)] = true;
    ++state.pool_drawn_count;
    return position;
}

}  // namespace

void DealState::reset() {
    current_era = 1;
    clear_positions();
    pool_drawn_count = 0;
    last_round = false;
}

int draw_until(Random& random, int n, const std::function<bool(int)>& accept) {
    int value = random_pick(random, n);
    for (int tries = 1; !accept(value) && tries < kMaxDraws; ++tries)
        value = random_pick(random, n);
    if (accept(value)) return value;
    for (int v = 1; v <= n; ++v)
        if (accept(v)) return v;
    return value;
}

int era_member(const ContentTables& content, int era, int position) {
    int count = 0;
    for (int p = 1; p <= content.president_count(); ++p) {
        if (content.era_of(p) != era) continue;
        if (++count == position) return p;
    }
    return 0;
}

Presidents deal_all_presidents(DealState& state, Session& session, const ContentTables& content,
                               Random& random) {
    // A game that somehow runs on past its last era starts the eras over rather than
    // drawing from an era that does not exist.
    if (state.current_era < 1 || state.current_era > content.era_count()) state.current_era = 1;

    Presidents pairs{};
    std::array<int, kPairs> positions{};
    int n = tracked_size(content, state.current_era);
    auto map = [&](int era, int from, int to) {
        for (int k = from; k <= to; ++k) {
            const int p = era_member(content, era, positions[static_cast<std::size_t>(k - 1)]);
            pairs[static_cast<std::size_t>(k - 1)] = p;
            mark_used(session, p);
        }
    };

    for (int k = 1; k <= kPairs; ++k) {
        positions[static_cast<std::size_t>(k - 1)] = draw_position(state, random, n);
        if (state.pool_drawn_count < n) continue;

        // The era is used up with pair k.
        const int used_up = state.current_era;
        state.clear_positions();
        map(used_up, 1, k);
        ++state.current_era;
        if (state.current_era > content.era_count()) {
            // The last era: complete the round from the earlier eras; the game ends with it.
            state.last_round = true;
            session.clear_president_used();
            for (int j = k + 1; j <= kPairs; ++j) {
                const int p = draw_until(random, content.president_count(), [&](int q) {
                    return content.era_of(q) != used_up && !is_used(session, q);
                });
                pairs[static_cast<std::size_t>(j - 1)] = p;
                mark_used(session, p);
            }
        } else {
            // Complete the round from the next era.
            state.pool_drawn_count = 0;
            n = tracked_size(content, state.current_era);
            for (int j = k + 1; j <= kPairs; ++j)
                positions[static_cast<std::size_t>(j - 1)] = draw_position(state, random, n);
            map(state.current_era, k + 1, kPairs);
        }
        return pairs;
    }
    map(state.current_era, 1, kPairs);
    return pairs;
}

Presidents deal_subject(DealState& state, Session& session, const ContentTables& content,
                        Random& random) {
    Presidents pairs{};
    const int subject = session.subject_choice;
    for (int k = 1; k <= kPairs; ++k) {
        const int p = draw_until(random, content.president_count(), [&](int q) {
            return content.era_of(q) == subject && !is_used(session, q);
        });
        mark_used(session, p);
        ++state.pool_drawn_count;
        pairs[static_cast<std::size_t>(k - 1)] = p;
        if (state.pool_drawn_count >= content.era_size(subject)) {
            // Used up: the rest of this round repeats presidents of earlier rounds.
            state.last_round = true;
            session.clear_president_used();
            for (int j = 1; j <= k; ++j) mark_used(session, pairs[static_cast<std::size_t>(j - 1)]);
        }
    }
    return pairs;
}

SlotOrder draw_slot_order(Random& random) {
    SlotOrder order{};
    for (int s = 1; s <= kSlots; ++s) {
        order[static_cast<std::size_t>(s - 1)] = draw_until(random, kSlots, [&](int slot) {
            return std::find(order.begin(), order.begin() + (s - 1), slot) ==
                   order.begin() + (s - 1);
        });
    }
    return order;
}

ClueDraw draw_clues(Random& random, int clue_count, bool two_different) {
    ClueDraw draw;
    draw.clue = random_pick(random, clue_count);
    if (!two_different) return draw;
    // Both are drawn again together until they differ; with fewer than two clues there is no
    // second one to find, and the pair shows the same clue twice rather than hang.
    constexpr int kMaxPairDraws = 1000;
    for (int tries = 0; tries < kMaxPairDraws; ++tries) {
        draw.clue = random_pick(random, clue_count);
        draw.second = random_pick(random, clue_count);
        if (draw.clue != draw.second) return draw;
    }
    draw.second = draw.clue == 1 && clue_count >= 2 ? 2 : 1;
    return draw;
}

}  // namespace gm::six
