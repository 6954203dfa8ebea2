// The board's two timers: Timer1 grows the reward text, holds the banners, removes
// evaluated and named pairs and ends the round; Timer2 keeps the time bonus and starts the
// review. Every wait is counted in ticks; only the time bonus reads the clock.

#include <span>

#include "app/context.h"
#include "app/cues.h"
#include "boards/shared/score_texts.h"
#include "boards/six/six_board.h"
#include "boards/six/six_content.h"
#include "ui/services.h"

namespace gm::six {

namespace {
// pairs_done once the round is finished (the bonus question is up), and once the review
// is built.
constexpr int kRoundFinished = 7;
constexpr int kReviewBuilt = 8;
}  // namespace

void SixBoard::timer1_tick() {
    if (board::reward_tick(view_.bonus.reward, game_.banner_ticks) == board::RewardTick::holding)
        return;
    if (view_.game_over) {
        if (++game_.banner_ticks < board::ticks::game_over) return;
        view_.game_over = false;
        view_.play_again.visible = true;
        build_review();
    }
    if (view_.one_hundred_percent) {
        if (++game_.banner_ticks < board::ticks::banner) return;
        view_.one_hundred_percent = false;
        show_bonus_question();
    }
    if (pairs_done_ < kRoundFinished) play_tick();
}

// One tick of play; false when a wait holds the tick.
bool SixBoard::play_tick() {
    if (names_the_pair(level_)) {
        if (!name_buttons_showing() && count_blue() == 2) {
            if (!game_.delay.advance(board::ticks::delay)) return false;
            remove_named_pair();
        }
        if (pairs_done_ == kPairs && pairs_cleared_ == kPairs) {
            if (!game_.delay.advance(board::ticks::delay)) return false;
            finish_round();
        }
    } else if (pairs_done_ == kPairs) {
        if (!game_.delay.advance(board::ticks::delay)) return false;
        finish_round();
    }
    if (count_standing() < 2) return false;
    if (!game_.pair_clear.advance(board::ticks::pair_clear)) return false;
    for (int i = 0; i < kSlots; ++i) {
        board::Card& c = card(i);
        // On level 7 a blue pair waits for its name or stands named; only wrong pairs reset.
        if (board::is_blue(c.frame) && board::stands(c.frame) && !names_the_pair(level_))
            remove_card(i);
        else if (board::is_red(c.frame))
            c.frame = board::idle_frame();
    }
    return true;
}

void SixBoard::finish_round() {
    for (int i = 0; i < kSlots; ++i) remove_card(i);
    const int rate = board::hit_rate(pairs_done_, wrong_tries_);
    pairs_done_ = kRoundFinished;
    if (rate > 99) {
        game_.banner_ticks = 0;
        view_.one_hundred_percent = true;
        play_gated(ctx_.sound, ctx_.session, cues::applause);
    } else {
        show_bonus_question();
    }
    view_.play_again.visible = false;
    if (game_.deal.progress.last_round) view_.play_again.caption = kEndOfGameCaption;
}

void SixBoard::show_bonus_question() {
    const std::array<int, 3> presidents = {pairs_[0].president, pairs_[1].president,
                                           pairs_[2].president};
    view_.bonus.show(std::span(view_.cards).subspan(4, 3), presidents, content_of(ctx_));
}

void SixBoard::timer2_tick() {
    if (view_.one_hundred_percent ||
        view_.bonus.continue_caption == board::BonusQuestion::kContinueCaption ||
        view_.bonus.showing_question())
        return;
    if (!view_.play_again.visible && game_.scores.bonus_clock_on) {
        const float elapsed =
            board::elapsed_seconds(round_start_time_, ctx_.clock.seconds_since_midnight());
        time_bonus_ = board::time_bonus(time_bonus_rule(level_), elapsed, wrong_tries_);
        view_.status.time_bonus_label = {board::time_bonus_text(time_bonus_), true};
    }
    if (pairs_done_ != kRoundFinished) return;
    pairs_done_ = kReviewBuilt;
    if (view_.play_again.caption == kEndOfGameCaption) {
        view_.game_over = true;
        game_.banner_ticks = 0;
    } else {
        build_review();
    }
}

void SixBoard::click_continue() {
    if (!view_.bonus.continue_visible) return;
    view_.bonus.press_continue();
    if (view_.play_again.caption.empty()) view_.play_again.caption = kNextRoundCaption;
    if (!game_.deal.progress.last_round) view_.play_again.visible = true;
    for (int i = 0; i <= 6; ++i) card(i).hide_contents();
}

}  // namespace gm::six
