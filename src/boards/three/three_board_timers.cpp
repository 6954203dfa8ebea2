// The two timers of the board and what they drive: the time bonus, the clearing of
// evaluated pairs, the end of the round, the banners and the reward text; the bonus
// question's Continue button, and the button that leads to the next round or the summary.
#include "app/context.h"
#include "app/cues.h"
#include "app/session.h"
#include "boards/shared/score_texts.h"
#include "boards/three/three_board.h"
#include "boards/three/three_content.h"
#include "players/game_record.h"
#include "ui/services.h"

namespace gm::three {

using board::Card;
namespace ticks = board::ticks;

bool ThreeBoard::round_complete() const {
    if (level_->two_clues) return game_.pairs_done == kPairs && game_.pairs_cleared == kPairs;
    return game_.pairs_done == kPairs;
}

void ThreeBoard::timer1_tick() {
    if (board::reward_tick(bonus.reward, game_.banner_ticks) == board::RewardTick::holding) return;

    if (game_over.visible) {
        if (++game_.banner_ticks < ticks::game_over) return;
        game_over.visible = false;
        play_again.visible = true;
        build_review(true);
    }

    if (hundred_percent.visible) {
        if (++game_.banner_ticks < ticks::banner) return;
        hundred_percent.visible = false;
        show_bonus_question();
    }

    if (game_.pairs_done >= 4) return;
    if (named_pair_pause()) return;
    if (end_of_round()) return;
    pair_clearing();
}

// Level 6: a named pair stays 10 ticks, then leaves the board. True while it waits.
bool ThreeBoard::named_pair_pause() {
    if (!level_->two_clues || name_buttons_showing() || count_blue() != 2) return false;
    for (auto& b : name_buttons) b.visible = false;
    if (!game_.delay_ticks.advance(ticks::delay)) return true;
    // remove_named_pair() hides the buttons again and counts the pair as cleared.
    remove_named_pair();
    return false;
}

// The pause after the last pair, then the board clears and the banner or the bonus
// question follows. True while the pause runs.
bool ThreeBoard::end_of_round() {
    if (!round_complete()) return false;
    if (!game_.delay_ticks.advance(ticks::delay)) return true;
    for (int i = 0; i < kSlots; ++i) {
        Card& c = card(i);
        c.frame.line_visible = false;
        c.hide_contents();
    }
    const int percent = board::hit_rate(game_.pairs_done, game_.wrong_tries);
    game_.pairs_done = 4;
    if (percent > 99) {
        game_.banner_ticks = 0;
        hundred_percent.visible = true;
        play_gated(ctx_.sound, ctx_.session, cues::applause);
    }
    if (!hundred_percent.visible) show_bonus_question();
    play_again.visible = false;
    if (game_.deal.last_round) play_again.caption = kShowScoresSummary;
    return false;
}

void ThreeBoard::pair_clearing() {
    if (count_standing() < 2) return;
    if (!game_.pair_clear_ticks.advance(ticks::pair_clear)) return;
    for (int i = 0; i < kSlots; ++i) {
        Card& c = card(i);
        if (board::is_red(c.frame)) {
            c.frame = board::idle_frame();
        } else if (board::is_blue(c.frame) && !level_->two_clues) {
            c.hide_contents();
            c.frame.line_visible = false;
            c.frame.color = board::colors::window_text;
        }
    }
}

void ThreeBoard::show_bonus_question() {
    std::span<Card> answer_cards(cards.data() + 4, 3);
    int presidents[kPairs];
    for (int k = 0; k < kPairs; ++k)
        presidents[k] = game_.pairs[static_cast<std::size_t>(k)].president;
    bonus.show(answer_cards, presidents, content_of(ctx_));
}

void ThreeBoard::timer2_tick() {
    if (hundred_percent.visible || bonus.showing_question() || bonus.continue_caption == kContinue)
        return;
    if (!play_again.visible && game_.scores.bonus_clock_on) {
        const float t =
            board::elapsed_seconds(game_.round_start_time, ctx_.clock.seconds_since_midnight());
        game_.time_bonus = board::time_bonus(level_->bonus, t, game_.wrong_tries);
        status.time_bonus_label = {board::time_bonus_text(game_.time_bonus), true};
    }
    if (game_.pairs_done != 4) return;
    game_.pairs_done = 5;
    if (play_again.caption == kShowScoresSummary) {
        if (level_->two_clues)
            for (int i = 0; i < kSlots; ++i) card(i).text_opaque = false;
        game_over.visible = true;
        game_.banner_ticks = 0;
        return;
    }
    build_review(false);
}

void ThreeBoard::click_continue() {
    if (!bonus.continue_visible) return;
    bonus.press_continue();
    if (play_again.caption.empty()) play_again.caption = kContinue;
    if (!game_.deal.last_round) play_again.visible = true;
    for (int i = 0; i <= 6; ++i) card(i).hide_contents();
    window_caption += board::kReviewCaptionSuffix;
}

PlayAgain ThreeBoard::click_play_again() {
    if (!play_again.visible) return PlayAgain::nothing;
    if (play_again.caption != kShowScoresSummary) {
        play_again.caption.clear();
        return PlayAgain::next_round;
    }
    Session& s = ctx_.session;
    const int score = board::average_score(game_.scores.total_game_score, s.round_number);
    record_finished_game(ctx_, score);
    s.round_number = 0;
    game_.deal.last_round = false;
    game_.scores.total_game_score = 0;
    s.clear_president_used();
    play_again.caption.clear();
    return PlayAgain::end_of_game;
}

}  // namespace gm::three
