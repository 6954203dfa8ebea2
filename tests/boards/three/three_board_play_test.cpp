// Play of a round on the three-president board: the cards of each level, picking and taking
// back, clearing of evaluated pairs, level 6's names. Scoring is in the shared rules suite.
#include <gtest/gtest.h>

#include "boards/three/board.h"
#include "content/content_file.h"
#include "content/essays.h"
#include "core/cues.h"
#include "support/board_harness.h"

namespace gm::three {
namespace {

using test::BoardHarness;

TEST(ThreeBoardDeal, CardsOfEachPictureLevel) {
    struct Case {
        int level;
        bool name_on_picture;
        bool name_on_second;
        const char* instruction;
    };
    for (const Case c :
         {Case{1, false, true, "Match the picture to its name using the mouse or the keyboard."},
          Case{2, true, false, "Match the clue to the picture using the mouse or the keyboard."},
          Case{3, false, false,
               "Match the clue to the picture using the mouse or the keyboard."}}) {
        BoardHarness h(test::three_setup());
        board::RoundEngine& b = h.start(c.level, 0);
        EXPECT_EQ(b.view().instruction.caption, c.instruction);
        EXPECT_TRUE(b.view().instruction.visible);
        EXPECT_EQ(b.view().window_caption, " Gavelmoor          Level " + std::to_string(c.level) +
                                               "          All Presidents");
        EXPECT_EQ(b.view().status.round_label.caption, "Round 1 of 14");
        for (int k = 0; k < 3; ++k) {
            const auto& pair = b.round().pairs[static_cast<std::size_t>(k)];
            const int p = pair.president;
            const board::Card& a = b.view().cards[static_cast<std::size_t>(h.picture_card(k))];
            const board::Card& second = b.view().cards[static_cast<std::size_t>(h.clue_card(k))];
            EXPECT_TRUE(a.picture_card && a.picture_visible);
            EXPECT_EQ(a.picture, p);
            EXPECT_EQ(a.text, c.name_on_picture ? h.tables.president_name(p) : "");
            EXPECT_FALSE(second.picture_card || second.picture_visible);
            EXPECT_TRUE(second.panel_visible);
            if (c.name_on_second) {
                EXPECT_EQ(second.text, h.tables.president_name(p));
                EXPECT_EQ(second.font, board::fonts::name(12));
                EXPECT_EQ(second.align, board::Align::center);
                EXPECT_LE(pair.clue_number, 2);
            } else {
                EXPECT_EQ(second.text, h.tables.clue_text(pair.clue_number, p));
                EXPECT_EQ(second.font, board::fonts::clue(12));
                EXPECT_EQ(second.align, board::Align::left);
            }
            // The clue card's text sits 2 pixels right and 3 narrower than a slot's text.
            EXPECT_DOUBLE_EQ(second.text_rect.left, second.frame_rect.left + 13);
            EXPECT_DOUBLE_EQ(second.text_rect.width, 158);
        }
    }
}

TEST(ThreeBoardPicking, PictureCardRestrictsAndCanBeTakenBack) {
    BoardHarness h(test::three_setup());
    board::RoundEngine& b = h.start(3, 2);
    const int pic = h.picture_card(0);
    b.click_card(pic);
    EXPECT_EQ(b.view().cards[static_cast<std::size_t>(pic)].frame, board::picked_frame({11}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b.view().cards[static_cast<std::size_t>(h.picture_card(k))].clickable, k == 0)
            << "picture card " << k;
        EXPECT_TRUE(b.view().cards[static_cast<std::size_t>(h.clue_card(k))].clickable);
    }
    b.click_card(h.picture_card(1));  // another picture card: not clickable, ignored
    EXPECT_EQ(b.game().pick_count, 1);

    b.click_card(pic);  // taken back
    EXPECT_EQ(b.game().pick_count, 0);
    EXPECT_EQ(b.view().cards[static_cast<std::size_t>(pic)].frame, board::idle_frame());
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(b.view().cards[static_cast<std::size_t>(i)].clickable);
    EXPECT_EQ(b.view().status.score_label.caption, "Score ");
}

TEST(ThreeBoardPicking, RightPairShowsNameAndPictureOnBothCardsThenLeavesAfterTwentyTicks) {
    BoardHarness h(test::three_setup());
    board::RoundEngine& b = h.start(2, 1);
    h.play_pair(0);
    const int p = b.round().pairs[0].president;
    for (int i : {h.picture_card(0), h.clue_card(0)}) {
        const board::Card& c = b.view().cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.text, h.tables.president_name(p));
        EXPECT_EQ(c.font, board::fonts::name(12));
        EXPECT_TRUE(c.picture_visible);
        EXPECT_EQ(c.picture, p);
        EXPECT_FALSE(c.clickable);
        EXPECT_EQ(c.frame, board::matched_frame({11}));
    }
    EXPECT_FALSE(b.view().instruction.visible);
    h.tick1(19);
    EXPECT_TRUE(b.view().cards[static_cast<std::size_t>(h.picture_card(0))].text_visible);
    h.tick1(1);
    for (int i : {h.picture_card(0), h.clue_card(0)}) {
        const board::Card& c = b.view().cards[static_cast<std::size_t>(i)];
        EXPECT_FALSE(c.text_visible || c.picture_visible || c.border_visible ||
                     c.frame.line_visible);
    }
}

TEST(ThreeBoardPicking, WrongPairReturnsToIdleAfterTwentyTicksOrAtTheNextPick) {
    BoardHarness h(test::three_setup());
    board::RoundEngine& b = h.start(1, 3);
    h.play_wrong_pair(0);
    const int a = h.picture_card(0);
    const int c = h.other_card(0);
    EXPECT_EQ(b.view().cards[static_cast<std::size_t>(a)].frame, board::wrong_frame({11}));
    // A click on a card of the wrong pair changes nothing.
    b.click_card(c);
    EXPECT_EQ(b.view().cards[static_cast<std::size_t>(c)].frame, board::wrong_frame({11}));
    EXPECT_EQ(b.game().pick_count, 0);
    h.tick1(19);
    EXPECT_TRUE(board::is_red(b.view().cards[static_cast<std::size_t>(a)].frame));
    h.tick1(1);
    EXPECT_EQ(b.view().cards[static_cast<std::size_t>(a)].frame, board::idle_frame());
    EXPECT_TRUE(b.view().cards[static_cast<std::size_t>(a)].text_visible);

    // Another wrong pair, cleared by picking a third card instead.
    h.play_wrong_pair(1);  // first card of pair 1 and second card of pair 2
    const int next = h.clue_card(1);
    b.click_card(next);
    EXPECT_EQ(b.view().cards[static_cast<std::size_t>(h.picture_card(1))].frame,
              board::released_frame());
    EXPECT_EQ(b.view().cards[static_cast<std::size_t>(next)].frame, board::picked_frame({11}));
    EXPECT_EQ(b.game().pick_count, 1);
}

TEST(ThreeBoardLevel6, CardsShowTwoDifferentCluesAndNoPicture) {
    BoardHarness h(test::three_setup());
    board::RoundEngine& b = h.start(6, 0);
    for (int k = 0; k < 3; ++k) {
        const auto& pair = b.round().pairs[static_cast<std::size_t>(k)];
        EXPECT_NE(pair.clue_number, pair.second_clue_number);
        const board::Card& first = b.view().cards[static_cast<std::size_t>(h.picture_card(k))];
        const board::Card& second = b.view().cards[static_cast<std::size_t>(h.clue_card(k))];
        EXPECT_EQ(first.text, h.tables.clue_text(pair.second_clue_number, pair.president));
        EXPECT_EQ(second.text, h.tables.clue_text(pair.clue_number, pair.president));
        EXPECT_FALSE(first.picture_visible || second.picture_visible);
        EXPECT_EQ(first.font, board::fonts::clue(12));
    }
    EXPECT_EQ(b.view().play_again.top, 3);
    EXPECT_EQ(b.view().instruction.caption, "Match the pair of clues that describe each object.");
}

TEST(ThreeBoardLevel6, WrongNameCostsRightNameShowsThePresident) {
    BoardHarness h(test::three_setup());
    board::RoundEngine& b = h.start(6, 2);
    const int k = 1;
    b.click_card(h.picture_card(k));
    b.click_card(h.clue_card(k));
    EXPECT_EQ(b.view().instruction.caption, board::kNowClick);
    for (int j = 0; j < 3; ++j) {
        const board::Button& nb = b.view().name_buttons[static_cast<std::size_t>(j)];
        EXPECT_TRUE(nb.visible);
        EXPECT_EQ(nb.caption,
                  h.tables.president_name(b.round().pairs[static_cast<std::size_t>(j)].president));
        const board::Card& c = b.view().cards[static_cast<std::size_t>(h.clue_card(k))];
        EXPECT_DOUBLE_EQ(nb.left, c.frame_rect.left + 14);
        EXPECT_DOUBLE_EQ(nb.top, c.frame_rect.top + 204 - (j == 0 ? 100 : j == 1 ? 70 : 40));
    }
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(b.view().cards[static_cast<std::size_t>(i)].clickable);
    EXPECT_EQ(b.view().status.score_label.caption, "Score ");  // nothing scored before the name

    h.sound.clear();
    b.click_name(0);
    EXPECT_FALSE(b.view().name_buttons[0].enabled);
    EXPECT_EQ(b.view().status.score_label.caption, "Score -33");
    EXPECT_EQ(b.view().instruction.caption, board::kOops);
    EXPECT_TRUE(b.view().instruction.visible);
    EXPECT_EQ(h.sound.played, (std::vector<std::string>{cues::error, "<beep>"}));

    b.click_name(k);
    EXPECT_EQ(b.view().status.score_label.caption, "Score 0");
    EXPECT_EQ(b.round().pairs_done, 1);
    for (const auto& nb : b.view().name_buttons) EXPECT_TRUE(!nb.visible && nb.enabled);
    const int p = b.round().pairs[k].president;
    for (int i : {h.picture_card(k), h.clue_card(k)}) {
        const board::Card& c = b.view().cards[static_cast<std::size_t>(i)];
        EXPECT_TRUE(c.picture_visible);
        EXPECT_EQ(c.picture, p);
        EXPECT_EQ(c.text, h.tables.president_name(p));
        EXPECT_FALSE(c.text_opaque);
    }
    // The named pair leaves the board after 10 ticks.
    h.tick1(9);
    EXPECT_TRUE(b.view().cards[static_cast<std::size_t>(h.picture_card(k))].picture_visible);
    h.tick1(1);
    EXPECT_FALSE(b.view().cards[static_cast<std::size_t>(h.picture_card(k))].picture_visible);
    EXPECT_EQ(b.round().pairs_cleared, 1);
}

TEST(ThreeBoardLevel6, NextClickRemovesTheNamedPairAndPicks) {
    BoardHarness h(test::three_setup());
    board::RoundEngine& b = h.start(6, 3);
    h.play_pair(0);
    const int next = h.picture_card(1);
    b.click_card(next);
    EXPECT_FALSE(b.view().cards[static_cast<std::size_t>(h.picture_card(0))].text_visible);
    EXPECT_EQ(b.round().pairs_cleared, 1);
    EXPECT_EQ(b.view().cards[static_cast<std::size_t>(next)].frame, board::picked_frame({11}));
}

}  // namespace
}  // namespace gm::three
