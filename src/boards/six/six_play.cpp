// The play of a round: picking cards two at a time, matching pairs, naming them on level 7,
// and the answer to the bonus question. A card's pick state is its frame (see frame_state.h).

#include <span>

#include "app/context.h"
#include "app/cues.h"
#include "app/session.h"
#include "boards/shared/bonus_answer.h"
#include "boards/six/six_board.h"
#include "boards/six/six_content.h"
#include "content/content_tables.h"
#include "content/essays.h"

namespace gm::six {

namespace {
constexpr int kAnswerCardFirst = 4;
}

int SixBoard::count_standing() const {
    int n = 0;
    for (const auto& c : view_.cards) n += board::stands(c.frame) ? 1 : 0;
    return n;
}

int SixBoard::count_blue() const {
    int n = 0;
    for (const auto& c : view_.cards) n += board::is_blue(c.frame) ? 1 : 0;
    return n;
}

bool SixBoard::name_buttons_showing() const {
    return view_.name_buttons[static_cast<std::size_t>(game_.last_name_button)].visible;
}

void SixBoard::set_all_clickable(bool clickable) {
    for (auto& c : view_.cards) c.clickable = clickable;
}

void SixBoard::remove_card(int index) {
    board::Card& c = card(index);
    c.hide_contents();
    c.frame = board::idle_frame();
}

void SixBoard::click_card(int index) {
    if (index < 0 || index >= kSlots) return;
    const board::Card& c = card(index);
    // Only what shows and carries the hand pointer reacts.
    if (!c.clickable || (!c.text_visible && !c.picture_visible)) return;
    if (view_.bonus.showing_question()) {
        answer_bonus(index);
        return;
    }
    if (pairs_done_ >= kPairs) return;
    if (has_pictures(level_)) restrict_to_other_kind(index);
    if (board::stands(c.frame)) {
        // A standing card: the first pick of this attempt is put back; anything else is
        // an evaluated card, which does not react.
        if (game_.pick_count == 0) return;
        set_all_clickable(true);
        card(index).frame = board::idle_frame();
        game_.pick_count = 0;
        return;
    }
    if (names_the_pair(level_) && !name_buttons_showing() && count_blue() == 2) {
        remove_named_pair();
        if (pairs_cleared_ < pairs_done_) return;
    }
    if (count_standing() > 1) clear_evaluated_pairs();
    pick(index);
}

// Levels 4 and 5: after a clue card only picture cards can complete the pair, and after a
// picture card only clue cards.
void SixBoard::restrict_to_other_kind(int index) {
    const bool picture = card(index).picture_card;
    for (auto& c : view_.cards) c.clickable = c.picture_card != picture;
    card(index).clickable = true;
}

void SixBoard::remove_named_pair() {
    for (auto& b : view_.name_buttons) b.visible = false;
    ++pairs_cleared_;
    for (int i = 0; i < kSlots; ++i)
        if (board::is_blue(card(i).frame)) remove_card(i);
}

// The pair of the previous attempt still stands: matched cards leave, wrong ones turn thin
// and black (their line stays drawn).
void SixBoard::clear_evaluated_pairs() {
    for (int i = 0; i < kSlots; ++i) {
        board::Card& c = card(i);
        if (!board::stands(c.frame)) continue;
        if (board::is_blue(c.frame)) {
            remove_card(i);
            c.text.clear();
        } else if (board::is_red(c.frame)) {
            c.frame = board::released_frame();
        }
    }
}

void SixBoard::pick(int index) {
    card(index).frame = board::picked_frame(kPickStyle);
    ++game_.pick_count;
    const int k = board::find_pair_by_slot(pairs_, index + 1);
    pick_president_ = k >= 0 ? pairs_[static_cast<std::size_t>(k)].president : 0;
    // Two cards pair when their president's picture file is the same, never by their texts.
    const std::string key = picture_file_name(pick_president_);
    if (game_.pick_count != 2) {
        first_pick_key_ = key;
        first_pick_president_ = pick_president_;
        first_pick_index_ = index;
        return;
    }
    game_.pick_count = 0;
    if (has_pictures(level_)) set_all_clickable(true);
    if (key == first_pick_key_) {
        match(index);
        return;
    }
    score_wrong_attempt();
    card(index).frame = board::wrong_frame(kPickStyle);
    card(first_pick_index_).frame = board::wrong_frame(kPickStyle);
}

void SixBoard::match(int index) {
    play_praise(ctx_.sound, ctx_.random, ctx_.clock, ctx_.session);
    view_.instruction.visible = false;
    const int first = first_pick_index_;
    const int p = pick_president_;
    if (names_the_pair(level_)) {
        set_all_clickable(false);
        view_.instruction = {kNameChoicePrompt, true};
        show_name_buttons(index);
        name_card_index_ = index;
        // The portraits wait, hidden, for the right name.
        card(index).picture = p;
        card(first).picture = p;
        return;
    }
    score_completed_pair();
    const board::Rect name_rect = (card(index).picture_card ? card(index) : card(first)).text_rect;
    for (int i : {index, first}) {
        board::Card& c = card(i);
        c.clickable = false;
        c.text = content_of(ctx_).president_name(p);
        c.text_visible = true;
        c.text_opaque = true;
        c.align = board::Align::center;
        c.font = board::fonts::name(slot::kCardPoints);
        c.text_rect = {c.picture_card ? c.text_rect.left : c.panel_rect.left, c.text_rect.top,
                       name_rect.width, name_rect.height};
        c.picture = p;
        c.picture_visible = true;
    }
}

// Level 7: the names of pairs 1..3, or of pairs 4..6 when the matched president is one of
// those, so the right name is always offered.
void SixBoard::show_name_buttons(int index) {
    const int k = board::find_pair_by_president(pairs_, pick_president_);
    name_button_group_ = k >= 3 ? 2 : 1;
    const int offset = name_button_group_ == 2 ? 3 : 0;
    const board::Rect& f = card(index).frame_rect;
    for (int b = 0; b < 3; ++b) {
        Button& button = view_.name_buttons[static_cast<std::size_t>(b)];
        button.caption =
            content_of(ctx_).president_name(pairs_[static_cast<std::size_t>(offset + b)].president);
        button.visible = true;
        button.enabled = true;
        button.left = f.left + names::kLeftInset;
        button.top = f.top + f.height - names::kTopsFromBottom[b];
    }
}

void SixBoard::click_name(int b) {
    if (b < 0 || b > 2) return;
    Button& button = view_.name_buttons[static_cast<std::size_t>(b)];
    if (!button.visible || !button.enabled) return;
    view_.instruction.visible = false;
    const ContentTables& tables = content_of(ctx_);
    const int offered =
        pairs_[static_cast<std::size_t>(b + (name_button_group_ == 2 ? 3 : 0))].president;
    if (tables.president_name(pick_president_) != tables.president_name(offered)) {
        score_wrong_attempt();
        button.enabled = false;
        view_.instruction = {kWrongNamePrompt, true};
        return;
    }
    set_all_clickable(true);
    play_praise(ctx_.sound, ctx_.random, ctx_.clock, ctx_.session);
    score_completed_pair();
    board::Card& first = card(first_pick_index_);
    board::Card& second = card(name_card_index_);
    for (board::Card* c : {&first, &second}) {
        c->picture_visible = true;
        c->text = tables.president_name(pick_president_);
        c->text_visible = true;
        c->text_opaque = true;
        c->align = board::Align::center;
        c->font = board::fonts::name(slot::kCardPoints);
        c->text_rect.left = c->panel_rect.left + names::kNamedInset;
        c->text_rect.width = names::kNamedWidth;
    }
    first.text_rect.height = names::kNamedHeight;
    for (auto& nb : view_.name_buttons) {
        nb.visible = false;
        nb.enabled = true;
    }
    game_.last_name_button = b;
}

void SixBoard::score_completed_pair() {
    ++pairs_done_;
    board::score_right_pair(kScoring, game_.scores, time_bonus_);
    show_scores();
}

void SixBoard::score_wrong_attempt() {
    ++wrong_tries_;
    play_gated(ctx_.sound, ctx_.session, cues::error);
    board::score_wrong_attempt(kScoring, game_.scores);
    show_scores();
}

void SixBoard::show_scores() {
    view_.status.show_scores(game_.scores);
}

void SixBoard::answer_bonus(int index) {
    const int which = index - kAnswerCardFirst;
    if (which < 0 || which > 2) return;
    board::answer_bonus_question(ctx_, view_.bonus,
                                 std::span(view_.cards).subspan(kAnswerCardFirst, 3), which,
                                 game_.scores, game_.average_score, view_.status);
}

}  // namespace gm::six
