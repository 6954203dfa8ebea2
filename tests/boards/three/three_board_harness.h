#pragma once
// A three-president board driven headlessly: a context of fakes, generated content and a
// temporary data folder, and a player that knows the deal.

#include <filesystem>
#include <memory>

#include "boards/shared/round_engine.h"
#include "boards/three/content_fixture.h"
#include "boards/three/three_board.h"
#include "core/context.h"
#include "core/screen_flow.h"
#include "core/session.h"
#include "support/fakes.h"

namespace gm::test {

class ThreeBoardHarness {
public:
    // With `scripted`, the board draws from `scripted_random` (the test scripts it, or it
    // keeps giving its fallback); otherwise from a varied deterministic generator.
    explicit ThreeBoardHarness(const std::string& name, int clues = 4, bool scripted = false)
        : folder(fresh_folder(name)),
          content(fixture_tables(clues)),
          random(scripted ? static_cast<Random&>(scripted_random)
                          : static_cast<Random&>(counting_random)) {
        ctx.content = &content;
        ctx.data_dir = folder.string();
        write_fixture_data(folder, clues);
        session.sound_on = true;
        session.player_name = "Player One";
    }
    ~ThreeBoardHarness() { std::filesystem::remove_all(folder); }

    // A new game at `level` and `subject`.
    board::RoundEngine& start(int level, int subject) {
        session.game_level = static_cast<std::int16_t>(level);
        session.subject_choice = static_cast<std::int16_t>(subject);
        session.round_number = 0;
        return open();
    }
    // Opens the screen's rules afresh, as every opening of the screen does.
    board::RoundEngine& open() {
        board = std::make_unique<board::RoundEngine>(three::description(), session, game, content,
                                                     ctx.services(), ctx.files());
        board->setup();
        return *board;
    }
    board::RoundEngine& b() { return *board; }

    int first_card(int k) const {
        return board->round().pairs[static_cast<std::size_t>(k)].picture_slot - 1;
    }
    int second_card(int k) const {
        return board->round().pairs[static_cast<std::size_t>(k)].clue_slot - 1;
    }
    // A card of another pair than k.
    int other_card(int k) const { return second_card((k + 1) % 3); }

    // Pairs the cards of pair k; on level 6 also presses the right name.
    void pair(int k) {
        board->click_card(first_card(k));
        board->click_card(second_card(k));
        if (board->level().two_clues) board->click_name(k);
    }
    void wrong(int k) {
        board->click_card(first_card(k));
        board->click_card(other_card(k));
    }
    void tick1(int n) {
        for (int i = 0; i < n; ++i) board->timer1_tick();
    }
    void tick2(int n) {
        for (int i = 0; i < n; ++i) board->timer2_tick();
    }
    void tick_both(int n) {
        for (int i = 0; i < n; ++i) {
            board->timer1_tick();
            board->timer2_tick();
        }
    }
    // Plays the round without a fault, answers the bonus question (right or not) and goes
    // on to the review. Ticks are bounded so a stuck board fails instead of hanging.
    void play_round(bool answer_right = true) {
        for (int k = 0; k < 3; ++k) {
            // On level 6 the named pair must leave before the next pick counts.
            pair(k);
        }
        for (int i = 0; i < 200 && !board->view().bonus.showing_question(); ++i) tick_both(1);
        answer_bonus(answer_right);
        board->click_continue();
        for (int i = 0; i < 200 && !board->view().review_shown; ++i) tick_both(1);
    }
    void answer_bonus(bool right) {
        const auto& g = board->round();
        int right_card = 4;
        for (int k = 0; k < 3; ++k)
            if (g.pairs[static_cast<std::size_t>(k)].president == g.zany_president)
                right_card = 4 + k;
        board->click_card(right ? right_card : (right_card == 4 ? 5 : 4));
    }

    std::filesystem::path folder;
    ContentTables content;
    Session session;
    ManualScheduler scheduler;
    ScreenFlow flow{scheduler};
    FakeClock clock;
    CountingRandom counting_random;
    ScriptedRandom scripted_random;
    Random& random;
    RecordingSound sound;
    ScriptedDialogs dialogs;
    Context ctx{session, flow, clock, random, sound, dialogs, scheduler};
    board::BoardGame game;
    std::unique_ptr<board::RoundEngine> board;
};

}  // namespace gm::test
