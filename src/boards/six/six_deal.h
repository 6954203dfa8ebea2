#pragma once
// Which six presidents a round of the six-president board deals, and where their twelve
// cards lie.
//
// "All Presidents" deals era by era, each member of an era once in random order; a round
// that uses an era up is completed from the next era, and the round that uses up the last
// era is completed from the presidents of the earlier eras and ends the game. A single
// subject deals its presidents without repeat until it is used up; that round ends the game
// and completes itself with repeats of the subject.
//
// Every "draw again until" loop is bounded: content that breaks the draw's assumptions
// (an era too small to complete a round) falls back to a scan for a valid value, or, when
// none is left, accepts a repeat, so the deal always ends.

#include <array>
#include <functional>

namespace gm {

class ContentTables;
class Random;
struct Session;

namespace six {

inline constexpr int kPairs = 6;
inline constexpr int kSlots = 12;
inline constexpr int kEraPositions = 30;  // members of an era the deal can track

// Game-span values of the deal, kept across the rounds of a game.
struct DealState {
    int current_era = 1;
    std::array<bool, kEraPositions + 1> era_position_used{};  // positions 1..30
    int pool_drawn_count = 0;
    bool last_round = false;

    // The start of a new game.
    void reset();
    void clear_positions() { era_position_used.fill(false); }
};

// President of pair k at index k - 1.
using Presidents = std::array<int, kPairs>;
// Slot (1..12) of entry s at index s - 1.
using SlotOrder = std::array<int, kSlots>;

// Draws random_pick(n) until `accept` takes the value. After a bounded number of draws it
// takes the first value of 1..n that `accept` takes, or, when there is none, the last draw.
int draw_until(Random& random, int n, const std::function<bool(int)>& accept);

// The era of the current game state; marks session.president_used of everyone it deals and
// sets state.last_round when the last era is used up.
Presidents deal_all_presidents(DealState& state, Session& session, const ContentTables& content,
                               Random& random);

// The subject (1..3) of session.subject_choice; sets state.last_round when it is used up.
Presidents deal_subject(DealState& state, Session& session, const ContentTables& content,
                        Random& random);

// The member of `era` at `position` (1-based, by record order); 0 when there is none.
int era_member(const ContentTables& content, int era, int position);

// A random permutation of the slots 1..12.
SlotOrder draw_slot_order(Random& random);

// Clue numbers of one pair: `second` is 0 unless two different clues are wanted (level 7).
struct ClueDraw {
    int clue = 0;
    int second = 0;
};
ClueDraw draw_clues(Random& random, int clue_count, bool two_different);

}  // namespace six
}  // namespace gm
