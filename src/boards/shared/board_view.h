#pragma once
// What a board shows after every event, as the round engine hands it to the board screen:
// the cards, the instruction and status bar, the buttons, the banners, the bonus question,
// the round review's essay boxes. Both boards fill the same view; the three-president board
// uses six of the twelve card slots for play and the rest for its review.

#include <array>
#include <string>

#include "boards/shared/bonus_question.h"
#include "boards/shared/card.h"
#include "boards/shared/essay_view.h"
#include "boards/shared/status_bar.h"

namespace gm::board {

inline constexpr int kMaxCards = 12;
inline constexpr int kMaxPairs = 6;
inline constexpr int kNameButtons = 3;

// A rich-text box of the review: an essay excerpt, or the whole essay.
struct EssayBox {
    bool visible = false;
    int president = 0;  // whose essay it shows (a screen reader names it); 0 none
    Rect rect;
    Rgb background = colors::white;
    int right_margin = 0;
    EssayView view;
};

// A fixed text that shows for a while ("100 Percent Correct!!!", "Game Over").
struct Banner {
    bool visible = false;
    double left = 0;
    double top = 0;
};

struct BoardView {
    std::string window_caption;
    Rgb background = colors::white;
    std::array<Card, kMaxCards> cards{};

    Label instruction;
    StatusBar status;

    std::array<Button, kNameButtons> name_buttons{};
    std::array<Button, kMaxPairs> essay_buttons{};
    Button go_back{"Go Back"};
    Button play_again;

    Banner hundred_percent;
    Banner game_over;
    BonusQuestion bonus;
    // Where the reward text grows from (its top), in pixels of the client area.
    double reward_top = 0;

    bool review_shown = false;
    std::array<EssayBox, 3> essay_boxes{};
    // The white frame behind a whole essay opened from the review.
    bool essay_frame_visible = false;
    Rect essay_frame_rect;
};

}  // namespace gm::board
