// The round review: columns with essay excerpts on levels 1-3, rows with Essay buttons on
// level 6, and level 6's whole-essay view.
#include <algorithm>

#include "boards/three/board.h"
#include "boards/three/era_deal.h"
#include "boards/three/layout.h"
#include "content/content_tables.h"

namespace gm::three {

namespace L = layout;
using board::Button;
using board::Card;
using board::EssayBox;

namespace {

void column_review(const board::ReviewScope& scope, bool after_last_round) {
    const ContentTables& content = scope.content;
    auto card = [&scope](int i) -> Card& { return scope.card(i); };
    static constexpr board::Rgb kColumnColors[3] = {board::colors::yellow, board::colors::green,
                                                    board::colors::cyan};
    for (int i = 0; i < kSlots; ++i) {
        Card& c = card(i);
        c.frame_rect.width = L::kColumnFrameWidth;
        c.frame_rect.height = L::kColumnFrameHeight;
        c.frame_rect.left = 40;
        c.text_rect.width = L::kColumnTextWidth;
        c.text_opaque = false;
    }
    for (int col = 0; col < 3; ++col) card(col).frame_fill = kColumnColors[col];
    card(4).text_rect.top = card(3).text_rect.top;
    card(5).text_rect.top = card(3).text_rect.top;

    for (int col = 0; col < 3; ++col) {
        const board::BoardPair& pair = scope.pairs[static_cast<std::size_t>(col)];
        const int p = pair.president;
        Card& frame = card(col);
        Card& name = card(col);
        Card& clue = card(col + 3);
        name.clickable = false;
        clue.clickable = false;
        clue.text_rect.height = L::kColumnClueHeight;
        clue.text_rect.width = L::kColumnTextWidth;

        frame.frame_rect.top = L::kColumnTop;
        frame.frame_rect.left = col * L::kColumnStep + L::kColumnExtra[col];
        name.text_rect.width = frame.frame_rect.width - L::kColumnNameNarrowing;
        frame.frame_rect.width *= L::kColumnWidthFactor;
        // The last column ends at the window's right edge, its scroll bar inside.
        frame.frame_rect.width =
            std::min(frame.frame_rect.width, L::kClientWidth - frame.frame_rect.left);
        frame.frame_rect.height = L::kColumnHeight;
        frame.frame = {board::kIdleLineWidth, board::colors::window_text, true};

        EssayBox& box = scope.view.essay_boxes[static_cast<std::size_t>(col)];
        box.view =
            board::essay_excerpt_view(scope.data_dir, p, content.clue_code_1(pair.clue_number, p),
                                      content.clue_code_2(pair.clue_number, p));
        box.visible = true;
        box.president = p;
        box.background = kColumnColors[col];
        box.rect = {frame.frame_rect.left + 8, L::kColumnEssayTop, frame.frame_rect.width - 8,
                    L::kColumnEssayHeight};
        box.right_margin = static_cast<int>(box.rect.width) - 20;

        name.text = content.president_name(p);
        name.text_rect.left = frame.frame_rect.left;
        name.text_rect.top = frame.frame_rect.top;
        name.align = board::Align::center;
        name.font = board::fonts::name(9);
        name.text_visible = true;

        clue.text = content.clue_text(pair.clue_number, p);
        clue.font = board::fonts::clue(10);
        clue.align = board::Align::left;
        clue.text_rect.top = name.text_rect.top;
        clue.text_rect.left = name.text_rect.left + name.text_rect.width + 4;
        clue.text_rect.width = L::kColumnClueWidth;

        Card& picture = card(col);
        picture.picture = p;
        picture.picture_visible = true;
        picture.clickable = false;
        picture.picture_top = name.text_rect.top + 28;
        picture.picture_left =
            frame.frame_rect.left +
            (after_last_round ? L::kColumnPictureLeftLastRound : L::kColumnPictureLeft);
    }
    for (int i = 3; i < kSlots; ++i) card(i).text_visible = true;
}

void row_review(const board::ReviewScope& scope) {
    const ContentTables& content = scope.content;
    auto card = [&scope](int i) -> Card& { return scope.card(i); };
    board::BoardView& view = scope.view;
    for (int i = 0; i < kSlots; ++i) {
        Card& c = card(i);
        c.text_opaque = false;
        c.frame_rect.width = L::kRowFrameWidth;
        c.frame_rect.height = L::kRowFrameHeight;
        c.frame_rect.left = L::kRowLeft;
        c.text_rect.width = L::kRowTextWidth;
        c.clickable = false;
    }
    for (int i = 6; i < board::kMaxCards; ++i) {
        card(i).text_rect.width = L::kRowTextWidth;
        card(i).text_opaque = false;
        card(i).clickable = false;
    }
    for (int r = 0; r < 3; ++r) {
        const board::BoardPair& pair = scope.pairs[static_cast<std::size_t>(r)];
        const int p = pair.president;
        Card& row = card(r);
        Card& right = card(r + 3);
        Card& clue = card(r + 3);
        Card& second_clue = card(r + 6);
        Card& right_name = card(r + 9);

        row.frame_rect.top = L::kRowTop + r * L::kRowStep;
        row.frame = {board::kIdleLineWidth, board::colors::window_text, true};
        view.essay_buttons[static_cast<std::size_t>(r)].visible = true;

        row.picture = p;
        row.picture_visible = true;
        row.picture_left = row.frame_rect.left + 30;
        row.picture_top = row.frame_rect.top + 30;
        right.picture = p;
        right.picture_visible = true;
        right.picture_top = row.picture_top;

        row.text = content.president_name(p);
        row.text_rect.left = row.frame_rect.left - 8;
        row.text_rect.top = row.frame_rect.top + 10;
        row.text_rect.height = L::kRowFrameHeight - 20;
        row.align = board::Align::center;
        row.font = board::fonts::name(10);
        row.text_visible = true;

        clue.text = content.clue_text(pair.clue_number, p);
        clue.text_rect.height = L::kRowClueHeight;
        clue.font = board::fonts::clue(10);
        clue.align = board::Align::left;
        clue.text_rect.top = row.frame_rect.top + 10;
        clue.text_rect.left = row.frame_rect.left + row.text_rect.width + L::kRowGap;
        clue.text_visible = true;

        second_clue.text = content.clue_text(pair.second_clue_number, p);
        second_clue.text_rect.height = L::kRowClueHeight;
        second_clue.font = board::fonts::clue(10);
        second_clue.align = board::Align::left;
        second_clue.text_rect.top = clue.text_rect.top;
        second_clue.text_rect.left = clue.text_rect.left + row.text_rect.width + L::kRowGap;
        second_clue.text_visible = true;

        right.picture_left = second_clue.text_rect.left + clue.text_rect.width + L::kRowGap;

        right_name.text = content.president_name(p);
        right_name.text_rect.left = right.picture_left - 32;
        right_name.text_rect.top = row.text_rect.top;
        right_name.text_rect.height = 24;
        right_name.align = board::Align::center;
        right_name.font = board::fonts::name(10);
        right_name.text_visible = true;

        row.frame_rect.width = L::kRowWideFrame;
        Button& essay = view.essay_buttons[static_cast<std::size_t>(r)];
        essay.top = row.frame_rect.top + row.frame_rect.height - 30.4;
        essay.left = row.frame_rect.left + row.frame_rect.width - 66;
    }
}

}  // namespace

void build_review(const board::ReviewScope& scope, bool after_last_round) {
    scope.view.review_shown = true;
    if (scope.level.two_clues)
        row_review(scope);
    else
        column_review(scope, after_last_round);
}

// Level 6's last round: the card texts turn transparent under "Game Over".
void before_game_over(const board::ReviewScope& scope) {
    if (!scope.level.two_clues) return;
    for (int i = 0; i < kSlots; ++i) scope.card(i).text_opaque = false;
}

void open_essay(const board::ReviewScope& scope, int j) {
    if (j < 0 || j >= kPairs) return;
    board::BoardView& view = scope.view;
    EssayBox& box = view.essay_boxes[0];
    box.rect = {L::kWholeEssayLeft, L::kWholeEssayTop, L::kWholeEssayWidth, L::kWholeEssayHeight};
    box.right_margin = static_cast<int>(box.rect.width) - 20;
    view.essay_frame_rect = {box.rect.left - 8, L::kEssayFrameTop, L::kEssayFrameWidth,
                             box.rect.height + 33};
    view.essay_frame_visible = true;
    view.go_back.left = box.rect.left + 0.33 * box.rect.width;
    view.go_back.top = L::kGoBackTop;
    view.go_back.visible = true;
    box.visible = true;
    box.background = board::colors::white;
    box.president = scope.pairs[static_cast<std::size_t>(j)].president;
    box.view = board::whole_essay_view(scope.data_dir, box.president);
}

void close_essay(const board::ReviewScope& scope) {
    board::BoardView& view = scope.view;
    view.essay_boxes[0].visible = false;
    view.essay_frame_visible = false;
    view.go_back.visible = false;
}

}  // namespace gm::three
