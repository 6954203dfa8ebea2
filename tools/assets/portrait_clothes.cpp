// The clothes: neck, coat, collar and necktie of each period, drawn before the face so the
// chin overlaps them, and the stiff collar points that stand in front of the jaw.

#include "portrait_paint.h"

namespace gm::assetgen::paint {

namespace {

Path shoulders_path(const Sitter& s, const Geo& g) {
    const float c = g.cx, sw = s.build, sy = g.shoulder_y, nw = g.neck_w;
    const Path contour = {
        {c - sw - 2.5f, 102.0f},  {c - sw + 0.5f, sy + 13}, {c - sw + 6, sy + 6.5f},
        {c - nw - 9, sy + 1.5f},  {c - nw - 2, sy - 1.5f},  {c, sy - 1.5f},
        {c + nw + 2, sy - 1.5f},  {c + nw + 9, sy + 1.5f},  {c + sw - 6, sy + 6.5f},
        {c + sw - 0.5f, sy + 13}, {c + sw + 2.5f, 102.0f}};
    return open_spline(contour, 6);
}

// The opening of the coat over the chest, down to a point.
Path coat_opening(const Geo& g, float depth, float extra_width = 0) {
    const float c = g.cx, sy = g.shoulder_y, w = g.neck_w + 1.5f + extra_width;
    return {{c - w, sy - 2}, {c + w, sy - 2}, {c, sy + depth}};
}

void paint_coat(Canvas& cv, const Sitter& s, const Geo& g) {
    const Path body = shoulders_path(s, g);
    const Color coat = s.coat;
    cv.fill_with(body, [&](float x, float y) {
        const float side = (x - g.cx) / s.build;  // -1 left .. +1 right
        const float f = 1.0f + 0.16f * (-side) - 0.1f * smooth01((y - g.shoulder_y) / 30.0f);
        const float n = value_noise(x * 0.3f, y * 0.3f, static_cast<std::uint32_t>(s.number));
        return scale(coat, f * (0.96f + 0.08f * n));
    });
    cv.set_clip(body);
    cv.glow(g.cx - s.build + 10, g.shoulder_y + 7, 11, 6, lighten(coat, 0.3f), 0.35f);
    cv.clear_clip();
}

// Lapels along both edges of the opening, with a notch where the collar meets them.
void paint_lapels(Canvas& cv, const Sitter& s, const Geo& g, float depth, float width) {
    const float c = g.cx, sy = g.shoulder_y, w = g.neck_w + 1.5f;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const Path lapel = {{c + d * w, sy - 2},
                            {c + d * (w + width), sy + 5.5f},
                            {c + d * (w + width - 2.2f), sy + 7.5f},
                            {c + d * (w + width + 0.8f), sy + 10},
                            {c + d * 2.4f, sy + depth + 1.5f},
                            {c, sy + depth}};
        cv.fill(lapel, lighten(s.coat, 0.07f));
        Path edge = {{c + d * (w + width), sy + 5.5f},
                     {c + d * (w + width - 2.2f), sy + 7.5f},
                     {c + d * (w + width + 0.8f), sy + 10},
                     {c + d * 2.4f, sy + depth + 1.5f}};
        cv.stroke(edge, 0.5f, darken(s.coat, 0.45f), 0.8f);
    }
}

void paint_shirt_v(Canvas& cv, const Sitter& s, const Geo& g, float depth) {
    const Path v = coat_opening(g, depth);
    cv.fill(v, s.shirt);
    cv.set_clip(v);
    cv.glow(g.cx + 4, g.shoulder_y + 3, 5, 8, darken(s.shirt, 0.25f), 0.5f);
    cv.clear_clip();
}

void paint_long_tie(Canvas& cv, const Sitter& s, const Geo& g, float depth) {
    const float c = g.cx, sy = g.shoulder_y;
    cv.set_clip(coat_opening(g, depth));
    const Path blade = {
        {c - 1.3f, sy + 3.5f}, {c + 1.3f, sy + 3.5f}, {c + 3.0f, 102}, {c - 3.0f, 102}};
    cv.fill(blade, s.tie);
    cv.stroke({{c + 0.5f, sy + 5}, {c + 1.6f, 102}}, 0.6f, lighten(s.tie, 0.25f), 0.4f);
    cv.fill({{c - 1.9f, sy + 0.2f}, {c + 1.9f, sy + 0.2f}, {c + 1.3f, sy + 4}, {c - 1.3f, sy + 4}},
            darken(s.tie, 0.12f));
    cv.clear_clip();
}

void paint_shirt_points(Canvas& cv, const Sitter& s, const Geo& g) {
    const float c = g.cx, sy = g.shoulder_y, nw = g.neck_w;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const Path point = {{c + d * (nw + 1.5f), sy - 3},
                            {c + d * 1.0f, sy + 1.8f},
                            {c + d * 4.0f, sy + 6.5f},
                            {c + d * (nw + 0.5f), sy + 2.5f}};
        cv.fill(point, s.shirt);
        cv.stroke({{c + d * 1.0f, sy + 1.8f},
                   {c + d * 4.0f, sy + 6.5f},
                   {c + d * (nw + 0.5f), sy + 2.5f}},
                  0.4f, darken(s.shirt, 0.35f), 0.8f);
    }
}

void paint_bow(Canvas& cv, const Geo& g, Color colour, float half_width, float height, bool dots) {
    const float c = g.cx, y = g.shoulder_y + 1.8f;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const Path wing = {{c + d * 0.8f, y - 0.9f},
                           {c + d * half_width, y - height / 2 - 0.6f},
                           {c + d * (half_width + 0.4f), y + height / 2 + 0.4f},
                           {c + d * 0.8f, y + 0.9f}};
        cv.fill(closed_spline(wing, 4), colour);
        if (dots)
            for (int i = 0; i < 3; ++i)
                cv.ellipse(c + d * (2.0f + 1.2f * static_cast<float>(i)),
                           y - 0.8f + 1.1f * static_cast<float>(i % 2), 0.35f, 0.35f,
                           lighten(colour, 0.6f));
    }
    cv.ellipse(c, y, 1.2f, 1.1f, darken(colour, 0.2f));
}

void paint_buttons(Canvas& cv, const Geo& g, float x, Color colour, int count, float from) {
    for (int i = 0; i < count; ++i)
        cv.ellipse(x, g.shoulder_y + from + 6.0f * static_cast<float>(i), 0.9f, 0.9f, colour);
}

void paint_star(Canvas& cv, float x, float y, float r, Color colour) {
    Path star;
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float rr = i % 2 == 0 ? r : r * 0.45f;
        star.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
    }
    cv.fill(star, colour);
}

// A stiff high collar standing up behind the jaw: the face covers its middle, so it shows
// as white wings beside the jaw and under the ears, higher the higher the collar.
void paint_high_collar(Canvas& cv, const Sitter& s, const Geo& g) {
    const float c = g.cx, sy = g.shoulder_y, nw = g.neck_w, h = s.collar_height;
    const float top = g.jaw_y - 5.0f * h, reach = nw + 2.5f + 4.0f * h;
    const Path right = {{c, g.chin - 2.0f},
                        {c + reach - 2.0f, top},
                        {c + reach + 0.8f, top + 1.5f},
                        {c + reach + 1.5f, sy + 1.0f},
                        {c + 2.0f, sy + 2.5f},
                        {c, sy + 1.5f}};
    const Path band = mirrored(right, c);
    cv.fill(band, s.shirt);
    cv.set_clip(band);
    cv.glow(c + reach, top + 4.0f, 3.0f, 6.0f, darken(s.shirt, 0.3f), 0.5f);
    cv.clear_clip();
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        cv.stroke({{c + d * (reach - 2.0f), top},
                   {c + d * (reach + 0.8f), top + 1.5f},
                   {c + d * (reach + 1.5f), sy + 1.0f}},
                  0.45f, darken(s.shirt, 0.4f), 0.8f);
    }
}

}  // namespace

void paint_neck(Canvas& cv, const Sitter& s, const Geo& g) {
    const float c = g.cx, nw = g.neck_w;
    const Path neck = {{c - nw, g.chin - 12},
                       {c + nw, g.chin - 12},
                       {c + nw + 1.2f, g.shoulder_y + 6},
                       {c - nw - 1.2f, g.shoulder_y + 6}};
    cv.fill(neck, darken(s.skin, 0.1f));
    cv.set_clip(neck);
    cv.glow(c, g.chin + 1.0f, nw + 2, 4.5f, darken(s.skin, 0.55f), 0.55f);
    cv.glow(c + nw, g.chin + 6, 3, 8, darken(s.skin, 0.4f), 0.35f);
    cv.clear_clip();
}

// Parts of the collar that lie under the face (the chin overlaps them).
void paint_clothes(Canvas& cv, const Sitter& s, const Geo& g) {
    const float c = g.cx, sy = g.shoulder_y, nw = g.neck_w;
    const Color white = s.shirt;
    paint_coat(cv, s, g);
    switch (s.collar) {
        case Collar::suit_tie:
            paint_shirt_v(cv, s, g, 22);
            paint_long_tie(cv, s, g, 22);
            paint_shirt_points(cv, s, g);
            paint_lapels(cv, s, g, 22, 6.5f);
            break;
        case Collar::bow_tie:
            paint_shirt_v(cv, s, g, 20);
            paint_shirt_points(cv, s, g);
            paint_bow(cv, g, s.tie, 5.2f, 3.6f, true);
            paint_lapels(cv, s, g, 20, 6.0f);
            break;
        case Collar::wing_tie: {
            paint_shirt_v(cv, s, g, 19);
            paint_long_tie(cv, s, g, 19);
            const Path band = {{c - nw - 0.6f, g.chin - 1.5f},
                               {c + nw + 0.6f, g.chin - 1.5f},
                               {c + nw + 1.4f, sy + 1.2f},
                               {c + 1.6f, sy + 1.8f},
                               {c, sy + 0.6f},
                               {c - 1.6f, sy + 1.8f},
                               {c - nw - 1.4f, sy + 1.2f}};
            cv.fill(band, white);
            cv.stroke({{c - nw - 1.4f, sy + 1.2f}, {c - 1.6f, sy + 1.8f}}, 0.4f,
                      darken(white, 0.3f));
            cv.stroke({{c + nw + 1.4f, sy + 1.2f}, {c + 1.6f, sy + 1.8f}}, 0.4f,
                      darken(white, 0.3f));
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side);
                cv.fill({{c + d * 0.6f, sy - 0.5f},
                         {c + d * 4.0f, sy + 1.2f},
                         {c + d * 1.6f, sy + 2.8f}},
                        darken(white, 0.06f));
            }
            cv.fill({{c - 1.7f, sy + 0.6f},
                     {c + 1.7f, sy + 0.6f},
                     {c + 1.2f, sy + 3.8f},
                     {c - 1.2f, sy + 3.8f}},
                    s.tie);
            paint_lapels(cv, s, g, 19, 6.0f);
            break;
        }
        case Collar::stock: {
            paint_shirt_v(cv, s, g, 18);
            const Path band = {{c - nw + 0.5f, g.chin - 4},
                               {c + nw - 0.5f, g.chin - 4},
                               {c + nw + 0.6f, sy + 1.5f},
                               {c, sy + 2.5f},
                               {c - nw - 0.6f, sy + 1.5f}};
            cv.fill(band, s.tie);
            cv.stroke({{c - nw + 1.0f, sy - 1.5f}, {c, sy - 0.8f}, {c + nw - 1.0f, sy - 1.5f}},
                      0.5f, lighten(s.tie, 0.3f), 0.5f);
            paint_bow(cv, g, s.tie, 4.2f, 2.6f, false);
            paint_lapels(cv, s, g, 18, 7.5f);
            break;
        }
        case Collar::bow_black: {
            paint_shirt_v(cv, s, g, 19);
            const Path band = {{c - nw - 0.2f, g.chin - 3},
                               {c + nw + 0.2f, g.chin - 3},
                               {c + nw + 1.2f, sy + 1},
                               {c - nw - 1.2f, sy + 1}};
            cv.fill(band, white);
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side);
                cv.fill({{c + d * (nw + 1.2f), sy - 1},
                         {c + d * 0.8f, sy + 0.5f},
                         {c + d * 3.8f, sy + 4.5f}},
                        white);
                cv.stroke({{c + d * 0.8f, sy + 0.5f}, {c + d * 3.8f, sy + 4.5f}}, 0.35f,
                          darken(white, 0.35f));
            }
            paint_bow(cv, g, s.tie, 6.8f, 4.2f, false);
            paint_lapels(cv, s, g, 19, 7.0f);
            break;
        }
        case Collar::cravat:
        case Collar::jabot: {
            const bool jabot = s.collar == Collar::jabot;
            paint_shirt_v(cv, s, g, jabot ? 24 : 19);
            if (!jabot) {  // the high coat collar standing behind the jaw
                for (int side : {-1, 1}) {
                    const float d = static_cast<float>(side);
                    const Path collar = {{c + d * (nw + 0.5f), g.chin - 9},
                                         {c + d * (nw + 5.5f), g.chin - 7},
                                         {c + d * (nw + 10.5f), sy + 3},
                                         {c + d * (nw + 4.0f), sy + 5},
                                         {c + d * (nw + 1.0f), sy}};
                    cv.fill(closed_spline(collar, 4), lighten(s.coat, 0.1f));
                    cv.stroke({{c + d * (nw + 5.5f), g.chin - 7}, {c + d * (nw + 10.5f), sy + 3}},
                              0.5f, darken(s.coat, 0.5f), 0.7f);
                }
            }
            // The neckcloth wound round the neck.
            const Path cloth = closed_spline(mirrored({{c, g.chin - 5},
                                                       {c + nw + 0.8f, g.chin - 4.5f},
                                                       {c + nw + 2.0f, sy + 0.5f},
                                                       {c + nw + 0.5f, sy + 4.5f},
                                                       {c + 2.5f, sy + 6.5f},
                                                       {c, sy + 6}},
                                                      c),
                                             5);
            cv.fill(cloth, white);
            cv.set_clip(cloth);
            for (int i = 0; i < 3; ++i) {
                const float y = g.chin - 1.5f + 3.2f * static_cast<float>(i);
                cv.stroke({{c - nw, y}, {c, y + 1.2f}, {c + nw, y}}, 0.45f, darken(white, 0.2f),
                          0.7f);
            }
            cv.glow(c + nw, sy, 4, 8, darken(white, 0.3f), 0.5f);
            cv.clear_clip();
            // The frill or the lace jabot falling from the knot.
            const int rows = jabot ? 6 : 3;
            for (int i = 0; i < rows; ++i) {
                const float y = sy + 6.5f + 3.0f * static_cast<float>(i);
                const float w = (jabot ? 4.6f : 3.2f) - 0.35f * static_cast<float>(i);
                cv.ellipse(c, y, w, 2.0f, white);
                cv.stroke({{c - w, y + 0.6f},
                           {c - w * 0.4f, y + 1.6f},
                           {c + w * 0.4f, y + 1.6f},
                           {c + w, y + 0.6f}},
                          0.35f, darken(white, 0.28f), 0.8f);
            }
            paint_lapels(cv, s, g, jabot ? 24 : 19, jabot ? 5.5f : 8.0f);
            break;
        }
        case Collar::epaulettes: {
            const Color gold = hex(0xd9aa3e);
            paint_shirt_v(cv, s, g, 8);
            const Path band = {{c - nw - 0.8f, g.chin - 5}, {c + nw + 0.8f, g.chin - 5},
                               {c + nw + 1.5f, sy + 2},     {c + 2.2f, sy + 2.5f},
                               {c + 2.2f, g.chin - 1},      {c - 2.2f, g.chin - 1},
                               {c - 2.2f, sy + 2.5f},       {c - nw - 1.5f, sy + 2}};
            cv.fill(band, s.coat);
            cv.stroke({{c - nw - 0.8f, g.chin - 5}, {c - 2.2f, g.chin - 1}, {c - 2.2f, sy + 2.5f}},
                      0.7f, gold);
            cv.stroke({{c + nw + 0.8f, g.chin - 5}, {c + 2.2f, g.chin - 1}, {c + 2.2f, sy + 2.5f}},
                      0.7f, gold);
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side);
                const float ex = c + d * (s.build - 8.0f), ey = sy + 6.5f;
                for (int k = -4; k <= 4; ++k)
                    cv.stroke({{ex + static_cast<float>(k) * 1.3f, ey + 1.5f},
                               {ex + static_cast<float>(k) * 1.4f, ey + 6.5f}},
                              0.8f, darken(gold, 0.2f));
                cv.ellipse(ex, ey, 7.0f, 3.0f, gold, 1.0f, d * 0.25f);
                cv.glow(ex - 2, ey - 1, 4, 1.5f, lighten(gold, 0.5f), 0.6f);
                paint_buttons(cv, g, c + d * 6.0f, gold, 3, 9);
            }
            break;
        }
        case Collar::uniform: {
            const Color gold = hex(0xc89a3c);
            paint_shirt_v(cv, s, g, 12);
            const Path band = {{c - nw - 0.2f, g.chin - 3},
                               {c + nw + 0.2f, g.chin - 3},
                               {c + nw + 1.0f, sy + 2},
                               {c, sy + 3},
                               {c - nw - 1.0f, sy + 2}};
            cv.fill(band, hex(0x1a1a1c));
            paint_lapels(cv, s, g, 12, 5.0f);
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side);
                const float x = c + d * (s.build - 10.0f), y = sy + 4.5f;
                const Path strap = {{x - 5.5f, y - 1.8f + d * 0.8f},
                                    {x + 5.5f, y - 1.8f - d * 0.8f},
                                    {x + 5.5f, y + 1.8f - d * 0.8f},
                                    {x - 5.5f, y + 1.8f + d * 0.8f}};
                cv.fill(strap, gold);
                cv.fill(translated({{x - 4.5f, y - 1.0f + d * 0.7f},
                                    {x + 4.5f, y - 1.0f - d * 0.7f},
                                    {x + 4.5f, y + 1.0f - d * 0.7f},
                                    {x - 4.5f, y + 1.0f + d * 0.7f}},
                                   0, 0),
                        darken(s.coat, 0.2f));
                paint_star(cv, x - 2.0f, y + d * 0.3f, 1.1f, hex(0xe8e8ee));
                paint_star(cv, x + 2.0f, y - d * 0.3f, 1.1f, hex(0xe8e8ee));
            }
            paint_buttons(cv, g, c - 0.5f, gold, 3, 13);
            break;
        }
        case Collar::ike_jacket: {
            paint_shirt_v(cv, s, g, 20);
            paint_long_tie(cv, s, g, 20);
            paint_shirt_points(cv, s, g);
            paint_lapels(cv, s, g, 20, 6.5f);
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side);
                const float x = c + d * (s.build - 10.5f), y = sy + 5.5f;
                for (int k = 0; k < 5; ++k) {
                    const float a = -kPi / 2 + static_cast<float>(k) * 2 * kPi / 5;
                    paint_star(cv, x + 2.1f * std::cos(a), y + 2.1f * std::sin(a), 0.9f,
                               hex(0xf0f0f4));
                }
            }
            break;
        }
    }
    if (s.collar_height > 0) paint_high_collar(cv, s, g);
    if (s.carnation) {
        const float x = c - s.build * 0.52f, y = sy + 11;
        cv.stroke({{x + 0.5f, y + 1}, {x + 2.5f, y + 5}}, 0.6f, hex(0x2f6a2a));
        for (int k = 0; k < 7; ++k) {
            const float a = static_cast<float>(k) * 2 * kPi / 7;
            cv.ellipse(x + 1.6f * std::cos(a), y + 1.4f * std::sin(a), 1.3f, 1.1f,
                       k % 2 ? hex(0xd2202a) : hex(0xe8343c));
        }
        cv.ellipse(x, y, 1.2f, 1.0f, hex(0xa0141c));
    }
}

// Parts of the collar in front of the jaw: the upright shirt points of the 1840s.
void paint_front_collar(Canvas& cv, const Sitter& s, const Geo& g) {
    if (s.collar != Collar::stock) return;
    const float c = g.cx, nw = g.neck_w;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const Path point = {{c + d * 3.0f, g.chin + 0.5f},
                            {c + d * (nw + 1.2f), g.chin - 5.5f},
                            {c + d * (nw + 0.6f), g.chin + 1.0f}};
        cv.fill(point, s.shirt);
        cv.stroke({{c + d * 3.0f, g.chin + 0.5f}, {c + d * (nw + 1.2f), g.chin - 5.5f}}, 0.4f,
                  darken(s.shirt, 0.35f));
    }
}

}  // namespace gm::assetgen::paint
