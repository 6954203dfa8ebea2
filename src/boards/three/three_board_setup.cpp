// Set-up of a round: the controls as designed, the deal of three presidents, the random
// order of the six cards and the round's bonus question.
#include "app/context.h"
#include "app/numbers.h"
#include "app/screen_flow.h"
#include "app/session.h"
#include "boards/shared/score_texts.h"
#include "boards/three/three_board.h"
#include "boards/three/three_content.h"
#include "boards/three/three_era_deal.h"
#include "boards/three/three_layout.h"
#include "content/content_tables.h"
#include "content/essays.h"
#include "ui/services.h"

namespace gm::three {

namespace L = layout;
using board::Card;

ThreeBoard::ThreeBoard(Context& ctx)
    : ctx_(ctx), game_(ctx.flow.state<ThreeGameState>(kScreenName)), level_(&level_rules(1)) {}

void ThreeBoard::place_slots() {
    for (int i = 0; i < kSlots; ++i) {
        Card& c = card(i);
        c.frame_rect = {L::kFrameLeft[i], L::kFrameTop[i], L::kFrameWidth, L::kFrameHeight};
        c.picture_card = false;
        c.border_rect = {c.frame_rect.left + L::kBorderOffset, c.frame_rect.top + L::kBorderOffset,
                         L::kBorderWidth, L::kBorderHeight};
        c.border_visible = true;
        c.text_rect = {c.frame_rect.left + L::kTextLeftOffset, c.frame_rect.top + L::kTextTopOffset,
                       L::kTextWidth, L::kTextHeight};
        c.text.clear();
        c.text_visible = true;
        c.text_opaque = true;
        c.panel_rect = c.text_rect;
        c.panel_visible = false;
        c.picture_left = c.frame_rect.left + L::kPictureLeftOffset;
        c.picture_top = c.frame_rect.top + L::kPictureTopOffset;
        c.picture = 0;
        c.picture_visible = false;
    }
}

void ThreeBoard::setup() {
    Session& s = ctx_.session;
    ctx_.flow.set_reloading(kScreenName, false);
    level_ = &level_rules(s.game_level);
    rounds_per_game_ = rounds_per_game(s.subject_choice);

    // Controls as designed: element 6 and the review texts 7..11 are off the board.
    for (auto& c : cards) {
        c = Card{};
        c.hide_contents();
    }
    game_over = {false, L::kGameOverLeft, L::kGameOverTop};
    s.subject_caption = subject_caption_short(s.subject_choice);
    s.puzzle_kind = puzzle_kind_for_level(s.game_level);
    game_.scores.round_score = 0;
    game_.scores.bonus_clock_on = true;
    window_caption = board::window_caption(s.game_level, s.subject_caption);

    instruction = {level_->instruction, s.round_number <= 0};

    hundred_percent = {false, L::kHundredPercentLeft, L::kHundredPercentTop};
    game_.pairs = {};
    for (auto& b : name_buttons) b = Button{};
    for (int j = 0; j < 3; ++j) essay_buttons[static_cast<std::size_t>(j)] = Button{"Essay"};
    go_back = Button{"Go Back", false, true, 0, L::kGoBackTop};
    for (auto& e : essay_boxes) e = EssayBox{};
    for (int i = 0; i <= 6; ++i) card(i).clickable = true;
    game_.pairs_cleared = 0;
    game_.pairs_done = 0;
    game_.wrong_tries = 0;

    game_.round_start_time = ctx_.clock.seconds_since_midnight();
    place_slots();
    play_again = Button{"", false, true, L::kPlayAgainLeft, L::kPlayAgainTop};

    ctx_.random.seed(ctx_.clock.seconds_since_midnight());
    ++s.round_number;

    status = board::StatusBar{};
    status.show_round(s.game_level, s.round_number, rounds_per_game_, game_.scores.total_game_score,
                      game_.average_score);

    if (s.round_number == 1) {
        game_.current_era = 1;
        game_.previous_era = 1;
        s.clear_president_used();
        game_.era_position_used.fill(false);
        game_.pick_count = 0;
        game_.deal = {};
    }

    deal_presidents();
    if (game_.deal.last_round) game_.deal.pool_drawn_count = 0;

    for (int i = 0; i < kSlots; ++i) card(i).picture_visible = false;
    game_.slot_order = board::draw_slot_order(ctx_.random, kSlots);
    board::assign_slots(game_.pairs, game_.slot_order);

    const int k = random_pick(ctx_.random, kPairs);
    game_.zany_president = game_.pairs[static_cast<std::size_t>(k - 1)].president;
    game_.zany_number = random_pick(ctx_.random, 2);
    bonus.prepare(game_.zany_president,
                  content_of(ctx_).zany_question(game_.zany_number, game_.zany_president),
                  content_of(ctx_).zany_answer(game_.zany_number, game_.zany_president));

    for (int i = 0; i < kSlots; ++i) card(i).frame.line_visible = false;
    for (int pair = 0; pair < kPairs; ++pair) deal_cards(pair);

    bonus.continue_visible = false;
    bonus.continue_caption.clear();
}

void ThreeBoard::deal_presidents() {
    Session& s = ctx_.session;
    const ContentTables& content = content_of(ctx_);
    if (s.subject_choice == 0)
        era_deal(game_, s.president_used, content, ctx_.random, s.round_number, rounds_per_game_);
    else
        board::subject_deal(ctx_.random, content, s.subject_choice, game_.pairs, s.president_used,
                            game_.deal);
}

void ThreeBoard::make_clue_card(Card& c, const std::string& text) {
    c.panel_visible = true;
    c.text_rect.height = L::kTextHeight;
    c.text = text;
    c.align = board::Align::left;
    c.font = board::fonts::clue(L::kCardPoints);
    c.text_rect.left += L::kClueTextShift;
    c.text_rect.width -= L::kClueTextNarrowing;
}

void ThreeBoard::deal_cards(int k) {
    const ContentTables& content = content_of(ctx_);
    board::BoardPair& pair = game_.pairs[static_cast<std::size_t>(k)];
    const int p = pair.president;
    Card& a = card(pair.picture_slot - 1);
    Card& b = card(pair.clue_slot - 1);
    const int clues = content.clue_count(p);

    pair.clue_number = board::draw_clue(ctx_.random, clues);
    // Level 1 shows clue 1 or 2 in the review; a record with one clue has only that one.
    if (level_->names_on_second)
        pair.clue_number = random_pick(ctx_.random, std::min(2, std::max(1, clues)));
    if (level_->two_clues) {
        const auto [first, second] = board::draw_two_clues(ctx_.random, clues);
        pair.clue_number = first;
        pair.second_clue_number = second;
        a.text = content.clue_text(pair.second_clue_number, p);
    }
    if (level_->pictures) {
        a.text = content.president_name(p);
        a.align = board::Align::center;
        a.font = board::fonts::name(L::kCardPoints);
        if (!level_->name_on_picture) a.text.clear();
        a.picture_visible = true;
        a.picture = p;
        a.picture_card = true;
    }
    make_clue_card(b, content.clue_text(pair.clue_number, p));
    if (level_->two_clues) {
        play_again.top = L::kPlayAgainTopLevel6;
        make_clue_card(a, a.text);
    }
    if (level_->names_on_second) {
        b.text = content.president_name(p);
        b.font = board::fonts::name(L::kCardPoints);
        b.align = board::Align::center;
    }
}

}  // namespace gm::three
