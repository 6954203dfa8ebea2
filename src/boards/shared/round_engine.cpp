// The round engine: set-up and deal, picking and pairing, the names of a two-clue level,
// the two timers with the time bonus and the end of the round, the bonus question, and the
// button that leads to the next round or the score summary.
#include "boards/shared/round_engine.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "boards/shared/bonus_answer.h"
#include "boards/shared/score_texts.h"
#include "content/content_tables.h"
#include "content/essays.h"
#include "core/cues.h"
#include "core/levels.h"
#include "core/numbers.h"
#include "core/session.h"
#include "players/game_record.h"

namespace gm::board {

namespace {
constexpr int kAnswerCardFirst = 4;
constexpr int kAnswerCards = 3;
}  // namespace

const LevelDeal& BoardDescription::level(int game_level) const {
    for (const auto& l : levels)
        if (l.level == game_level) return l;
    throw std::logic_error(std::string(screen_name) + " does not play level " +
                           std::to_string(game_level));
}

void register_levels(const BoardDescription& board) {
    for (const LevelDeal& l : board.levels)
        game_levels().add({l.level, board.screen_name, l.puzzle_kind, l.menu_caption});
}

RoundEngine::RoundEngine(const BoardDescription& board, Session& session, BoardGame& game,
                         const ContentTables& content, Services services, GameFiles files)
    : board_(board),
      session_(session),
      game_(game),
      content_(content),
      services_(services),
      files_(std::move(files)),
      level_(&board.levels.front()) {
    view_.bonus = BonusQuestion{board_.circle_top_offset};
}

// ---------------------------------------------------------------------------------------
// Set-up.

void RoundEngine::setup() {
    Session& s = session_;
    level_ = &board_.level(s.game_level);
    rounds_per_game_ = rounds_per_game(content_, board_.pairs, s.subject_choice);

    // Controls as designed: the review's extra cards and the answer card past the board
    // start off the board.
    for (auto& c : view_.cards) {
        c = Card{};
        c.hide_contents();
    }
    view_.hundred_percent = board_.hundred_percent;
    view_.game_over = board_.game_over;
    s.subject_caption = subject_caption_short(s.subject_choice, content_.last_presidency());
    s.puzzle_kind = puzzle_kind_for_level(s.game_level);
    game_.scores.round_score = 0;
    game_.scores.bonus_clock_on = true;
    view_.window_caption = window_caption(s.game_level, s.subject_caption);
    view_.instruction = {level_->instruction,
                         !board_.instruction_first_round_only || s.round_number <= 0};

    for (auto& b : view_.name_buttons) b = Button{};
    for (auto& b : view_.essay_buttons) b = Button{"Essay"};
    view_.go_back = Button{"Go Back"};
    for (auto& e : view_.essay_boxes) e = EssayBox{};
    view_.essay_frame_visible = false;
    round_ = RoundValues{};

    round_.round_start_time = services_.clock.seconds_since_midnight();
    place_slots();
    view_.play_again = Button{"", false, true, board_.play_again_left, board_.play_again_top};

    services_.random.seed(services_.clock.seconds_since_midnight());
    ++s.round_number;
    view_.status = StatusBar{};
    view_.status.show_round(s.game_level, s.round_number, rounds_per_game_,
                            game_.scores.total_game_score, game_.average_score);

    if (s.round_number == 1) {
        game_.deal.reset();
        s.clear_president_used();
        game_.pick_count = 0;
        game_.missed.clear();
        game_.tally.clear();
    }

    deal_presidents();
    std::span<BoardPair> pairs(round_.pairs.data(), static_cast<std::size_t>(board_.pairs));
    round_.slot_order = draw_slot_order(services_.random, board_.cards);
    assign_slots(pairs, round_.slot_order);
    prepare_bonus_question();
    for (int k = 0; k < board_.pairs; ++k) deal_cards(k);
}

void RoundEngine::place_slots() {
    const SlotGeometry& g = board_.geometry;
    for (int i = 0; i < board_.cards; ++i) {
        Card& c = edit_card(i);
        c.frame_rect = g.frame_of_slot(i + 1);
        const Rect& f = c.frame_rect;
        c.border_rect = {f.left + g.border_inset, f.top + g.border_inset, g.border_width,
                         g.border_height};
        c.border_visible = true;
        c.text_rect = {f.left + g.text_left, f.top + g.text_top, g.text_width, g.text_height};
        c.text.clear();
        c.text_visible = true;
        c.text_opaque = true;
        c.panel_rect = c.text_rect;
        c.panel_visible = board_.panel_behind_every_card;
        c.picture_left = f.left + g.picture_left;
        c.picture_top = f.top + g.picture_top;
        c.picture = 0;
        c.picture_visible = false;
        c.picture_card = false;
        c.clickable = true;
    }
}

void RoundEngine::deal_presidents() {
    Session& s = session_;
    std::span<BoardPair> pairs(round_.pairs.data(), static_cast<std::size_t>(board_.pairs));
    if (s.subject_choice == 0)
        board_.era_deal(game_.deal, s.president_used, content_, services_.random, pairs,
                        s.round_number, rounds_per_game_);
    else
        subject_deal(services_.random, content_, s.subject_choice, pairs, s.president_used,
                     game_.deal.progress);
    if (game_.deal.progress.last_round) {
        if (board_.used_cleared_on_last_round) s.clear_president_used();
        game_.deal.progress.pool_drawn_count = 0;
    }
}

void RoundEngine::prepare_bonus_question() {
    // Always one of the presidents of pairs 1..3, the three the answer cards offer.
    const int k = random_pick(services_.random, kAnswerCards);
    round_.zany_president = round_.pairs[static_cast<std::size_t>(k - 1)].president;
    round_.zany_number = random_pick(services_.random, 2);
    view_.bonus.prepare(round_.zany_president,
                        content_.zany_question(round_.zany_number, round_.zany_president),
                        content_.zany_answer(round_.zany_number, round_.zany_president));
}

void RoundEngine::make_clue_card(Card& c, const std::string& text) {
    const SlotGeometry& g = board_.geometry;
    c.panel_visible = true;
    c.text = text;
    c.text_visible = true;
    c.align = Align::left;
    c.font = fonts::clue(g.card_points);
    c.text_rect.left += g.clue_shift;
    c.text_rect.width -= g.clue_narrowing;
}

void RoundEngine::deal_cards(int k) {
    const double points = board_.geometry.card_points;
    BoardPair& pair = round_.pairs[static_cast<std::size_t>(k)];
    const int p = pair.president;
    Card& first = edit_card(pair.picture_slot - 1);
    Card& second = edit_card(pair.clue_slot - 1);
    const int clues = content_.clue_count(p);

    pair.clue_number = draw_clue(services_.random, clues);
    // The second card shows the name: the review shows clue 1 or 2, and a record with one
    // clue has only that one.
    if (level_->names_on_second)
        pair.clue_number = random_pick(services_.random, std::min(2, std::max(1, clues)));
    if (level_->two_clues) {
        const auto [clue, other] = draw_two_clues(services_.random, clues);
        pair.clue_number = clue;
        pair.second_clue_number = other;
    }
    if (level_->pictures) {
        first.text = level_->name_on_picture ? content_.president_name(p) : std::string();
        first.align = Align::center;
        first.font = fonts::name(points);
        first.picture_visible = true;
        first.picture = p;
        first.picture_card = true;
    }
    make_clue_card(second, content_.clue_text(pair.clue_number, p));
    if (level_->two_clues) {
        view_.play_again.top = board_.play_again_top_two_clues;
        make_clue_card(first, content_.clue_text(pair.second_clue_number, p));
    }
    if (level_->names_on_second) {
        second.text = content_.president_name(p);
        second.font = fonts::name(points);
        second.align = Align::center;
    }
}

// ---------------------------------------------------------------------------------------
// Play.

int RoundEngine::president_on(int card_index) const {
    std::span<const BoardPair> pairs(round_.pairs.data(), static_cast<std::size_t>(board_.pairs));
    const int k = find_pair_by_slot(pairs, card_index + 1);
    return k < 0 ? 0 : round_.pairs[static_cast<std::size_t>(k)].president;
}

int RoundEngine::count_blue() const {
    int n = 0;
    for (int i = 0; i < board_.cards; ++i) n += is_blue(card(i).frame) ? 1 : 0;
    return n;
}

int RoundEngine::count_standing() const {
    int n = 0;
    for (int i = 0; i < board_.cards; ++i) n += stands(card(i).frame) ? 1 : 0;
    return n;
}

bool RoundEngine::name_buttons_showing() const {
    return view_.name_buttons[static_cast<std::size_t>(game_.last_name_button)].visible;
}

void RoundEngine::set_all_clickable(bool clickable) {
    for (int i = 0; i < board_.cards; ++i) edit_card(i).clickable = clickable;
}

void RoundEngine::remove_card(int i) {
    Card& c = edit_card(i);
    c.hide_contents();
    c.frame = idle_frame();
}

void RoundEngine::click_card(int i) {
    if (i < 0 || i >= kMaxCards) return;
    const Card& c = edit_card(i);
    // A hidden card cannot be clicked, nor one that shows the no-drop pointer.
    if (!c.clickable || !(c.text_visible || c.picture_visible)) return;
    if (view_.bonus.showing_question()) {
        answer_bonus(i);
        return;
    }
    if (i >= board_.cards || round_.phase != RoundPhase::play || round_.pairs_done >= board_.pairs)
        return;
    if (level_->pictures) restrict_to_other_kind(i);
    if (board_.frame_line_shown_on_click) edit_card(i).frame.line_visible = true;
    if (stands(edit_card(i).frame)) {
        // A standing card: the first pick of this attempt is put back; an evaluated card
        // does not react.
        if (game_.pick_count == 0) return;
        take_back(i);
        return;
    }
    if (level_->two_clues) {
        // A named pair still on the board leaves before the next pick counts.
        if (!name_buttons_showing() && count_blue() == 2) remove_named_pair();
        if (round_.pairs_cleared < round_.pairs_done) return;
    }
    if (count_standing() >= 2) clear_evaluated_pairs();
    pick(i);
}

bool RoundEngine::card_in_play(int i) const {
    if (i < 0 || i >= kMaxCards) return false;
    const Card& c = card(i);
    if (!c.clickable || !(c.text_visible || c.picture_visible)) return false;
    if (view_.bonus.showing_question())
        return i >= kAnswerCardFirst && i < kAnswerCardFirst + kAnswerCards;
    if (i >= board_.cards || round_.phase != RoundPhase::play || round_.pairs_done >= board_.pairs)
        return false;
    if (stands(c.frame)) return game_.pick_count > 0 && i == round_.first_pick_index;
    return true;
}

void RoundEngine::take_back(int i) {
    edit_card(i).frame = idle_frame();
    set_all_clickable(true);
    game_.pick_count = 0;
}

// After a picture card only other cards can complete the pair, and after another card
// only picture cards.
void RoundEngine::restrict_to_other_kind(int i) {
    const bool picture = edit_card(i).picture_card;
    for (int j = 0; j < board_.cards; ++j)
        edit_card(j).clickable = edit_card(j).picture_card != picture;
    edit_card(i).clickable = true;
}

void RoundEngine::remove_named_pair() {
    for (auto& b : view_.name_buttons) b.visible = false;
    ++round_.pairs_cleared;
    for (int j = 0; j < board_.cards; ++j)
        if (is_blue(edit_card(j).frame)) remove_card(j);
}

// The pair of the previous attempt still stands: matched cards leave, wrong ones turn thin
// and black (their line stays drawn).
void RoundEngine::clear_evaluated_pairs() {
    for (int j = 0; j < board_.cards; ++j) {
        Card& c = edit_card(j);
        if (!stands(c.frame)) continue;
        if (is_blue(c.frame)) {
            remove_card(j);
            c.text.clear();
        } else if (is_red(c.frame)) {
            c.frame = released_frame();
        }
    }
}

void RoundEngine::pick(int i) {
    edit_card(i).frame = picked_frame(board_.pick);
    ++game_.pick_count;
    round_.pick_president = president_on(i);
    // Two cards pair when their president's picture file is the same, never by their texts.
    const std::string key = picture_file_name(round_.pick_president);
    if (game_.pick_count != 2) {
        round_.first_pick_key = key;
        round_.first_pick_president = round_.pick_president;
        round_.first_pick_index = i;
        return;
    }
    game_.pick_count = 0;
    if (level_->pictures) set_all_clickable(true);
    if (key == round_.first_pick_key) {
        match(i);
        return;
    }
    score_wrong();
    // Either card may be the one the player did not know: both presidents count as missed.
    game_.missed.record(round_.first_pick_president);
    game_.missed.record(round_.pick_president);
    game_.tally.wrong(round_.first_pick_president);
    game_.tally.wrong(round_.pick_president);
    edit_card(i).frame = wrong_frame(board_.pick);
    edit_card(round_.first_pick_index).frame = wrong_frame(board_.pick);
}

void RoundEngine::match(int i) {
    play_praise(services_.sound, services_.random, services_.clock, session_);
    view_.instruction.visible = false;
    const int first = round_.first_pick_index;
    const int p = round_.pick_president;
    edit_card(i).frame = matched_frame(board_.pick);
    edit_card(first).frame = matched_frame(board_.pick);
    if (level_->two_clues) {
        offer_names(i);
        return;
    }
    score_pair();
    const Rect name_rect = (edit_card(i).picture_card ? edit_card(i) : edit_card(first)).text_rect;
    for (int j : {i, first}) {
        Card& c = edit_card(j);
        c.clickable = false;
        c.text = content_.president_name(p);
        c.font = fonts::name(board_.geometry.card_points);
        c.align = Align::center;
        c.text_opaque = true;
        c.text_visible = true;
        if (board_.matched_texts_sized_as_picture)
            c.text_rect = {c.picture_card ? c.text_rect.left : c.panel_rect.left, c.text_rect.top,
                           name_rect.width, name_rect.height};
        c.picture = p;
        c.picture_visible = true;
    }
}

// The names of pairs 1..3, or of pairs 4..6 when the matched president is one of those,
// so the right name is always offered.
void RoundEngine::offer_names(int i) {
    set_all_clickable(false);
    view_.instruction = {kNowClick, true};
    std::span<const BoardPair> pairs(round_.pairs.data(), static_cast<std::size_t>(board_.pairs));
    const int k = find_pair_by_president(pairs, round_.pick_president);
    round_.name_button_group = k >= 3 ? 2 : 1;
    const int offset = round_.name_button_group == 2 ? 3 : 0;
    const Rect& f = edit_card(i).frame_rect;
    const SlotGeometry& g = board_.geometry;
    for (int b = 0; b < kNameButtons; ++b) {
        Button& button = view_.name_buttons[static_cast<std::size_t>(b)];
        button.caption =
            content_.president_name(round_.pairs[static_cast<std::size_t>(offset + b)].president);
        button.visible = true;
        button.enabled = true;
        button.left = f.left + g.name_button_left;
        button.top = f.top + f.height - g.name_button_bottoms[static_cast<std::size_t>(b)];
    }
    round_.name_card_index = i;
    // The portraits wait, hidden, for the right name.
    edit_card(i).picture = round_.pick_president;
    edit_card(round_.first_pick_index).picture = round_.pick_president;
}

void RoundEngine::click_name(int j) {
    if (j < 0 || j >= kNameButtons) return;
    Button& pressed = view_.name_buttons[static_cast<std::size_t>(j)];
    if (!pressed.visible || !pressed.enabled) return;
    view_.instruction.visible = false;
    const int offered =
        round_.pairs[static_cast<std::size_t>(j + (round_.name_button_group == 2 ? 3 : 0))]
            .president;
    const std::string& name = content_.president_name(round_.pick_president);
    if (name != content_.president_name(offered)) {
        score_wrong();
        // The pair was right; it is its president's name the player did not know.
        game_.missed.record(round_.pick_president);
        game_.tally.wrong(round_.pick_president);
        pressed.enabled = false;
        view_.instruction = {kOops, true};
        if (board_.beep_on_wrong_name) services_.sound.beep();
        return;
    }
    set_all_clickable(true);
    play_praise(services_.sound, services_.random, services_.clock, session_);
    score_pair();
    Card& first = edit_card(round_.first_pick_index);
    Card& second = edit_card(round_.name_card_index);
    for (Card* c : {&first, &second}) {
        c->picture_visible = true;
        c->text = name;
        c->align = Align::center;
        c->font = fonts::name(board_.geometry.card_points);
    }
    board_.style_named_pair(first, second);
    for (auto& b : view_.name_buttons) {
        b.enabled = true;
        b.visible = false;
    }
    game_.last_name_button = j;
}

void RoundEngine::score_pair() {
    ++round_.pairs_done;
    // A pair is scored once it is matched (and named, on a two-clue level).
    game_.tally.right(round_.pick_president);
    score_right_pair(board_.scoring, game_.scores, round_.time_bonus);
    view_.status.show_scores(game_.scores);
}

void RoundEngine::score_wrong() {
    play_gated(services_.sound, session_, Cue::error);
    ++round_.wrong_tries;
    score_wrong_attempt(board_.scoring, game_.scores);
    view_.status.show_scores(game_.scores);
}

void RoundEngine::answer_bonus(int i) {
    const int which = i - kAnswerCardFirst;
    if (which < 0 || which >= kAnswerCards) return;
    const BonusAnswer answer =
        answer_bonus_question(services_, session_, view_.bonus,
                              std::span(view_.cards).subspan(kAnswerCardFirst, kAnswerCards), which,
                              game_.scores, game_.average_score, view_.status);
    if (answer.right) {
        game_.tally.right(round_.zany_president);
    } else {
        game_.missed.record(round_.zany_president);
        game_.tally.wrong(round_.zany_president);
    }
}

// ---------------------------------------------------------------------------------------
// Timers.

bool RoundEngine::round_complete() const {
    if (level_->two_clues)
        return round_.pairs_done == board_.pairs && round_.pairs_cleared == board_.pairs;
    return round_.pairs_done == board_.pairs;
}

void RoundEngine::timer1_tick() {
    if (reward_tick(view_.bonus.reward, game_.banner_ticks) == RewardTick::holding) return;
    if (view_.game_over.visible) {
        if (++game_.banner_ticks < ticks::game_over) return;
        end_game_over();
    }
    if (view_.hundred_percent.visible) {
        if (++game_.banner_ticks < ticks::banner) return;
        end_hundred_percent();
    }
    if (round_.phase == RoundPhase::play) play_tick();
}

void RoundEngine::end_game_over() {
    view_.game_over.visible = false;
    view_.play_again.visible = true;
    board_.review.build(review_scope(), true);
}

void RoundEngine::end_hundred_percent() {
    view_.hundred_percent.visible = false;
    show_bonus_question();
}

// The three messages only delay what follows them; no score, count or pick depends on how
// long they stood. The shared banner counter needs no reset: each display zeroes it when
// it starts.
bool RoundEngine::skip_messages() {
    bool skipped = false;
    if (view_.bonus.reward.visible) {
        view_.bonus.reward.hide();
        skipped = true;
    }
    if (view_.game_over.visible) {
        end_game_over();
        skipped = true;
    }
    if (view_.hundred_percent.visible) {
        end_hundred_percent();
        skipped = true;
    }
    return skipped;
}

// One tick of play: a named pair leaves after its pause, the round ends after the pause
// that follows its last pair, and evaluated pairs are cleared after theirs. False when a
// wait holds the tick.
bool RoundEngine::play_tick() {
    if (level_->two_clues && !name_buttons_showing() && count_blue() == 2) {
        if (!game_.delay.advance(ticks::delay)) return false;
        remove_named_pair();
    }
    if (round_complete()) {
        if (!game_.delay.advance(ticks::delay)) return false;
        finish_round();
    }
    if (count_standing() < 2) return false;
    if (!game_.pair_clear.advance(ticks::pair_clear)) return false;
    for (int i = 0; i < board_.cards; ++i) {
        Card& c = edit_card(i);
        // A blue pair on a two-clue level waits for its name or stands named; only wrong
        // pairs go back to idle there.
        if (is_blue(c.frame) && stands(c.frame) && !level_->two_clues)
            remove_card(i);
        else if (is_red(c.frame))
            c.frame = idle_frame();
    }
    return true;
}

void RoundEngine::finish_round() {
    for (int i = 0; i < board_.cards; ++i) remove_card(i);
    const int rate = hit_rate(round_.pairs_done, round_.wrong_tries);
    round_.phase = RoundPhase::bonus;
    if (rate > 99) {
        game_.banner_ticks = 0;
        view_.hundred_percent.visible = true;
        play_gated(services_.sound, session_, Cue::applause);
    } else {
        show_bonus_question();
    }
    view_.play_again.visible = false;
    if (game_.deal.progress.last_round) {
        round_.last_of_game = true;
        view_.play_again.caption = kShowScoresSummary;
    }
}

void RoundEngine::show_bonus_question() {
    const std::array<int, kAnswerCards> presidents = {
        round_.pairs[0].president, round_.pairs[1].president, round_.pairs[2].president};
    view_.bonus.show(std::span(view_.cards).subspan(kAnswerCardFirst, kAnswerCards), presidents,
                     content_);
}

void RoundEngine::timer2_tick() {
    // The banner, the question and its answer hold the round until Continue is pressed.
    if (view_.hundred_percent.visible || view_.bonus.showing_question() ||
        view_.bonus.continue_visible)
        return;
    if (!view_.play_again.visible && game_.scores.bonus_clock_on) {
        const float t =
            elapsed_seconds(round_.round_start_time, services_.clock.seconds_since_midnight());
        round_.time_bonus = time_bonus(level_->bonus, t, round_.wrong_tries);
        view_.status.time_bonus_label = {time_bonus_text(round_.time_bonus), true};
    }
    if (round_.phase != RoundPhase::bonus) return;
    round_.phase = RoundPhase::review;
    if (round_.last_of_game) {
        if (board_.review.before_game_over) board_.review.before_game_over(review_scope());
        view_.game_over.visible = true;
        game_.banner_ticks = 0;
        return;
    }
    board_.review.build(review_scope(), false);
}

// ---------------------------------------------------------------------------------------
// Buttons.

void RoundEngine::click_continue() {
    if (!view_.bonus.continue_visible) return;
    view_.bonus.press_continue();
    if (!round_.last_of_game) view_.play_again.caption = kContinueCaption;
    if (!game_.deal.progress.last_round) view_.play_again.visible = true;
    for (int i = 0; i <= kAnswerCardFirst + kAnswerCards - 1; ++i) edit_card(i).hide_contents();
    if (board_.review_caption_on_continue) view_.window_caption += kReviewCaptionSuffix;
}

PlayAgain RoundEngine::click_play_again() {
    Button& button = view_.play_again;
    if (!button.visible) return PlayAgain::nothing;
    if (!round_.last_of_game) {
        button.caption.clear();
        return PlayAgain::next_round;
    }
    Session& s = session_;
    const int score = average_score(game_.scores.total_game_score, s.round_number);
    record_finished_game(s, services_.clock, services_.dialogs, files_.history, score, game_.tally);
    s.round_number = 0;
    game_.deal.progress.last_round = false;
    game_.scores.total_game_score = 0;
    s.clear_president_used();
    button.caption.clear();
    return PlayAgain::end_of_game;
}

ReviewScope RoundEngine::review_scope() {
    return {view_,
            std::span<const BoardPair>(round_.pairs.data(), static_cast<std::size_t>(board_.pairs)),
            round_.excerpt_paragraph,
            round_.excerpt_sentence,
            *level_,
            content_,
            files_.data_dir};
}

void RoundEngine::click_essay(int j) {
    if (j < 0 || j >= kMaxPairs || !view_.essay_buttons[static_cast<std::size_t>(j)].visible)
        return;
    board_.review.open_essay(review_scope(), j);
}

void RoundEngine::click_go_back() {
    if (!view_.go_back.visible) return;
    board_.review.close_essay(review_scope());
}

}  // namespace gm::board
