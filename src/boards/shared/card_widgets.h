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

// What a screen reader is told of the card: one button, the widget that takes the focus for
// it (its text, or its picture when the text is hidden); the others say nothing. Its name says
// what is on it and where: "Name: <name>, card <slot>", "Clue: <clue>, card <slot>" (a text
// card's kind is told by its font: names are always set in the name font), or for a portrait
// "Portrait, card <slot>", which says whose ("Portrait of <name>, card <slot>") only once
// `reveal` holds (the pair matched, the answer given, the review): a reader must not give the
// answer away. Its description is the frame's state ("picked", "matched", "wrong").
void describe_card(CardWidgets& card, int slot, const Card& model, const ContentTables& content,
                   bool reveal);

}  // namespace gm::board
