// The round review: six boxes on the light-yellow window, one per president with name,
// portrait, the clue of its clue card and an Essay button; the essay view; and the button
// that goes on to the next round or ends the game.

#include "app/context.h"
#include "app/session.h"
#include "boards/six/six_board.h"
#include "boards/six/six_content.h"
#include "content/content_tables.h"
#include "players/game_record.h"

namespace gm::six {

// Reuses the play cards instead of new ones: slots 0 to 5 become the boxes with name and portrait,
// slots 6 to 11 carry the clue texts, hence r + kPairs. Boxes fill column by column, three to a
// column, so pair 4 lands in column 4 / 3 = 1, row 4 % 3 = 1.
void SixBoard::build_review() {
    const ContentTables& tables = content_of(ctx_);
    // The loop below makes texts and portraits visible again, so this flag is what keeps
    // click_card from treating a click on them as a pick.
    for (auto& c : view_.cards) c.clickable = false;
    for (int r = 0; r < kPairs; ++r) {
        const board::BoardPair& pair = pairs_[static_cast<std::size_t>(r)];
        const int p = pair.president;
        const int clue = pair.clue_number;
        board::Card& box = card(r);
        box.frame_rect = {review::kBoxLefts[r / 3], review::kBoxTops[r % 3], review::kBoxWidth,
                          review::kBoxHeight};
        const board::Rect& b = box.frame_rect;

        Button& essay = view_.essay_buttons[static_cast<std::size_t>(r)];
        essay.visible = true;
        essay.left = b.left + b.width - review::kEssayButtonFromRight;
        essay.top = b.top + b.height - review::kEssayButtonFromBottom;

        box.text = tables.president_name(p);
        // The name's rectangle is set before the portrait and the clue, since both take their
        // position from it.
        box.text_rect = {b.left, b.top, slot::kTextWidth, review::kNameHeight};
        box.font = board::fonts::name(review::kNamePoints);
        box.align = board::Align::center;
        box.text_visible = true;
        box.picture = p;
        box.picture_visible = true;
        box.picture_left = b.left + review::kPictureInset;
        box.picture_top = box.text_rect.top + review::kPictureBelowName;

        board::Card& clue_text = card(r + kPairs);
        clue_text.text = tables.clue_text(clue, p);
        clue_text.text_rect = {box.text_rect.left + box.text_rect.width + review::kClueGap,
                               box.text_rect.top, review::kClueWidth, review::kClueHeight};
        clue_text.font = board::fonts::clue(review::kCluePoints);
        clue_text.align = board::Align::left;
        clue_text.text_visible = true;

        // Kept per row because click_essay gets just a button number; row, button and pair share
        // one index.
        review_paragraph_[static_cast<std::size_t>(r)] = tables.clue_code_1(clue, p);
        review_sentence_[static_cast<std::size_t>(r)] = tables.clue_code_2(clue, p);
    }
    view_.background = review::kBackground;
    view_.review_showing = true;
}

// Works from what build_review stored for the row. A number out of range or a hidden button
// changes nothing.
void SixBoard::click_essay(int button) {
    if (button < 0 || button >= kPairs) return;
    if (!view_.essay_buttons[static_cast<std::size_t>(button)].visible) return;
    const int p = pairs_[static_cast<std::size_t>(button)].president;
    // Level 7 reads the essay from its beginning, nothing in bold.
    const bool from_start = names_the_pair(level_);
    const int paragraph = from_start ? 1 : review_paragraph_[static_cast<std::size_t>(button)];
    const int sentence = from_start ? 0 : review_sentence_[static_cast<std::size_t>(button)];
    EssayPanel& panel = view_.essay;
    panel.essay = board::essay_excerpt_view(ctx_.data_dir, p, paragraph, sentence);
    // Set after the excerpt is built, so the essay opens at its first character even when the bold
    // passage lies further down.
    panel.essay.caret = 0;
    panel.visible = true;
    panel.view_rect = {essay::kLeft, essay::kTop, essay::kWidth, essay::kHeight};
    panel.frame_rect = {essay::kFrameLeft, essay::kFrameTop, essay::kFrameWidth,
                        essay::kFrameHeight};
    view_.go_back.visible = true;
    view_.go_back.left = essay::kGoBackLeft;
    view_.go_back.top = essay::kGoBackTop;
}

void SixBoard::click_go_back() {
    view_.essay.visible = false;
    view_.essay.essay = {};
    view_.go_back.visible = false;
}

// The caption decides what the button means: kEndOfGameCaption closes the game, other text leads
// to the next round with scores and used presidents untouched. It is therefore compared before it
// is cleared.
AfterPlayAgain SixBoard::click_play_again() {
    Button& button = view_.play_again;
    if (!button.visible) return AfterPlayAgain::nothing;
    if (button.caption != kEndOfGameCaption) {
        button.caption.clear();
        return AfterPlayAgain::next_round;
    }
    Session& session = ctx_.session;
    // Has to come before the resets: the average is worked out from the total score and the round
    // number, and both are zeroed just below.
    record_finished_game(ctx_,
                         board::average_score(game_.scores.total_game_score, session.round_number));
    session.round_number = 0;
    game_.deal.progress.last_round = false;
    game_.scores.total_game_score = 0;
    session.clear_president_used();
    button.caption.clear();
    return AfterPlayAgain::end_of_game;
}

}  // namespace gm::six
