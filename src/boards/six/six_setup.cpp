// Set-up of a round: the controls in their designed state, the status bar, the deal of six
// presidents and their twelve cards, and the round's bonus question.

#include "app/context.h"
#include "app/numbers.h"
#include "app/screen_flow.h"
#include "app/session.h"
#include "boards/shared/score_texts.h"
#include "boards/six/six_board.h"
#include "boards/six/six_content.h"
#include "content/content_tables.h"
#include "ui/services.h"

namespace gm::six {

const ContentTables& content_of(const Context& ctx) {
    static const ContentTables empty;
    return ctx.content ? *ctx.content : empty;
}

SixGameState& six_game_state(Context& ctx) {
    return ctx.flow.state<SixGameState>(screens::six_board);
}

SixBoard::SixBoard(Context& ctx) : ctx_(ctx), game_(six_game_state(ctx)) {}

void SixBoard::setup() {
    Session& session = ctx_.session;
    ctx_.flow.set_reloading(screens::six_board, false);
    level_ = session.game_level;
    session.subject_caption = subject_caption_short(session.subject_choice);
    game_.scores.round_score = 0;
    game_.scores.bonus_clock_on = true;
    session.puzzle_kind = puzzle_kind_for_level(level_);
    view_.window_caption = board::window_caption(level_, session.subject_caption);
    rounds_per_game_ = rounds_per_game(session.subject_choice);
    view_.instruction = {instruction_for_level(level_), true};
    view_.reward_top = round_half_even(kRewardTopShare * kWindowHeight);

    reset_controls();
    round_start_time_ = ctx_.clock.seconds_since_midnight();
    pairs_done_ = 0;
    wrong_tries_ = 0;
    first_pick_index_ = 0;

    ctx_.random.seed(ctx_.clock.seconds_since_midnight());
    ++session.round_number;
    show_status_bar();
    if (session.round_number == 1) {
        game_.deal.reset();
        session.clear_president_used();
        game_.pick_count = 0;
    }
    deal_presidents();
    board::assign_slots(pairs_, board::draw_slot_order(ctx_.random, kSlots));
    prepare_bonus_question();
    for (int k = 0; k < kPairs; ++k) deal_cards(k);
}

void SixBoard::reset_controls() {
    pairs_ = {};
    for (auto& b : view_.name_buttons) b = Button{};
    pairs_cleared_ = 0;
    view_.go_back.visible = false;
    view_.essay = {};
    for (auto& b : view_.essay_buttons) b = Button{"Essay"};
    view_.play_again = Button{};
    for (int s = 1; s <= kSlots; ++s) {
        board::Card& c = card(s - 1);
        c = board::Card{};
        c.frame_rect = frame_rect_of_slot(s);
        const board::Rect& f = c.frame_rect;
        c.border_rect = {f.left + slot::kBorderInset, f.top + slot::kBorderInset,
                         slot::kBorderWidth, slot::kBorderHeight};
        c.text_rect = {f.left + slot::kTextInset, f.top + slot::kTextInset, slot::kTextWidth,
                       slot::kTextHeight};
        c.panel_rect = c.text_rect;
        c.panel_visible = true;
        c.picture_left = f.left + slot::kPictureLeft;
        c.picture_top = f.top + slot::kPictureTop;
    }
}

void SixBoard::show_status_bar() {
    view_.status.show_round(level_, ctx_.session.round_number, rounds_per_game_,
                            game_.scores.total_game_score, game_.average_score);
}

void SixBoard::deal_presidents() {
    Session& session = ctx_.session;
    const ContentTables& tables = content_of(ctx_);
    if (session.subject_choice == 0)
        deal_all_presidents(game_.deal, session.president_used, tables, ctx_.random, pairs_);
    else
        board::subject_deal(ctx_.random, tables, session.subject_choice, pairs_,
                            session.president_used, game_.deal.progress);
    if (game_.deal.progress.last_round) {
        session.clear_president_used();
        game_.deal.progress.pool_drawn_count = 0;
    }
}

void SixBoard::prepare_bonus_question() {
    const ContentTables& tables = content_of(ctx_);
    // Always one of the presidents of pairs 1..3, the three the answer cards offer.
    const int k = random_pick(ctx_.random, 3);
    const int president = pairs_[static_cast<std::size_t>(k - 1)].president;
    const int number = random_pick(ctx_.random, 2);
    view_.bonus.prepare(president, tables.zany_question(number, president),
                        tables.zany_answer(number, president));
}

namespace {
// A card that shows a clue: left-aligned Times New Roman, its text clear of the panel's edge.
void make_clue_card(board::Card& c, const std::string& text) {
    c.text = text;
    c.text_visible = true;
    c.align = board::Align::left;
    c.font = board::fonts::clue(slot::kCardPoints);
    c.text_rect.left += slot::kClueShiftRight;
    c.text_rect.width -= slot::kClueNarrower;
    c.panel_visible = true;
}
}  // namespace

void SixBoard::deal_cards(int k) {
    const ContentTables& tables = content_of(ctx_);
    board::BoardPair& pair = pairs_[static_cast<std::size_t>(k)];
    const int p = pair.president;
    pair.clue_number = board::draw_clue(ctx_.random, tables.clue_count(p));
    board::Card& first = card(pair.picture_slot - 1);
    board::Card& second = card(pair.clue_slot - 1);
    if (names_the_pair(level_)) {
        const auto [clue, other] = board::draw_two_clues(ctx_.random, tables.clue_count(p));
        pair.clue_number = clue;
        pair.second_clue_number = other;
        make_clue_card(first, tables.clue_text(other, p));
    } else {
        first.text = level_ == 5 ? std::string() : tables.president_name(p);
        first.align = board::Align::center;
        first.font = board::fonts::name(slot::kCardPoints);
        first.picture = p;
        first.picture_visible = true;
        first.picture_card = true;
    }
    make_clue_card(second, tables.clue_text(pair.clue_number, p));
}

}  // namespace gm::six
