#pragma once
// What the six-president board shows after every event, as its rules hand it to the
// screen: the twelve cards, the status bar, the buttons, the banners, the bonus question,
// the round review and the essay view.

#include <array>
#include <string>

#include "boards/shared/bonus_question.h"
#include "boards/shared/card.h"
#include "boards/shared/essay_view.h"
#include "boards/shared/status_bar.h"
#include "boards/six/six_config.h"
#include "boards/six/six_deal.h"

namespace gm::six {

using board::Button;
using board::Label;

struct EssayPanel {
    bool visible = false;
    board::EssayView essay;
    board::Rect view_rect;
    board::Rect frame_rect;
};

struct SixView {
    std::string window_caption;
    board::Rgb background = board::colors::white;
    std::array<board::Card, kSlots> cards;

    Label instruction;
    board::StatusBar status;

    std::array<Button, 3> name_buttons;
    std::array<Button, kPairs> essay_buttons;
    Button go_back{"Go Back"};
    Button play_again;

    bool one_hundred_percent = false;
    bool game_over = false;
    board::BonusQuestion bonus{kCircleTopOffset};
    double reward_top = 0;

    // The review boxes (frames of cards 0..5) are drawn filled white while it shows.
    bool review_showing = false;
    EssayPanel essay;
};

}  // namespace gm::six
