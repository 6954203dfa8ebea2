#pragma once
// A six-president board driven headlessly: a context of fakes around the fixture content,
// a fresh rules object per round (as the screen makes one per open), and a player who
// knows the deal.

#include <filesystem>
#include <functional>
#include <memory>

#include "boards/shared/round_engine.h"
#include "boards/six/six_board.h"
#include "boards/six/six_config.h"
#include "boards/six/six_fixture.h"
#include "core/context.h"
#include "core/screen_flow.h"
#include "core/session.h"
#include "support/fakes.h"

namespace gm::test {

// Card index (0..11) of the picture card and of the clue card of pair k (0..5).
inline int picture_card_of(const board::RoundEngine& b, int k) {
    return b.round().pairs[static_cast<std::size_t>(k)].picture_slot - 1;
}
inline int clue_card_of(const board::RoundEngine& b, int k) {
    return b.round().pairs[static_cast<std::size_t>(k)].clue_slot - 1;
}

class SixHarness {
public:
    SixHarness(int level, int subject, const std::string& tag = "rules");
    ~SixHarness();

    // Deals the next round on a fresh rules object.
    board::RoundEngine& next_round();
    board::RoundEngine& board() { return *board_; }
    // Plays on a board made elsewhere (a screen's rules) from now on.
    void use(board::RoundEngine& board) { board_ = &board; }
    board::BoardGame& game() { return game_; }

    // Picks the two cards of pair k (0..5) and, on level 7, presses the right name.
    void play_pair(int k);
    // Picks the picture card of pair w and the clue card of pair w + 1: a wrong pair. Pass a
    // new w for each wrong pair in a row (the cards of a wrong pair do not pick again).
    void play_wrong_pair(int w = 0);
    // Plays all six pairs in order, with `wrong` wrong pairs first.
    void play_round(int wrong = 0);
    // Ticks Timer1 until `done` or `limit` ticks; returns the ticks taken (limit + 1 if never).
    int tick1_until(const std::function<bool()>& done, int limit = 200);
    void tick1(int n);
    void tick2(int n);
    // Plays the round to its review: pairs, the bonus question (right answer or not), Continue,
    // banners; the review stands afterwards.
    void play_to_review(int wrong = 0, bool right_answer = true);
    // The name button showing the right name for pair k; -1 when none.
    int right_name_button(int k) const;
    int answer_card_of_zany() const;
    std::string history() const;

    FakeClock clock;
    CountingRandom random;
    RecordingSound sound;
    ScriptedDialogs dialogs;
    ManualScheduler scheduler;
    Session session;
    ScreenFlow flow{scheduler};
    ContentTables content = six_fixture_content();
    Context ctx{session, flow, clock, random, sound, dialogs, scheduler};
    std::filesystem::path folder;

private:
    board::BoardGame game_;
    std::unique_ptr<board::RoundEngine> owned_;
    board::RoundEngine* board_ = nullptr;
};

}  // namespace gm::test
