#pragma once
// What a board card shows, as the rules hand it to the screen: the frame that carries the
// pick state, the thin border, the text with its font, the white panel behind a text card,
// the picture (by president number) and whether the card can be clicked. Positions are
// pixels of the window's client area; some layouts of the reviews land between pixels,
// and the screen rounds them.

#include <optional>
#include <string>

#include "boards/shared/frame_state.h"

namespace gm::board {

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Align { left, center };

struct FontStyle {
    std::string family = "Arial";
    double points = 12;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

namespace fonts {
// Names on cards: Arial bold.
inline FontStyle name(double points) {
    return {"Arial", points, true, false};
}
// Clues on cards: Times New Roman regular.
inline FontStyle clue(double points) {
    return {"Times New Roman", points, false, false};
}
}  // namespace fonts

struct Card {
    FrameState frame;
    Rect frame_rect;
    std::optional<Rgb> frame_fill;  // a review frame drawn filled with its colour

    bool border_visible = true;
    Rect border_rect;

    std::string text;
    bool text_visible = true;
    FontStyle font;
    Align align = Align::left;
    bool text_opaque = true;  // white background behind the text; false: transparent
    Rect text_rect;

    bool panel_visible = false;  // the white panel behind a text card
    Rect panel_rect;

    int picture = 0;  // president whose portrait shows; 0: none
    bool picture_visible = false;
    double picture_left = 0;
    double picture_top = 0;

    bool clickable = true;
    bool picture_card = false;  // the mark "1": the picture card of a level with pictures

    // Takes the card off the board: picture, text, panel and border hidden.
    void hide_contents() {
        picture_visible = false;
        text_visible = false;
        panel_visible = false;
        border_visible = false;
    }
};

}  // namespace gm::board
