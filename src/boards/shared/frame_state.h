#pragma once
// Pick states of a board card. The boards keep a card's state in its frame: line width,
// colour and whether the line is drawn. Both boards use the same states; only the width
// of a picked frame differs (11 on the three-president board, 8 on the six-president one).

namespace gm::board {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colors {
inline constexpr Rgb window_text{0, 0, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb green{0, 255, 0};
inline constexpr Rgb cyan{0, 255, 255};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb light_yellow{255, 255, 192};
}  // namespace colors

// What a standing frame says beyond its colour, so that a player who cannot tell blue from
// red still sees it: a picked card has a plain line, a matched pair a double line, a wrong
// pair a broken one.
enum class FrameMark { plain, matched, wrong };

// The width of an idle frame; any other width means the card stands (picked or evaluated).
inline constexpr int kIdleLineWidth = 2;

struct FrameState {
    int line_width = kIdleLineWidth;
    Rgb color = colors::window_text;
    bool line_visible = false;
    FrameMark mark = FrameMark::plain;
    friend bool operator==(const FrameState&, const FrameState&) = default;
};

// The widths of a board's frames.
struct PickStyle {
    int picked_width = 11;
};

inline FrameState idle_frame() {
    return {};
}
inline FrameState picked_frame(PickStyle style) {
    return {style.picked_width, colors::blue, true};
}
// A pair found: blue as a pick, its line doubled.
inline FrameState matched_frame(PickStyle style) {
    return {style.picked_width, colors::blue, true, FrameMark::matched};
}
inline FrameState wrong_frame(PickStyle style) {
    return {style.picked_width, colors::red, true, FrameMark::wrong};
}
// A wrong card returned to idle by the next pick: thin and black, its line still drawn.
inline FrameState released_frame() {
    return {kIdleLineWidth, colors::window_text, true};
}

// Picked or evaluated: the line is drawn and the width is not the idle one.
inline bool stands(const FrameState& f) {
    return f.line_visible && f.line_width != kIdleLineWidth;
}
inline bool is_blue(const FrameState& f) {
    return f.color == colors::blue;
}
inline bool is_red(const FrameState& f) {
    return f.color == colors::red;
}

// The state a standing frame shows, in words ("picked", "matched", "wrong"); empty when idle.
inline const char* frame_state_word(const FrameState& f) {
    if (!stands(f)) return "";
    switch (f.mark) {
        case FrameMark::matched:
            return "matched";
        case FrameMark::wrong:
            return "wrong";
        case FrameMark::plain:
            break;
    }
    return "picked";
}

}  // namespace gm::board
