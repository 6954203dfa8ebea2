// The round review: columns with essay excerpts on levels 1-3, rows with Essay buttons on
// level 6, and level 6's whole-essay view.
#include "app/context.h"
#include "boards/three/three_board.h"
#include "boards/three/three_content.h"
#include "boards/three/three_layout.h"

namespace gm::three {

namespace L = layout;
using board::Card;

// Only the column layout depends on whether the last round has ended; the rows look the same
// either way.
void ThreeBoard::build_review(bool after_last_round) {
    review_shown = true;
    if (level_->two_clues)
        row_review();
    else
        column_review(after_last_round);
}

// Reuses the board's cards as three columns, one for each pair: card col supplies the frame, name
// and portrait, card col + 3 the clue text, and essay_boxes[col] the excerpt. Positions are
// written over those of the round, so the board cannot be played on afterwards without a new
// set-up.
void ThreeBoard::column_review(bool after_last_round) {
    const ContentTables& content = content_of(ctx_);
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
        const board::BoardPair& pair = game_.pairs[static_cast<std::size_t>(col)];
        const int p = pair.president;
        // frame and name, like picture further down, are references to the same card, so a change
        // made through one is seen through the others.
        Card& frame = card(col);
        Card& name = card(col);
        Card& clue = card(col + 3);
        name.clickable = false;
        clue.clickable = false;
        clue.text_rect.height = L::kColumnClueHeight;
        clue.text_rect.width = L::kColumnTextWidth;

        frame.frame_rect.top = L::kColumnTop;
        frame.frame_rect.left = col * L::kColumnStep + L::kColumnExtra[col];
        // The name takes its width from the frame before the next line multiplies that width; in
        // the other order the name would stretch with the column and push the clue, which is
        // placed after it, to the right.
        name.text_rect.width = frame.frame_rect.width - L::kColumnNameNarrowing;
        frame.frame_rect.width *= L::kColumnWidthFactor;
        frame.frame_rect.height = L::kColumnHeight;
        frame.frame = {board::kIdleLineWidth, board::colors::window_text, true};

        // The excerpt is chosen by the codes of the clue used in this round, so the same president
        // can show a different passage when another clue was dealt.
        EssayBox& box = essay_boxes[static_cast<std::size_t>(col)];
        box.view =
            board::essay_excerpt_view(ctx_.data_dir, p, content.clue_code_1(pair.clue_number, p),
                                      content.clue_code_2(pair.clue_number, p));
        box.visible = true;
        box.background = kColumnColors[col];
        // Starting 8 further right and being 8 narrower keeps the box's right edge on that of the
        // frame: a frame at 100 with width 200 gives a box from 108 to 300. The text margin then
        // lies 20 inside the box width, here 192 - 20 = 172.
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
        // The clue stands beside the name, 4 past its right edge, so the name's left and width
        // must be final by now. A name at 40 with width 100 puts the clue at 144.
        clue.text_rect.top = name.text_rect.top;
        clue.text_rect.left = name.text_rect.left + name.text_rect.width + 4;
        clue.text_rect.width = L::kColumnClueWidth;

        Card& picture = card(col);
        picture.picture = p;
        picture.picture_visible = true;
        picture.clickable = false;
        picture.picture_top = name.text_rect.top + 28;
        // The portrait has its own offset after the last round, the only thing in the columns that
        // after_last_round changes.
        picture.picture_left =
            frame.frame_rect.left +
            (after_last_round ? L::kColumnPictureLeftLastRound : L::kColumnPictureLeft);
    }
    // Clearing pairs during play hid the contents of their cards, so the clue texts have to be
    // switched on again.
    for (int i = 3; i < kSlots; ++i) card(i).text_visible = true;
}

// Lays each pair out as one row made of four cards: r, r + 3, r + 6 and r + 9, so row 0 uses cards
// 0, 3, 6 and 9. From left to right come name with portrait, first clue, second clue, and name
// with portrait again.
void ThreeBoard::row_review() {
    const ContentTables& content = content_of(ctx_);
    for (int i = 0; i < kSlots; ++i) {
        Card& c = card(i);
        c.text_opaque = false;
        c.frame_rect.width = L::kRowFrameWidth;
        c.frame_rect.height = L::kRowFrameHeight;
        c.frame_rect.left = L::kRowLeft;
        c.text_rect.width = L::kRowTextWidth;
        c.clickable = false;
    }
    for (int i = 6; i < kCardCount; ++i) {
        card(i).text_rect.width = L::kRowTextWidth;
        card(i).text_opaque = false;
        card(i).clickable = false;
    }
    for (int r = 0; r < 3; ++r) {
        const board::BoardPair& pair = game_.pairs[static_cast<std::size_t>(r)];
        const int p = pair.president;
        Card& row = card(r);
        // right and clue are the same card: its picture goes to the far end of the row while its
        // text shows the first clue.
        Card& right = card(r + 3);
        Card& clue = card(r + 3);
        Card& second_clue = card(r + 6);
        Card& right_name = card(r + 9);

        row.frame_rect.top = L::kRowTop + r * L::kRowStep;
        row.frame = {board::kIdleLineWidth, board::colors::window_text, true};
        essay_buttons[static_cast<std::size_t>(r)].visible = true;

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
        row.align = board::Align::center;
        row.font = board::fonts::name(10);
        row.text_visible = true;

        clue.text = content.clue_text(pair.clue_number, p);
        clue.text_rect.height = L::kRowClueHeight;
        clue.font = board::fonts::clue(10);
        clue.align = board::Align::left;
        clue.text_rect.top = row.frame_rect.top + 10;
        // The row is built from left to right, each left edge resting on the one before. With
        // frame left F, text width W and gap G, the clues start at F + W + G and F + 2(W + G), and
        // the right portrait at F + 3(W + G).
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

        // The frame gets its full width before the Essay button is placed, since the button is
        // measured back from the right edge: a frame from 10 with width 700 puts it at 10 + 700 -
        // 66 = 644.
        row.frame_rect.width = L::kRowWideFrame;
        Button& essay = essay_buttons[static_cast<std::size_t>(r)];
        essay.top = row.frame_rect.top + row.frame_rect.height - 30.4;
        essay.left = row.frame_rect.left + row.frame_rect.width - 66;
    }
}

// The whole essay borrows box 0, which the row layout leaves unused, and replaces its rectangle,
// colour and text. Opening another row's essay therefore needs no closing first.
void ThreeBoard::click_essay(int j) {
    if (j < 0 || j > 2 || !essay_buttons[static_cast<std::size_t>(j)].visible) return;
    EssayBox& box = essay_boxes[0];
    box.rect = {L::kWholeEssayLeft, L::kWholeEssayTop, L::kWholeEssayWidth, L::kWholeEssayHeight};
    box.right_margin = static_cast<int>(box.rect.width) - 20;
    essay_frame_rect = {box.rect.left - 8, L::kEssayFrameTop, L::kEssayFrameWidth,
                        box.rect.height + 33};
    essay_frame_visible = true;
    go_back.left = box.rect.left + 0.33 * box.rect.width;
    go_back.top = L::kGoBackTop;
    go_back.visible = true;
    box.visible = true;
    box.background = board::colors::white;
    box.view =
        board::whole_essay_view(ctx_.data_dir, game_.pairs[static_cast<std::size_t>(j)].president);
}

// Hiding these three is enough to return to the rows, because click_essay covers the review
// without altering its cards or buttons. The box keeps its text and is filled again on the next
// opening.
void ThreeBoard::click_go_back() {
    if (!go_back.visible) return;
    essay_boxes[0].visible = false;
    essay_frame_visible = false;
    go_back.visible = false;
}

}  // namespace gm::three
