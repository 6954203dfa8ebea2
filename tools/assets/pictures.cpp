#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "canvas.h"

namespace gm::assetgen {

namespace {

constexpr float kPi = 3.14159265358979f;

// The dusk sky of the capitol picture, by row; the bulb and gavel pictures reuse it so they
// sit on the background seamlessly where the screens place them.
Color sky(float y) {
    struct Stop {
        float y;
        std::uint32_t c;
    };
    static constexpr Stop stops[] = {{0, 0x060c2e},   {160, 0x0c1a4e}, {300, 0x16286c},
                                     {400, 0x24347c}, {470, 0x3a3c84}, {520, 0x4a3e7c}};
    if (y <= stops[0].y) return hex(stops[0].c);
    for (std::size_t i = 1; i < std::size(stops); ++i)
        if (y <= stops[i].y) {
            const float t = (y - stops[i - 1].y) / (stops[i].y - stops[i - 1].y);
            return mix(hex(stops[i - 1].c), hex(stops[i].c), t);
        }
    return hex(stops[std::size(stops) - 1].c);
}

// Places on the capitol picture that other pictures stand on: keep them free of stars.
struct Box {
    float x0, y0, x1, y1;
};
constexpr Box kKeepClear[] = {{14, 80, 68, 144}, {698, 80, 752, 146}, {449, 34, 493, 78}};

bool in_keep_clear(float x, float y) {
    for (const Box& b : kKeepClear)
        if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1) return true;
    return false;
}

// A small linear congruential generator: the same stars on every run.
struct Lcg {
    std::uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

Image to_image_exact(const Canvas& cv) {
    return cv.resolve();
}

// Each pixel repeated as a factor x factor block: pixel art stays crisp at any scale.
Image enlarged(const Image& img, int factor) {
    if (factor <= 1) return img;
    Image out(img.width() * factor, img.height() * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, img.at(x / factor, y / factor));
    return out;
}

void column_row(Canvas& cv, float x0, float x1, float top, float bottom, float pitch, Color dark,
                Color light) {
    for (float x = x0; x + 2 <= x1; x += pitch) {
        cv.fill(rect_path(x, top, x + pitch * 0.45f, bottom), light, 0.35f);
        cv.fill(rect_path(x + pitch * 0.45f, top, x + pitch * 0.55f, bottom), dark, 0.5f);
    }
}

}  // namespace

Image paint_capitol(int times) {
    constexpr int W = 788, H = 561;
    Canvas cv(W, H, 2, times);
    cv.paint([](float, float y) { return sky(y); });
    // A pale moon and a few quiet stars.
    cv.glow(612, 64, 46, 46, hex(0x4a5aa0), 0.35f);
    cv.ellipse(612, 64, 15, 15, hex(0xd8dcef));
    cv.ellipse(618, 60, 14, 14, sky(60), 1.0f);
    Lcg rng{20240611u};
    for (int i = 0; i < 90; ++i) {
        const float x = rng.next() * W, y = rng.next() * 300;
        const float r = 0.5f + rng.next() * 0.8f;
        if (in_keep_clear(x, y)) continue;
        cv.ellipse(x, y, r, r, hex(0xb8c4ee), 0.35f + 0.4f * rng.next());
    }
    // Horizon glow behind the building.
    cv.glow(394, 500, 420, 90, hex(0x6a4c86), 0.45f);

    const Color bldg = hex(0x0d1640), lit = hex(0x26336e), edge = hex(0x3a4a8e);
    const float cx = 394;
    // Wings and the central block.
    cv.fill(rect_path(96, 440, 692, 505), bldg);
    cv.fill(rect_path(96, 432, 692, 442), lit);
    cv.fill(rect_path(250, 405, 538, 440), bldg);
    cv.fill({{250, 405}, {394, 372}, {538, 405}}, bldg);  // pediment
    cv.stroke({{250, 405}, {394, 372}, {538, 405}}, 2.0f, edge, 0.6f);
    column_row(cv, 110, 680, 446, 500, 14, hex(0x070c26), lit);
    column_row(cv, 262, 528, 410, 438, 12, hex(0x070c26), lit);
    // Drum with its colonnade, the dome and the lantern with the statue.
    cv.fill(rect_path(cx - 88, 312, cx + 88, 372), bldg);
    cv.fill(rect_path(cx - 92, 306, cx + 92, 314), lit);
    column_row(cv, cx - 84, cx + 84, 316, 370, 9, hex(0x070c26), lit);
    Path dome = bezier({cx - 78, 306}, {cx - 76, 220}, {cx - 30, 196}, {cx, 194}, 24);
    const Path right = bezier({cx, 194}, {cx + 30, 196}, {cx + 76, 220}, {cx + 78, 306}, 24);
    dome.insert(dome.end(), right.begin() + 1, right.end());
    cv.fill(dome, bldg);
    cv.set_clip(dome);
    cv.glow(cx - 34, 236, 40, 60, edge, 0.55f);
    for (int i = -3; i <= 3; ++i) {  // ribs of the dome
        const float x = cx + static_cast<float>(i) * 21;
        cv.stroke(open_spline({{cx + static_cast<float>(i) * 3, 196},
                               {x * 0.5f + cx * 0.5f + static_cast<float>(i) * 6, 240},
                               {x, 306}},
                              8),
                  1.2f, hex(0x070c26), 0.55f);
    }
    cv.clear_clip();
    cv.fill(rect_path(cx - 14, 166, cx + 14, 198), bldg);
    column_row(cv, cx - 12, cx + 12, 170, 196, 6, hex(0x070c26), lit);
    cv.fill({{cx - 16, 168}, {cx, 152}, {cx + 16, 168}}, bldg);
    cv.fill(rect_path(cx - 2.5f, 128, cx + 2.5f, 154), bldg);
    cv.ellipse(cx, 130, 4, 5, bldg);
    // A few warm windows, dim so yellow text stays the brightest thing on screen.
    for (int i = 0; i < 14; ++i) {
        const float x = 120 + 40.0f * static_cast<float>(i);
        if (x > 240 && x < 548) continue;
        cv.fill(rect_path(x, 468, x + 5, 478), hex(0xc8a860), 0.35f);
    }
    // Ground and a still reflecting pool.
    cv.fill(rect_path(0, 505, W, H), hex(0x070b22));
    const Path pool = rect_path(190, 518, 598, 542);
    cv.fill_with(pool,
                 [](float, float y) { return mix(hex(0x161e50), hex(0x0a1034), (y - 518) / 24); });
    cv.set_clip(pool);
    cv.glow(394, 526, 80, 10, hex(0x34448a), 0.55f);  // the dome mirrored in the water
    cv.clear_clip();
    return to_image_exact(cv);
}

Image paint_hand(int times) {
    constexpr int N = 32;
    // 0 outside, 1 inside; the outline is drawn around the inside afterwards.
    std::uint8_t in[N][N] = {};
    auto block = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) in[y][x] = 1;
    };
    block(11, 1, 12, 1);   // fingertip
    block(10, 2, 13, 16);  // index finger
    block(14, 10, 17, 17);
    block(15, 9, 16, 9);  // middle finger
    block(18, 11, 21, 17);
    block(19, 10, 20, 10);  // ring finger
    block(22, 12, 24, 17);
    block(23, 11, 23, 11);  // little finger
    block(8, 15, 24, 24);   // palm
    block(9, 25, 23, 25);
    block(10, 26, 22, 26);
    block(5, 15, 9, 19);  // thumb
    block(4, 13, 6, 16);
    block(6, 20, 9, 21);
    block(10, 28, 22, 30);  // cuff
    const Rgb8 key{255, 0, 255}, black{0, 0, 0}, white{255, 255, 255}, grey{200, 200, 200};
    Image img(N, N, key);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            if (in[y][x]) {
                img.set(x, y, white);
                continue;
            }
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < N && ny < N && in[ny][nx]) near = true;
                }
            if (near) img.set(x, y, black);
        }
    // Creases between the fingers and a little shading on the palm's edge.
    for (int y = 11; y <= 16; ++y) img.set(14, y, black);
    for (int y = 12; y <= 16; ++y) img.set(18, y, black);
    for (int y = 13; y <= 16; ++y) img.set(22, y, black);
    for (int y = 16; y <= 23; ++y) img.set(23, y, grey);
    for (int x = 11; x <= 22; ++x) img.set(x, 27, black);
    return enlarged(img, times);
}

Image paint_bulb(int times) {
    constexpr int W = 41, H = 52;
    constexpr float kTop = 86;  // where the bulbs stand on the startup screen
    Canvas cv(W, H, 4, times);
    cv.paint([](float, float y) { return sky(kTop + y); });
    const float cx = 20.5f;
    cv.glow(cx, 17, 20, 20, hex(0xfff2a0), 0.45f);
    Path glass = ellipse_path(cx, 16, 12.5f, 12.5f, 0, 48);
    const Path neck = {{cx - 9.5f, 24}, {cx + 9.5f, 24}, {cx + 6, 35}, {cx - 6, 35}};
    cv.begin_shape();
    cv.add_polygon(glass);
    cv.add_polygon(neck);
    cv.end_shape(hex(0xfff3b0));
    cv.set_clip(closed_spline({{cx, 3.5f},
                               {cx + 12.5f, 15},
                               {cx + 9, 26},
                               {cx + 6, 35},
                               {cx - 6, 35},
                               {cx - 9, 26},
                               {cx - 12.5f, 15}},
                              6));
    cv.glow(cx, 17, 12, 13, hex(0xffffff), 0.85f);
    cv.glow(cx + 7, 24, 8, 12, hex(0xe8b830), 0.5f);
    cv.clear_clip();
    cv.stroke(ellipse_path(cx - 5, 11, 3, 5, -0.5f, 20), 1.0f, hex(0xffffff), 0.7f);
    cv.stroke(open_spline({{cx - 3, 32},
                           {cx - 3, 22},
                           {cx - 1.5f, 18},
                           {cx, 20},
                           {cx + 1.5f, 18},
                           {cx + 3, 22},
                           {cx + 3, 32}},
                          4),
              0.7f, hex(0xb06a10), 0.9f);
    for (int i = 0; i < 4; ++i) {  // screw base
        const float y = 35.5f + 2.6f * static_cast<float>(i);
        cv.fill(rect_path(cx - 6.5f + static_cast<float>(i) * 0.3f, y,
                          cx + 6.5f - static_cast<float>(i) * 0.3f, y + 2.6f),
                i % 2 ? hex(0x8a8e98) : hex(0xc8ccd6));
    }
    cv.fill(closed_spline({{cx - 5, 46}, {cx + 5, 46}, {cx + 2.5f, 49.5f}, {cx - 2.5f, 49.5f}}, 4),
            hex(0x2a2a30));
    return cv.resolve();
}

// The face is drawn on the colour of what it sits on, so that its soft edge blends into it.
Image paint_smile_on(std::uint32_t background, int times) {
    Canvas cv(32, 32, 4, times);
    cv.paint([background](float, float) { return hex(background); });
    cv.ellipse(16, 16, 15, 15, hex(0x202020));
    cv.ellipse(16, 16, 13.8f, 13.8f, hex(0xffd820));
    cv.glow(12, 11, 9, 8, hex(0xfff6b0), 0.6f);
    cv.ellipse(11.5f, 12.5f, 1.8f, 2.8f, hex(0x202020));
    cv.ellipse(20.5f, 12.5f, 1.8f, 2.8f, hex(0x202020));
    cv.stroke(
        open_spline({{8.5f, 18.5f}, {12, 22.5f}, {16, 23.6f}, {20, 22.5f}, {23.5f, 18.5f}}, 6),
        1.8f, hex(0x202020));
    return cv.resolve();
}

Image paint_smile(int times) {
    return paint_smile_on(0x00ffff, times);
}

Image paint_notice_smile(int times) {
    return paint_smile_on(0x000080, times);
}

Image paint_red_x(int times) {
    constexpr int W = 140, H = 154;
    Canvas cv(W, H, 2, times);
    cv.paint([](float, float) { return hex(0xffffff); });
    const Path a = {{16, 16}, {124, 138}}, b = {{124, 16}, {16, 138}};
    cv.begin_shape();
    cv.add_stroke(a, 30);
    cv.add_stroke(b, 30);
    cv.end_shape(hex(0x8a0000));
    cv.begin_shape();
    cv.add_stroke(a, 24);
    cv.add_stroke(b, 24);
    cv.end_shape(hex(0xe01010));
    cv.stroke({{20, 17}, {118, 128}}, 4, hex(0xff7a6a), 0.6f);
    cv.stroke({{118, 17}, {22, 125}}, 4, hex(0xff7a6a), 0.45f);
    return cv.resolve();
}

Image paint_panel(int times) {
    constexpr int W = 210, H = 346;
    Canvas cv(W, H, 1, times);
    cv.paint([](float x, float y) {
        const float n = value_noise(x * 0.05f, y * 0.05f, 41) * 0.6f +
                        value_noise(x * 0.3f, y * 0.3f, 43) * 0.4f;
        const float dx = (x - W / 2.0f) / (W / 2.0f), dy = (y - H / 2.0f) / (H / 2.0f);
        const float v = 1.0f - 0.12f * (dx * dx + dy * dy);
        return scale(mix(hex(0xf6e08a), hex(0xe8c86a), n), v);
    });
    cv.stroke({{3, 3}, {W - 3.0f, 3}, {W - 3.0f, H - 3.0f}, {3, H - 3.0f}, {3, 3}}, 1.5f,
              hex(0xb08a30), 0.8f);
    return cv.resolve();
}

Image paint_rank_panel(int times) {
    constexpr int W = 226, H = 346;
    Canvas cv(W, H, 1, times);
    cv.paint([](float x, float y) {
        const float n = value_noise(x * 0.04f + y * 0.02f, y * 0.05f, 53) * 0.6f +
                        value_noise(x * 0.25f, y * 0.25f, 59) * 0.4f;
        const float t = y / H;
        return scale(mix(mix(hex(0x0a4cb0), hex(0x04307c), t), hex(0x1a5ac0), n * 0.45f), 1.0f);
    });
    cv.stroke({{3, 3}, {W - 3.0f, 3}, {W - 3.0f, H - 3.0f}, {3, H - 3.0f}, {3, 3}}, 1.5f,
              hex(0xc8a040), 0.7f);
    return cv.resolve();
}

Image paint_status_bar(int times) {
    constexpr int W = 788, H = 31;
    Canvas cv(W, H, 1, times);
    cv.paint([](float x, float y) {
        const float t = y / H;
        const float grain = value_noise(x * 0.9f, y * 0.08f, 7) * 0.04f;
        return scale(mix(hex(0xeef0f5), hex(0xb6bcc8), t), 0.98f + grain);
    });
    cv.fill(rect_path(0, 0, W, 1), hex(0xffffff));
    cv.fill(rect_path(0, H - 1.0f, W, H), hex(0x7a808c));
    return cv.resolve();
}

Image paint_welcome(int times) {
    constexpr int W = 780, H = 526;
    Canvas cv(W, H, 2, times);
    cv.paint([](float x, float y) {
        const float t = y / H;
        const float dx = (x - W / 2.0f) / W;
        const Color c = mix(hex(0x0a1448), hex(0x22307e), t);
        return scale(c, 1.0f - 0.35f * dx * dx);
    });
    Lcg rng{77031u};
    for (int i = 0; i < 70; ++i) {
        const float x = 14 + rng.next() * (W - 28), y = 14 + rng.next() * 440;
        const float r = 1.2f + rng.next() * 1.6f;
        Path star;
        for (int k = 0; k < 10; ++k) {
            const float a = -kPi / 2 + static_cast<float>(k) * kPi / 5;
            const float rr = k % 2 == 0 ? r : r * 0.42f;
            star.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
        }
        cv.fill(star, hex(0xc8d0f0), 0.18f + 0.2f * rng.next());
    }
    // Muted stripes along the foot, under the last line of text.
    for (int i = 0; i < 4; ++i) {
        const float y = 490 + 9.0f * static_cast<float>(i);
        cv.fill(rect_path(0, y, W, y + 9), i % 2 ? hex(0x2a2c5a) : hex(0x5a1c2c), 0.8f);
    }
    cv.stroke({{7, 7}, {W - 7.0f, 7}, {W - 7.0f, H - 7.0f}, {7, H - 7.0f}, {7, 7}}, 2.0f,
              hex(0xc8a040), 0.7f);
    return cv.resolve();
}

Image paint_sign_in(int times) {
    constexpr float kLeft = 455, kTop = 40;  // where it stands on the sign-in screen
    Canvas cv(32, 32, 4, times);
    cv.paint([](float, float y) { return sky(kTop + y); });
    (void)kLeft;
    // Sound block, handle and head of a gavel, the head tilted as if about to strike.
    cv.fill(closed_spline({{4, 26}, {20, 26}, {21, 29}, {3, 29}}, 3), hex(0x5a3216));
    cv.fill(rect_path(4, 25, 20, 26.5f), hex(0x8a5a2e));
    const float a = -0.6f;  // radians
    const float ca = std::cos(a), sa = std::sin(a);
    auto rot = [&](float x, float y) { return Pt{17 + x * ca - y * sa, 13 + x * sa + y * ca}; };
    cv.stroke({rot(0, 0), rot(13, 0)}, 2.2f, hex(0x7a4a22));
    cv.fill({rot(-4, -7), rot(4, -7), rot(4, 7), rot(-4, 7)}, hex(0x8a5426));
    cv.fill({rot(-4, -7), rot(-1, -7), rot(-1, 7), rot(-4, 7)}, hex(0xb07840));
    cv.fill({rot(-4.5f, -7.5f), rot(4.5f, -7.5f), rot(4.5f, -5.5f), rot(-4.5f, -5.5f)},
            hex(0xd8b060));
    cv.fill({rot(-4.5f, 5.5f), rot(4.5f, 5.5f), rot(4.5f, 7.5f), rot(-4.5f, 7.5f)}, hex(0xd8b060));
    return cv.resolve();
}

namespace {

// A tiny 5 x 9 pixel font (rows 0-6 above the baseline, 7-8 below) for the few letters the
// "no picture" card needs.
struct Glyph {
    char c;
    const char* rows[9];
};

constexpr Glyph kGlyphs[] = {
    {'N', {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X", ".....", "....."}},
    {'o', {".....", ".....", ".XXX.", "X...X", "X...X", "X...X", ".XXX.", ".....", "....."}},
    {'p', {".....", ".....", "XXXX.", "X...X", "X...X", "X...X", "XXXX.", "X....", "X...."}},
    {'i', {"..X..", ".....", ".XX..", "..X..", "..X..", "..X..", ".XXX.", ".....", "....."}},
    {'c', {".....", ".....", ".XXX.", "X....", "X....", "X....", ".XXX.", ".....", "....."}},
    {'t', {".X...", ".X...", "XXXX.", ".X...", ".X...", ".X..X", "..XX.", ".....", "....."}},
    {'u', {".....", ".....", "X...X", "X...X", "X...X", "X..XX", ".XX.X", ".....", "....."}},
    {'r', {".....", ".....", "X.XX.", "XX..X", "X....", "X....", "X....", ".....", "....."}},
    {'e', {".....", ".....", ".XXX.", "X...X", "XXXXX", "X....", ".XXX.", ".....", "....."}},
};

// x and y are in design pixels; each glyph pixel is a times x times block.
void draw_text(Image& img, const std::string& text, int x, int y, Rgb8 colour, int times) {
    for (char ch : text) {
        for (const Glyph& g : kGlyphs) {
            if (g.c != ch) continue;
            for (int row = 0; row < 9; ++row)
                for (int col = 0; col < 5; ++col) {
                    if (g.rows[row][col] != 'X') continue;
                    for (int dy = 0; dy < times; ++dy)
                        for (int dx = 0; dx < times; ++dx)
                            img.set((x + col) * times + dx, (y + row) * times + dy, colour);
                }
        }
        x += 6;
    }
}

}  // namespace

Image paint_no_picture(int times) {
    constexpr int W = 85, H = 101;
    Canvas cv(W, H, 4, times);
    cv.paint([](float, float y) { return mix(hex(0xe4e4e4), hex(0xcacaca), y / H); });
    cv.stroke(
        {{2.5f, 2.5f}, {W - 2.5f, 2.5f}, {W - 2.5f, H - 2.5f}, {2.5f, H - 2.5f}, {2.5f, 2.5f}},
        1.5f, hex(0x8a8a8a));
    // A plain figure that stands for nobody in particular.
    cv.ellipse(42.5f, 32, 11, 13, hex(0xb0b0b0));
    cv.fill(open_spline({{16, 72}, {22, 54}, {42.5f, 48}, {63, 54}, {69, 72}}, 6), hex(0xb0b0b0));
    Image img = cv.resolve();
    const Rgb8 ink{70, 70, 70};
    draw_text(img, "No", (W - 11) / 2, 76, ink, times);
    draw_text(img, "picture", (W - 41) / 2, 87, ink, times);
    return img;
}

}  // namespace gm::assetgen
