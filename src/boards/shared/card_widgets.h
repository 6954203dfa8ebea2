#pragma once
// The widgets that draw one card on either board screen, and the portrait they show.

#include <string>

#include "ui/controls.h"

namespace gm::board {

struct CardWidgets {
    Shape* frame = nullptr;   // pick frame
    Shape* border = nullptr;  // thin card border
    QLabel* panel = nullptr;  // white panel behind a text card
    ClickLabel* text = nullptr;
    ImageControl* picture = nullptr;
    int shown_president = -1;  // portrait loaded into `picture`; -1 none yet
    int clickable = -1;        // last pointer given: -1 none yet, 0 no-drop, 1 hand
};

// Loads the portrait of `president` (0: none) into the card's picture when it changed.
void show_card_portrait(CardWidgets& card, const std::string& data_dir, int president);

}  // namespace gm::board
