// Play of a round: picking cards, taking a pick back, right and wrong pairs, level 6's name
// buttons, and the answer to the bonus question.
#include "app/context.h"
#include "app/cues.h"
#include "app/session.h"
#include "boards/shared/bonus_answer.h"
#include "boards/three/three_board.h"
#include "boards/three/three_content.h"
#include "boards/three/three_layout.h"
#include "content/essays.h"
#include "ui/services.h"

namespace gm::three {

namespace L = layout;
using board::Card;

namespace {
const board::PairScoring kScoring{kPairs, 33};
}

// Pairs store slot numbers counted from 1 while cards count from 0, so card 0 is looked up as slot
// 1. A card that belongs to no pair gives 0, which callers must read as "no president".
int ThreeBoard::president_on(int card_index) const {
    const int k = board::find_pair_by_slot(game_.pairs, card_index + 1);
    return k < 0 ? 0 : game_.pairs[static_cast<std::size_t>(k)].president;
}

int ThreeBoard::count_blue() const {
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        n += board::is_blue(cards[static_cast<std::size_t>(i)].frame) ? 1 : 0;
    return n;
}

int ThreeBoard::count_standing() const {
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        n += board::stands(cards[static_cast<std::size_t>(i)].frame) ? 1 : 0;
    return n;
}

// One button can stand for all three, because right_pair_level6 shows them together and click_name
// hides them together. last_name_button must stay within 0..2, as it is used as an index
// unchecked.
bool ThreeBoard::name_buttons_showing() const {
    return name_buttons[static_cast<std::size_t>(game_.last_name_button)].visible;
}

// While the bonus question shows, only cards 4 to 6 react, as answers; a click on another card is
// swallowed so that it cannot start a pick. Outside the question only the first kSlots cards can
// be picked.
void ThreeBoard::click_card(int i) {
    if (i < 0 || i > 6) return;
    const Card& c = card(i);
    // A hidden card cannot be clicked, nor one that shows the no-drop pointer.
    if (!c.clickable || !(c.text_visible || c.picture_visible)) return;
    if (bonus.showing_question()) {
        if (i >= 4) answer_bonus(i);
        return;
    }
    if (i < kSlots) pick(i);
}

// After a picture is picked only text cards can follow, and the reverse. The picked card itself
// stays clickable, since a second click on it is how the pick is taken back.
void ThreeBoard::restrict_to_other_kind(int i) {
    const bool picked_picture = card(i).picture_card;
    for (int j = 0; j < kSlots; ++j) card(j).clickable = card(j).picture_card != picked_picture;
    card(i).clickable = true;
}

// Takes level 6's named pair off the board and lets pairs_cleared catch up with pairs_done, the
// condition pick() checks before it accepts another card. The pair is found by its blue frames, so
// no other blue card may be standing at this moment.
void ThreeBoard::remove_named_pair() {
    for (auto& b : name_buttons) b.visible = false;
    ++game_.pairs_cleared;
    for (int j = 0; j < kSlots; ++j) {
        Card& c = card(j);
        if (!board::is_blue(c.frame)) continue;
        c.hide_contents();
        c.frame.line_visible = false;
        c.frame.color = board::colors::window_text;
    }
}

// Clears whatever the last evaluation left: blue frames are a right pair and disappear with their
// text, red frames are a wrong pair and return to the idle look with their contents kept for
// another try.
void ThreeBoard::clear_evaluated_pair() {
    for (int j = 0; j < kSlots; ++j) {
        Card& c = card(j);
        if (board::is_blue(c.frame)) {
            c.hide_contents();
            c.text.clear();
            c.frame.line_visible = false;
            c.frame.color = board::colors::window_text;
        } else if (board::is_red(c.frame)) {
            c.frame.line_width = board::kIdleLineWidth;
            c.frame.color = board::colors::window_text;
        }
    }
}

// The first pick stores its key, president and index in the game state; the second compares its
// key with the stored one and hands over to the right or wrong branch.
void ThreeBoard::pick(int i) {
    Card& c = card(i);
    if (level_->pictures) restrict_to_other_kind(i);
    c.frame.line_visible = true;
    // A frame that is not at idle width was picked before. With pick_count at 1 it is the open
    // first pick; with 0 it belongs to a pair already judged, and the click goes no further.
    if (c.frame.line_width != board::kIdleLineWidth) {
        if (game_.pick_count == 0) return;
        // The first pick taken back.
        c.frame = board::idle_frame();
        for (int j = 0; j < kSlots; ++j) card(j).clickable = true;
        game_.pick_count = 0;
        return;
    }
    // Once the right name has hidden the buttons, two blue cards are the named pair still on
    // display. It is removed now so that the new pick can go ahead; a pair still uncleared after
    // that blocks the pick.
    if (level_->two_clues) {
        if (!name_buttons_showing() && count_blue() == 2) remove_named_pair();
        if (game_.pairs_cleared < game_.pairs_done) return;
    }
    // Two standing frames are a judged pair left from before, so they go before the new card gets
    // its frame. An open first pick stands alone and is not touched.
    if (count_standing() >= 2) clear_evaluated_pair();

    c.frame = board::picked_frame({11});
    ++game_.pick_count;
    game_.pick_president = president_on(i);
    // Cards match by portrait file name rather than by president number, so two numbers that yield
    // the same name count as a pair.
    const std::string key = picture_file_name(game_.pick_president);
    if (game_.pick_count == 1) {
        game_.first_pick_key = key;
        game_.first_pick_president = game_.pick_president;
        game_.first_pick_index = i;
        return;
    }
    // The count returns to 0 before the pair is judged, so the next click starts a new pair
    // whatever the outcome.
    game_.pick_count = 0;
    if (level_->pictures)
        for (int j = 0; j < kSlots; ++j) card(j).clickable = true;
    if (key != game_.first_pick_key)
        wrong_pair(i);
    else if (level_->two_clues)
        right_pair_level6(i);
    else
        right_pair(i);
}

void ThreeBoard::score_pair() {
    board::score_right_pair(kScoring, game_.scores, game_.time_bonus);
    status.show_scores(game_.scores);
}

// Used where a pair needs no name afterwards: it is counted and scored at once, and both cards
// turn into name and portrait. Their blue frames stay, which is how clear_evaluated_pair finds
// them later.
void ThreeBoard::right_pair(int i) {
    play_praise(ctx_.sound, ctx_.random, ctx_.clock, ctx_.session);
    instruction.visible = false;
    ++game_.pairs_done;
    score_pair();
    const std::string& name = content_of(ctx_).president_name(game_.pick_president);
    for (int j : {i, game_.first_pick_index}) {
        Card& c = card(j);
        c.clickable = false;
        c.text = name;
        c.font = board::fonts::name(L::kCardPoints);
        c.align = board::Align::center;
        c.text_opaque = true;
        c.text_visible = true;
        c.picture = game_.pick_president;
        c.picture_visible = true;
    }
}

// Finding the pair is only half the task here: nothing is counted or scored until click_name
// accepts the name. All cards are locked meanwhile, so no new pick can overwrite pick_president or
// first_pick_index.
void ThreeBoard::right_pair_level6(int i) {
    instruction.visible = false;
    for (int j = 0; j < kSlots; ++j) card(j).clickable = false;
    play_praise(ctx_.sound, ctx_.random, ctx_.clock, ctx_.session);
    instruction = {kNowClick, true};
    const Card& c = card(i);
    for (int j = 0; j < 3; ++j) {
        Button& b = name_buttons[static_cast<std::size_t>(j)];
        b.caption =
            content_of(ctx_).president_name(game_.pairs[static_cast<std::size_t>(j)].president);
        b.visible = true;
        b.left = c.frame_rect.left + L::kNameButtonLeftOffset;
        b.top = c.frame_rect.top + c.frame_rect.height - L::kNameButtonBottomOffsets[j];
    }
    // click_name needs this index together with first_pick_index to reveal both cards of the pair.
    game_.name_card_index = i;
    // The portraits wait, hidden, until the name is right.
    card(i).picture = game_.pick_president;
    card(game_.first_pick_index).picture = game_.pick_president;
}

void ThreeBoard::wrong_pair(int i) {
    play_gated(ctx_.sound, ctx_.session, cues::error);
    ++game_.wrong_tries;
    board::score_wrong_attempt(kScoring, game_.scores);
    status.show_scores(game_.scores);
    card(i).frame.color = board::colors::red;
    card(game_.first_pick_index).frame.color = board::colors::red;
}

// A wrong name costs an attempt and disables its button, so the same mistake cannot be charged
// twice for one pair. The right name does the counting and scoring that right_pair_level6 put off.
void ThreeBoard::click_name(int j) {
    if (j < 0 || j > 2) return;
    Button& pressed = name_buttons[static_cast<std::size_t>(j)];
    if (!pressed.visible || !pressed.enabled) return;
    instruction.visible = false;
    const ContentTables& content = content_of(ctx_);
    if (pressed.caption != content.president_name(game_.pick_president)) {
        ++game_.wrong_tries;
        board::score_wrong_attempt(kScoring, game_.scores);
        status.show_scores(game_.scores);
        pressed.enabled = false;
        instruction = {kOops, true};
        play_gated(ctx_.sound, ctx_.session, cues::error);
        ctx_.sound.beep();
        return;
    }
    // Lifts the lock that right_pair_level6 placed on the cards.
    for (int k = 0; k < kSlots; ++k) card(k).clickable = true;
    play_praise(ctx_.sound, ctx_.random, ctx_.clock, ctx_.session);
    ++game_.pairs_done;
    score_pair();
    for (int k : {game_.name_card_index, game_.first_pick_index}) {
        Card& c = card(k);
        c.picture_visible = true;
        c.text = content.president_name(game_.pick_president);
        c.text_opaque = false;
        c.align = board::Align::center;
        c.font = board::fonts::name(L::kCardPoints);
    }
    for (auto& b : name_buttons) {
        b.enabled = true;
        b.visible = false;
    }
    game_.last_name_button = j;
}

// Answers sit on cards 4 to 6 and are numbered from 0, so a click on card 5 is passed on as answer
// 1.
void ThreeBoard::answer_bonus(int i) {
    std::span<Card> answer_cards(cards.data() + 4, 3);
    board::answer_bonus_question(ctx_, bonus, answer_cards, i - 4, game_.scores,
                                 game_.average_score, status);
}

}  // namespace gm::three
