// The round review: six boxes on the light-yellow window, one per president with name,
// portrait, the clue of its clue card and an Essay button; and the essay view.

#include "boards/six/board.h"
#include "boards/six/layout.h"
#include "content/content_tables.h"

namespace gm::six {

using board::Button;

void build_review(const board::ReviewScope& scope, bool /*after_last_round*/) {
    const ContentTables& tables = scope.content;
    board::BoardView& view = scope.view;
    for (int i = 0; i < kSlots; ++i) scope.card(i).clickable = false;
    for (int r = 0; r < kPairs; ++r) {
        const board::BoardPair& pair = scope.pairs[static_cast<std::size_t>(r)];
        const int p = pair.president;
        const int clue = pair.clue_number;
        board::Card& box = scope.card(r);
        box.frame_rect = {review::kBoxLefts[r / 3], review::kBoxTops[r % 3], review::kBoxWidth,
                          review::kBoxHeight};
        // The review's boxes are drawn filled white on the light-yellow window.
        box.frame_fill = board::colors::white;
        const board::Rect& b = box.frame_rect;

        Button& essay = view.essay_buttons[static_cast<std::size_t>(r)];
        essay.visible = true;
        essay.left = b.left + b.width - review::kEssayButtonFromRight;
        essay.top = b.top + b.height - review::kEssayButtonFromBottom;

        box.text = tables.president_name(p);
        box.text_rect = {b.left, b.top, slot::kTextWidth, review::kNameHeight};
        box.font = board::fonts::name(review::kNamePoints);
        box.align = board::Align::center;
        box.text_visible = true;
        box.picture = p;
        box.picture_visible = true;
        box.picture_left = b.left + review::kPictureInset;
        box.picture_top = box.text_rect.top + review::kPictureBelowName;

        board::Card& clue_text = scope.card(r + kPairs);
        clue_text.text = tables.clue_text(clue, p);
        clue_text.text_rect = {box.text_rect.left + box.text_rect.width + review::kClueGap,
                               box.text_rect.top, review::kClueWidth, review::kClueHeight};
        clue_text.font = board::fonts::clue(review::kCluePoints);
        clue_text.align = board::Align::left;
        clue_text.text_visible = true;

        scope.excerpt_paragraph[static_cast<std::size_t>(r)] = tables.clue_code_1(clue, p);
        scope.excerpt_sentence[static_cast<std::size_t>(r)] = tables.clue_code_2(clue, p);
    }
    view.background = review::kBackground;
    view.review_shown = true;
}

void open_essay(const board::ReviewScope& scope, int button) {
    if (button < 0 || button >= kPairs) return;
    board::BoardView& view = scope.view;
    const int p = scope.pairs[static_cast<std::size_t>(button)].president;
    // Level 7 reads the essay from its beginning, nothing in bold.
    const bool from_start = scope.level.two_clues;
    const int paragraph =
        from_start ? 1 : scope.excerpt_paragraph[static_cast<std::size_t>(button)];
    const int sentence = from_start ? 0 : scope.excerpt_sentence[static_cast<std::size_t>(button)];
    board::EssayBox& box = view.essay_boxes[0];
    box.view = board::essay_excerpt_view(scope.data_dir, p, paragraph, sentence);
    box.view.caret = 0;
    box.visible = true;
    box.president = p;
    box.background = board::colors::white;
    box.rect = {essay::kLeft, essay::kTop, essay::kWidth, essay::kHeight};
    box.right_margin = static_cast<int>(essay::kRightMargin);
    view.essay_frame_visible = true;
    view.essay_frame_rect = {essay::kFrameLeft, essay::kFrameTop, essay::kFrameWidth,
                             essay::kFrameHeight};
    view.go_back.visible = true;
    view.go_back.left = essay::kGoBackLeft;
    view.go_back.top = essay::kGoBackTop;
}

void close_essay(const board::ReviewScope& scope) {
    board::BoardView& view = scope.view;
    view.essay_boxes[0].visible = false;
    view.essay_boxes[0].view = {};
    view.essay_frame_visible = false;
    view.go_back.visible = false;
}

}  // namespace gm::six
