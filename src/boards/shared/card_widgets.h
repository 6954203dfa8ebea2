#pragma once
// The widgets that draw one card on either board screen, and the portrait they show.

#include <string>

#include "boards/shared/card.h"
#include "ui/controls.h"

namespace gm {
class ContentTables;
}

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

// The line pattern that shows a frame's state apart from its colour.
Shape::Pattern frame_pattern(const FrameState& frame);

// What a screen reader says of the card: its picture "Portrait of <name>", its text "Name:
// <name>" or "Clue: <clue>" (a text card's kind is told by its font: names are always set in
// the name font), and the frame's state ("picked", "matched", "wrong") as the description.
void describe_card(CardWidgets& card, const Card& model, const ContentTables& content);

}  // namespace gm::board
