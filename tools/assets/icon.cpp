#include "icon.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "canvas.h"
#include "image.h"

namespace gm::assetgen {

namespace {

// The drawing, in a 256-unit square scaled by `s` to the icon's size.
void draw_gavel(Canvas& cv, float s) {
    const Color outline = hex(0x2a160a);
    auto P = [s](float x, float y) { return Pt{x * s, y * s}; };
    auto scaled = [s](Path path) {
        for (Pt& p : path) p = {p.x * s, p.y * s};
        return path;
    };

    // The round sound block, seen a little from above.
    const Path block_side = scaled(
        closed_spline({{34, 206}, {128, 198}, {222, 206}, {222, 230}, {128, 240}, {34, 230}}, 6));
    cv.fill(block_side, outline);
    cv.fill(scaled(closed_spline(
                {{40, 208}, {128, 202}, {216, 208}, {216, 228}, {128, 235}, {40, 228}}, 6)),
            hex(0x5a3216));
    cv.ellipse(128 * s, 207 * s, 88 * s, 11 * s, hex(0x9a6634));
    cv.ellipse(128 * s, 206 * s, 70 * s, 7 * s, hex(0xb07a44));

    // Handle and head share one frame: u runs along the handle, v along the head.
    const float a = -0.45f;
    const float ca = std::cos(a), sa = std::sin(a);
    const float hx = 96, hy = 104;  // the head's centre
    auto rot = [&](float u, float v) { return P(hx + u * ca - v * sa, hy + u * sa + v * ca); };

    cv.stroke({rot(20, 0), rot(152, 0)}, 22 * s, outline);
    cv.stroke({rot(20, 0), rot(152, 0)}, 14 * s, hex(0x7a4a22));
    cv.stroke({rot(24, -3), rot(148, -3)}, 4 * s, hex(0xa8703a), 0.8f);
    const Pt knob = rot(154, 0);
    cv.ellipse(knob.x, knob.y, 13 * s, 13 * s, outline);
    cv.ellipse(knob.x, knob.y, 9 * s, 9 * s, hex(0x8a5426));

    const Path head = {rot(-30, -58), rot(30, -58), rot(30, 58), rot(-30, 58)};
    cv.begin_shape();
    cv.add_polygon(head);
    cv.add_stroke({rot(-30, -58), rot(30, -58), rot(30, 58), rot(-30, 58), rot(-30, -58)}, 8 * s);
    cv.end_shape(outline);
    cv.fill(head, hex(0x8a5426));
    cv.fill({rot(-30, -58), rot(-10, -58), rot(-10, 58), rot(-30, 58)}, hex(0xb07840));
    // Brass bands near both ends of the head.
    for (const float v0 : {-48.0f, 36.0f})
        cv.fill({rot(-31, v0), rot(31, v0), rot(31, v0 + 12), rot(-31, v0 + 12)}, hex(0xd8b060));
}

// Paints the drawing once on black and once on white; where the two differ the drawing lets
// the ground through, which gives each pixel's coverage without an alpha channel in the
// painter.
RgbaImage paint_with_alpha(int size) {
    const float s = static_cast<float>(size) / 256.0f;
    Canvas on_black(size, size, 4);
    on_black.paint([](float, float) { return Color{0, 0, 0}; });
    draw_gavel(on_black, s);
    Canvas on_white(size, size, 4);
    on_white.paint([](float, float) { return Color{255, 255, 255}; });
    draw_gavel(on_white, s);
    const Image b = on_black.resolve();
    const Image w = on_white.resolve();

    RgbaImage out;
    out.width = size;
    out.height = size;
    out.rgba.reserve(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Rgb8 pb = b.at(x, y), pw = w.at(x, y);
            const int through = (pw.r - pb.r + pw.g - pb.g + pw.b - pb.b) / 3;
            const int alpha = std::clamp(255 - through, 0, 255);
            auto unmix = [alpha](int on_black_value) {
                return alpha == 0 ? 0
                                  : std::clamp((on_black_value * 255 + alpha / 2) / alpha, 0, 255);
            };
            out.rgba.push_back(static_cast<std::uint8_t>(unmix(pb.r)));
            out.rgba.push_back(static_cast<std::uint8_t>(unmix(pb.g)));
            out.rgba.push_back(static_cast<std::uint8_t>(unmix(pb.b)));
            out.rgba.push_back(static_cast<std::uint8_t>(alpha));
        }
    return out;
}

}  // namespace

RgbaImage paint_gavel_icon(int size) {
    return paint_with_alpha(size);
}

std::string icon_file(int size) {
    const std::string n = std::to_string(size);
    return "icons/hicolor/" + n + "x" + n + "/apps/gavelmoor.png";
}

bool write_icons(const std::string& folder, std::string& error) {
    for (const int size : kIconSizes) {
        const std::filesystem::path path = std::filesystem::path(folder) / icon_file(size);
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            error = "cannot create the folder " + path.parent_path().string() + ": " + ec.message();
            return false;
        }
        if (!write_file(path.string(), encode_png(paint_gavel_icon(size)), error)) return false;
    }
    return true;
}

}  // namespace gm::assetgen
