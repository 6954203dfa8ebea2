// The portrait painter. A bust is built up back to front: background, hair that falls
// behind the head, neck, coat and collar, ears, face with its shading, eyes, brows, nose,
// beard, mouth, moustache, the hair on top, glasses and the few personal props.
//
// All measures are pixels of the 85 x 101 card; the geometry grows from a handful of face
// proportions so one table line can move a whole feature consistently.

#include "portrait.h"

#include <algorithm>
#include <cmath>

namespace gm::assetgen {

namespace {

constexpr float kPi = 3.14159265358979f;

struct Geo {
    float cx = 42.5f;
    float top = 0, chin = 0, H = 0;
    float fw = 0, jw = 0, cw = 0;
    float eye_y = 0, brow_y = 0, nose_y = 0, mouth_y = 0, jaw_y = 0, ex = 0;
    float neck_w = 0, shoulder_y = 0;
    float sk_cy = 0, sk_rx = 0, sk_ry = 0;
    Path face;

    // A point on the skull outline, grown outwards by `grow`; 270 degrees is the crown.
    Pt skull(float degrees, float grow) const {
        const float t = degrees * kPi / 180.0f;
        return {cx + (sk_rx + grow) * std::cos(t), sk_cy + (sk_ry + grow) * std::sin(t)};
    }
};

Geo make_geo(const Sitter& s) {
    Geo g;
    // The table gives the half width in "card pixels" of a narrow head; heads are drawn
    // a fifth wider so a bust keeps life-like proportions (width about 0.75 of the height).
    g.H = 47.0f * s.face_length;
    g.top = 14.0f - (g.H - 47.0f) * 0.45f;
    g.chin = g.top + g.H;
    g.fw = s.face_width * 1.2f;
    g.jw = s.jaw * g.fw + s.jowls * 1.2f;
    g.cw = s.chin + s.jowls * 0.8f;
    g.eye_y = g.top + 0.48f * g.H;
    g.brow_y = g.eye_y - 0.075f * g.H;
    g.nose_y = g.eye_y + 0.235f * g.H + (s.nose == Nose::long_nose ? 1.2f : 0.0f);
    g.mouth_y = g.eye_y + 0.335f * g.H;
    g.jaw_y = g.top + 0.82f * g.H;
    g.ex = 0.43f * g.fw;
    g.neck_w = 0.52f * g.fw + (s.build - 38.0f) * 0.12f;
    g.shoulder_y = g.chin + 7.0f;
    g.sk_cy = g.top + 0.37f * g.H;
    g.sk_rx = g.fw * 1.02f;
    g.sk_ry = 0.37f * g.H;

    const float c = g.cx, fw = g.fw, jw = g.jw, cw = g.cw, t = g.top, H = g.H;
    const Path right = {{c, t},
                        {c + 0.56f * fw, t + 0.045f * H},
                        {c + 0.87f * fw, t + 0.15f * H},
                        {c + 0.99f * fw, t + 0.31f * H},
                        {c + fw, g.eye_y + 0.05f * H},
                        {c + fw * 0.62f + jw * 0.33f, t + 0.70f * H},
                        {c + jw * 0.92f, g.jaw_y},
                        {c + cw + (jw - cw) * 0.38f, t + 0.925f * H},
                        {c + cw, t + 0.985f * H},
                        {c, g.chin}};
    g.face = closed_spline(mirrored(right, c), 6);
    return g;
}

float smooth01(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return v * v * (3 - 2 * v);
}

// A hairy fill: streaks run along (dx, dy); `seed` keeps each head its own.
void hairy_fill(Canvas& cv, const Path& shape, Color base, float dx, float dy, std::uint32_t seed,
                float contrast = 0.28f, float alpha = 1.0f) {
    const float len = std::sqrt(dx * dx + dy * dy);
    const float ux = len > 0 ? dx / len : 1.0f, uy = len > 0 ? dy / len : 0.0f;
    cv.fill_with(
        shape,
        [&](float x, float y) {
            const float along = x * ux + y * uy, across = -x * uy + y * ux;
            const float n = value_noise(along * 0.22f, across * 1.3f, seed);
            const float n2 = value_noise(along * 0.5f, across * 2.6f, seed + 7);
            const float f = 1.0f - contrast / 2 + contrast * (0.65f * n + 0.35f * n2);
            return scale(base, f);
        },
        alpha);
}

// ---------------------------------------------------------------- background

void paint_background(Canvas& cv, const Sitter& s) {
    const Color light = lighten(s.background, 0.22f), dark = darken(s.background, 0.38f);
    const std::uint32_t seed = static_cast<std::uint32_t>(s.number) * 101u + 3u;
    cv.paint([&](float x, float y) {
        const float dx = (x - 42.5f) / 52.0f, dy = (y - 38.0f) / 62.0f;
        const float d = std::sqrt(dx * dx + dy * dy);
        Color c = mix(light, dark, smooth01(d * 0.95f));
        const float n = value_noise(x * 0.18f + y * 0.05f, y * 0.32f, seed);
        return scale(c, 0.95f + 0.1f * n);
    });
}

// ---------------------------------------------------------------- hair behind the head

void paint_back_hair(Canvas& cv, const Sitter& s, const Geo& g) {
    const float c = g.cx, fw = g.fw;
    const std::uint32_t seed = static_cast<std::uint32_t>(s.number) * 31u + 11u;
    float drop = 0;    // how far below the nose line the hair behind the ears reaches
    float spread = 0;  // how far it stands out beside the head
    switch (s.hair) {
        case HairStyle::wig_rolls:
            drop = 3;
            spread = 1.5f;
            break;
        case HairStyle::queue:
            drop = 3;
            spread = 1.5f;
            break;
        case HairStyle::swept_back:
            drop = 2;
            spread = 1.0f;
            break;
        case HairStyle::tousled:
            drop = 2;
            spread = 1.5f;
            break;
        case HairStyle::upswept:
            drop = 2;
            spread = 1.2f;
            break;
        case HairStyle::curly:
            drop = 0;
            spread = 1.5f;
            break;
        default:
            return;
    }
    const float bottom = g.nose_y + drop;
    const Path right = {{c, g.top + 4},
                        {c + fw * 0.8f, g.top + 6},
                        {c + fw + spread, g.eye_y - 4},
                        {c + fw + spread * 0.9f, bottom - 3},
                        {c + g.neck_w + 2.5f, bottom + 1},
                        {c, bottom}};
    hairy_fill(cv, closed_spline(mirrored(right, c), 6), darken(s.hair_color, 0.35f), 0.2f, 1.0f,
               seed);
}

// ---------------------------------------------------------------- neck, coat and collar

Path shoulders_path(const Sitter& s, const Geo& g) {
    const float c = g.cx, sw = s.build, sy = g.shoulder_y, nw = g.neck_w;
    const Path contour = {
        {c - sw - 2.5f, 102.0f},  {c - sw + 0.5f, sy + 13}, {c - sw + 6, sy + 6.5f},
        {c - nw - 9, sy + 1.5f},  {c - nw - 2, sy - 1.5f},  {c, sy - 1.5f},
        {c + nw + 2, sy - 1.5f},  {c + nw + 9, sy + 1.5f},  {c + sw - 6, sy + 6.5f},
        {c + sw - 0.5f, sy + 13}, {c + sw + 2.5f, 102.0f}};
    return open_spline(contour, 6);
}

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

// ---------------------------------------------------------------- face

void paint_ears(Canvas& cv, const Sitter& s, const Geo& g) {
    const float es = s.ear_size;
    const float ry = ((g.nose_y - g.eye_y) / 2 + 1.8f) * (0.75f + 0.25f * es);
    const float cy = (g.eye_y + g.nose_y) / 2 - 0.3f;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const float x = g.cx + d * (g.fw + 0.5f * es);
        cv.ellipse(x, cy, 2.9f * es, ry, darken(s.skin, 0.1f), 1.0f, d * 0.12f);
        cv.ellipse(x + d * 0.4f, cy - 0.3f, 1.4f * es, ry * 0.62f, darken(s.skin, 0.32f), 0.55f,
                   d * 0.12f);
    }
}

void paint_face(Canvas& cv, const Sitter& s, const Geo& g) {
    const float c = g.cx, fw = g.fw;
    const Color skin = s.skin;
    cv.fill(g.face, skin);
    cv.set_clip(g.face);
    cv.glow(c - 3.5f, g.top + 0.28f * g.H, fw * 0.85f, 0.3f * g.H, lighten(skin, 0.28f), 0.45f);
    cv.glow(c + fw + 1, g.eye_y + 5, fw * 0.55f, 0.55f * g.H, darken(skin, 0.35f), 0.5f);
    cv.glow(c - fw - 1, g.eye_y + 5, fw * 0.3f, 0.4f * g.H, darken(skin, 0.25f), 0.3f);
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        cv.glow(c + d * g.ex, g.eye_y - 0.6f, 4.0f, 3.0f, darken(skin, 0.28f), 0.5f);
        cv.glow(c + d * (g.ex + 1.2f), g.eye_y + 7.0f, 4.6f, 3.2f, hex(0xcf5a50), s.blush * 0.55f);
        if (s.hollow_cheeks)
            cv.glow(c + d * (fw - 3.3f), g.nose_y + 1.5f, 3.4f, 5.5f, darken(skin, 0.35f), 0.5f);
        if (s.jowls > 0)
            cv.glow(c + d * (g.jw - 0.8f), g.jaw_y + 3.0f, 4.8f, 4.2f, darken(skin, 0.3f),
                    s.jowls * 0.55f);
    }
    cv.glow(c - g.ex - 1.0f, g.eye_y + 5.5f, 3.5f, 2.4f, lighten(skin, 0.25f), 0.35f);
    cv.glow(c, g.chin - 2.5f, g.cw + 2, 2.5f, lighten(skin, 0.15f), 0.35f);
    if (s.stubble > 0)
        cv.glow(c, g.mouth_y + 3.0f, fw * 1.05f, 0.27f * g.H, hex(0x4a4c5a), s.stubble * 0.5f);
    cv.clear_clip();
    Path outline = g.face;
    outline.push_back(outline.front());
    cv.stroke(outline, 0.5f, darken(skin, 0.45f), 0.35f);

    // Lines of age: forehead, the folds from nose to mouth, bags under the eyes.
    const Color line = darken(skin, 0.38f);
    if (s.age > 0.35f) {
        const float a = (s.age - 0.35f) * 0.9f;
        for (int i = 0; i < 2; ++i) {
            const float y = g.brow_y - 4.0f - 2.4f * static_cast<float>(i);
            cv.stroke(open_spline({{c - fw * 0.45f, y + 0.4f},
                                   {c - 2, y - 0.3f},
                                   {c + 2, y + 0.2f},
                                   {c + fw * 0.45f, y - 0.2f}},
                                  4),
                      0.45f, line, a);
        }
    }
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const float fold = 0.15f + s.age * 0.5f +
                           (s.mouth == Mouth::grin || s.mouth == Mouth::smile ? 0.25f : 0.0f);
        cv.stroke(open_spline({{c + d * (2.6f * s.nose_size + 0.6f), g.nose_y - 0.8f},
                               {c + d * (4.6f + 0.2f * s.jowls * 5), g.nose_y + 2.5f},
                               {c + d * (5.6f + s.jowls), g.mouth_y + 1.5f}},
                              5),
                  0.5f, line, std::min(fold, 0.7f));
        if (s.age > 0.2f)
            cv.stroke(open_spline({{c + d * (g.ex - 1.8f), g.eye_y + 1.9f},
                                   {c + d * g.ex, g.eye_y + 2.6f},
                                   {c + d * (g.ex + 2.0f), g.eye_y + 1.8f}},
                                  4),
                      0.4f, line, s.age * 0.45f);
    }
    if (s.double_chin > 0) {
        const Path fold = ellipse_path(c, g.chin + 0.4f, g.cw + 3.0f, 1.9f * s.double_chin, 0, 32);
        cv.fill_with(fold, [&](float, float y) {
            return mix(skin, darken(skin, 0.3f), smooth01((y - g.chin + 1.0f) / 3.0f));
        });
        cv.stroke(open_spline({{c - g.cw - 2.0f, g.chin - 0.6f},
                               {c, g.chin + 0.5f},
                               {c + g.cw + 2.0f, g.chin - 0.6f}},
                              5),
                  0.5f, darken(skin, 0.4f), 0.55f);
    }
}

void paint_eyes(Canvas& cv, const Sitter& s, const Geo& g) {
    const bool narrow = s.mouth == Mouth::grin;
    const float ry = narrow ? 0.85f : 1.1f;
    for (int side : {-1, 1}) {
        const float x = g.cx + static_cast<float>(side) * g.ex, y = g.eye_y;
        const Path white = ellipse_path(x, y, 2.45f, ry, 0, 24);
        cv.fill(white, hex(0xece6dc));
        cv.set_clip(white);
        cv.ellipse(x + 0.1f, y + 0.05f, 1.15f, 1.15f, s.eye_color);
        cv.ellipse(x + 0.1f, y + 0.05f, 0.5f, 0.5f, hex(0x141010));
        cv.glow(x, y - ry, 2.6f, 0.9f, hex(0x5a4036), 0.5f);
        cv.clear_clip();
        cv.ellipse(x - 0.3f, y - 0.35f, 0.28f, 0.28f, hex(0xffffff), 0.9f);
        cv.stroke(
            open_spline({{x - 2.75f, y + 0.35f}, {x, y - ry - 0.25f}, {x + 2.75f, y + 0.25f}}, 5),
            0.6f, hex(0x2a1c16), 0.9f);
        cv.stroke(open_spline({{x - 2.1f, y - 1.7f}, {x, y - 2.3f}, {x + 2.2f, y - 1.6f}}, 4),
                  0.35f, darken(s.skin, 0.4f), 0.45f);
    }
}

void paint_brows(Canvas& cv, const Sitter& s, const Geo& g) {
    const bool stern = s.mouth == Mouth::stern;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const float y = g.brow_y;
        const Path brow = open_spline({{g.cx + d * 1.8f, y + (stern ? 1.2f : 0.6f)},
                                       {g.cx + d * 4.5f, y - 0.5f},
                                       {g.cx + d * (g.ex + 3.4f), y + 0.4f}},
                                      5);
        cv.stroke(brow, 0.45f + 0.6f * s.brow_weight, s.brow_color, 0.95f);
        if (s.brow_weight > 1.4f)
            cv.stroke(translated(brow, 0, -0.5f), 0.5f, lighten(s.brow_color, 0.2f), 0.5f);
    }
}

void paint_nose(Canvas& cv, const Sitter& s, const Geo& g) {
    const float c = g.cx, n = s.nose_size, y = g.nose_y;
    const Color dark = darken(s.skin, 0.4f);
    const float wing = s.nose == Nose::broad || s.nose == Nose::bulbous ? 1.25f : 1.0f;
    cv.stroke(open_spline({{c + 1.4f, g.eye_y + 0.5f},
                           {c + 1.6f * n + (s.nose == Nose::ski ? 0.5f : 0.0f), y - 3.5f},
                           {c + 2.2f * n * wing, y - 0.8f}},
                          5),
              0.5f, dark, 0.3f);
    cv.glow(c + 0.6f, y + 1.4f, 3.0f * n, 1.3f, darken(s.skin, 0.45f), 0.35f);
    cv.glow(c + 1.6f * n, (g.brow_y + y) / 2 + 1.0f, 1.3f * n, (y - g.brow_y) / 2,
            darken(s.skin, 0.3f), 0.45f);
    if (s.nose == Nose::bulbous) cv.glow(c, y - 1.1f, 3.3f, 2.7f, hex(0xd98474), 0.45f);
    const float tip_y = s.nose == Nose::ski ? y - 1.6f : y - 1.0f;
    cv.glow(c - 0.3f, tip_y, 2.2f * n * wing, 1.7f * n, lighten(s.skin, 0.22f), 0.55f);
    const float nostril = s.nose == Nose::ski ? 1.2f : 1.0f;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        cv.ellipse(c + d * 1.3f * n * wing, y + 0.1f, 0.75f * nostril, 0.45f * nostril,
                   hex(0x3a2218), 0.65f);
        cv.stroke(open_spline({{c + d * 2.2f * n * wing, y - 1.6f},
                               {c + d * 2.6f * n * wing, y - 0.1f},
                               {c + d * 1.6f * n * wing, y + 0.6f}},
                              4),
                  0.45f, dark, 0.5f);
    }
}

void paint_mouth(Canvas& cv, const Sitter& s, const Geo& g) {
    const float c = g.cx, y = g.mouth_y;
    const Color lips = mix(s.skin, hex(0xa8504a), 0.45f);
    const Color seam = hex(0x5a2c26);
    float mw = 5.0f;
    switch (s.mouth) {
        case Mouth::grin: {
            mw = 5.6f;
            const Path open = closed_spline({{c - mw - 0.6f, y - 1.2f},
                                             {c, y - 0.7f},
                                             {c + mw + 0.6f, y - 1.2f},
                                             {c + mw * 0.6f, y + 1.6f},
                                             {c, y + 2.6f},
                                             {c - mw * 0.6f, y + 1.6f}},
                                            5);
            cv.fill(open, hex(0x4a1c1c));
            cv.set_clip(open);
            cv.fill({{c - mw - 1, y - 2},
                     {c + mw + 1, y - 2},
                     {c + mw + 1, y + 0.9f},
                     {c - mw - 1, y + 1.1f}},
                    hex(0xf2ede0));
            for (int k = -2; k <= 2; ++k)
                cv.stroke({{c + static_cast<float>(k) * 1.5f, y - 1.2f},
                           {c + static_cast<float>(k) * 1.5f, y + 0.9f}},
                          0.25f, hex(0xb8ae9c), 0.6f);
            cv.clear_clip();
            cv.stroke(open, 0.6f, lips, 0.8f);
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side);
                cv.stroke(open_spline({{c + d * (mw + 1.6f), y - 2.5f},
                                       {c + d * (mw + 2.3f), y},
                                       {c + d * (mw + 1.4f), y + 2.2f}},
                                      4),
                          0.5f, darken(s.skin, 0.35f), 0.6f);
            }
            return;
        }
        case Mouth::smile: {
            cv.ellipse(c, y + 1.3f, mw * 0.62f, 0.9f, lips, 0.45f);
            cv.stroke(open_spline(
                          {{c - mw - 0.6f, y - 1.0f}, {c, y + 0.6f}, {c + mw + 0.6f, y - 1.0f}}, 6),
                      0.6f, seam, 0.9f);
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side);
                cv.stroke(open_spline({{c + d * (mw + 1.4f), y - 2.2f},
                                       {c + d * (mw + 1.9f), y - 0.6f},
                                       {c + d * (mw + 1.2f), y + 0.8f}},
                                      4),
                          0.45f, darken(s.skin, 0.3f), 0.5f);
            }
            return;
        }
        case Mouth::pursed:
            mw = 3.6f;
            break;
        default:
            break;
    }
    const float corner = s.mouth == Mouth::stern ? 0.9f : 0.1f;
    const float lip_alpha = s.mouth == Mouth::stern || s.mouth == Mouth::pursed ? 0.35f : 0.55f;
    cv.fill(closed_spline({{c - mw, y + corner * 0.5f},
                           {c - 1.5f, y - 1.1f},
                           {c, y - 0.8f},
                           {c + 1.5f, y - 1.1f},
                           {c + mw, y + corner * 0.5f},
                           {c, y + 0.3f}},
                          4),
            lips, lip_alpha);
    cv.ellipse(c, y + 1.2f, mw * 0.62f, s.mouth == Mouth::pursed ? 0.6f : 0.9f, lips,
               lip_alpha * 0.8f);
    cv.glow(c, y + 2.8f, mw * 0.7f, 1.1f, darken(s.skin, 0.35f), 0.35f);
    cv.stroke(open_spline({{c - mw, y + corner}, {c, y + 0.3f}, {c + mw, y + corner}}, 5), 0.55f,
              seam, 0.9f);
}

// ---------------------------------------------------------------- facial hair

void paint_beard(Canvas& cv, const Sitter& s, const Geo& g) {
    if (s.beard == Beard::none) return;
    const float c = g.cx, fw = g.fw, L = s.beard_length, my = g.mouth_y;
    const std::uint32_t seed = static_cast<std::uint32_t>(s.number) * 17u + 5u;
    Path right;
    if (s.beard == Beard::full) {
        const float bulk = 1.2f + L * 0.12f;
        const float taper = L > 12 ? 0.75f : 1.0f;
        right = {{c, my + 2.0f},
                 {c + 2.8f, my + 1.7f},
                 {c + 5.0f, my - 0.6f},
                 {c + 0.56f * fw, g.nose_y + 1.6f},
                 {c + 0.88f * fw, g.eye_y + 4},
                 {c + fw + 0.3f, g.eye_y - 1.5f},
                 {c + fw + 1.3f + bulk * 0.5f, g.eye_y + 6},
                 {c + g.jw + bulk, g.jaw_y + 1},
                 {c + (g.cw + bulk * 0.8f + L * 0.15f) * taper, g.chin + L * 0.6f},
                 {c, g.chin + L}};
    } else {  // chin curtain: along the jaw, cheeks and upper lip shaven
        right = {{c, my + 3.2f},
                 {c + 3.5f, my + 3.4f},
                 {c + 0.62f * fw, g.jaw_y - 1.0f},
                 {c + 0.87f * fw, g.eye_y + 5.5f},
                 {c + fw - 0.6f, g.eye_y - 1.0f},
                 {c + fw + 1.0f, g.eye_y - 1.5f},
                 {c + fw + 1.8f, g.eye_y + 6},
                 {c + g.jw + 1.8f, g.jaw_y + 1.5f},
                 {c + g.cw + 2.2f, g.chin + L * 0.55f},
                 {c, g.chin + L}};
    }
    const Path shape = closed_spline(mirrored(right, c), 5);
    hairy_fill(cv, shape, s.beard_color, 0.15f, 1.0f, seed, 0.34f);
    cv.set_clip(shape);
    cv.glow(c - 3, g.chin - 1, 6, 4, lighten(s.beard_color, 0.25f), 0.35f);
    cv.glow(c + fw, g.chin, 5, 10, darken(s.beard_color, 0.3f), 0.45f);
    cv.clear_clip();
}

void paint_whiskers(Canvas& cv, const Sitter& s, const Geo& g) {
    if (s.whiskers == Whiskers::none) return;
    const float c = g.cx, fw = g.fw, b = s.whisker_bulk;
    const std::uint32_t seed = static_cast<std::uint32_t>(s.number) * 13u + 9u;
    const bool joined = s.whiskers == Whiskers::joined;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        Path blob = {{c + d * (fw - 0.5f), g.eye_y - 3.5f},
                     {c + d * (fw + b * 0.7f), g.eye_y + 3.5f},
                     {c + d * (g.jw + b * 0.8f), g.jaw_y - 0.5f},
                     {c + d * (g.jw * 0.8f + b * 0.3f), g.jaw_y + 3.0f + b * 0.4f},
                     {c + d * (0.62f * fw), g.jaw_y + 1.0f}};
        if (joined) {  // the whisker sweeps forward over the cheek into the moustache
            blob.push_back({c + d * 6.0f, g.mouth_y + 0.8f});
            blob.push_back({c + d * 4.5f, g.mouth_y - 1.2f});
            blob.push_back({c + d * (0.5f * fw), g.nose_y + 0.5f});
        } else {
            blob.push_back({c + d * (0.6f * fw), g.nose_y + 1.5f});
        }
        blob.push_back({c + d * (0.8f * fw), g.eye_y + 3.0f});
        const Path shape = closed_spline(blob, 5);
        hairy_fill(cv, shape, s.beard_color, 0.25f, 1.0f,
                   seed + static_cast<std::uint32_t>(side + 1), 0.34f);
        cv.set_clip(shape);
        cv.glow(c + d * (fw + b), g.jaw_y, 4, 8, darken(s.beard_color, 0.35f), 0.5f);
        cv.clear_clip();
    }
}

void paint_moustache(Canvas& cv, const Sitter& s, const Geo& g) {
    if (s.moustache == Moustache::none) return;
    const float c = g.cx, n = g.nose_y, y = g.mouth_y;
    Path right;
    switch (s.moustache) {
        case Moustache::small:
            right = {{c, n + 1.8f},
                     {c + 2.5f, n + 1.9f},
                     {c + 3.8f, y - 0.9f},
                     {c + 2, y - 0.8f},
                     {c, y - 1.1f}};
            break;
        case Moustache::bushy:
            right = {{c, n + 1.0f},        {c + 3, n + 1.1f},    {c + 5.4f, y - 0.8f},
                     {c + 5.8f, y + 0.9f}, {c + 3.5f, y - 0.1f}, {c, y - 0.3f}};
            break;
        case Moustache::walrus:
            right = {{c, n + 0.9f},        {c + 3.4f, n + 1.0f}, {c + 6.3f, y - 0.2f},
                     {c + 6.6f, y + 2.6f}, {c + 4.5f, y + 1.2f}, {c + 2, y + 0.6f},
                     {c, y + 0.5f}};
            break;
        case Moustache::handlebar:
            right = {{c, n + 1.2f},        {c + 3, n + 1.3f},    {c + 6, y - 1.3f},
                     {c + 9.2f, y - 3.6f}, {c + 8.6f, y - 2.1f}, {c + 5, y - 0.2f},
                     {c + 2, y - 0.4f},    {c, y - 0.6f}};
            break;
        case Moustache::none:
            return;
    }
    const Path shape = closed_spline(mirrored(right, c), 4);
    hairy_fill(cv, shape, s.beard_color, 1.0f, 0.5f, static_cast<std::uint32_t>(s.number) * 7u + 1u,
               0.3f);
    cv.stroke({{c, n + 1.3f}, {c, y - 0.6f}}, 0.35f, darken(s.beard_color, 0.35f), 0.5f);
}

// ---------------------------------------------------------------- hair on top

struct CapShape {
    float volume = 2.0f;      // beyond the skull
    float hairline = 0.19f;   // depth of the hairline below the crown, share of the head
    float side_drop = -1.5f;  // how far the sides reach below the eye line
    float crown_bump = 0.0f;  // extra height at the front (pompadour, crest)
    float bump_at = 265.0f;   // where the bump stands, degrees
    float bump_width = 28.0f;
    float wave = 0.0f;          // waviness of the outline
    float part_shift = 0.0f;    // hairline tilted towards one side
    float peak = 0.0f;          // widow's peak depth
    float fringe_teeth = 0.0f;  // forward-brushed points over the forehead
    float temple_inset = 0.0f;  // receding temples
};

Path hair_cap(const Geo& g, const CapShape& k) {
    const float c = g.cx, fw = g.fw;
    Path p;
    for (int deg = 168; deg <= 372; deg += 6) {
        const float t = static_cast<float>(deg);
        const float bump = k.crown_bump * std::exp(-((t - k.bump_at) * (t - k.bump_at)) /
                                                   (2 * k.bump_width * k.bump_width));
        const float wave = k.wave * std::sin(t * kPi / 180.0f * 9.0f);
        // Hair lies close over the ears and stands fullest on top.
        const float lift = std::max(0.0f, -std::sin(t * kPi / 180.0f));
        p.push_back(g.skull(t, k.volume * (0.4f + 0.6f * lift) + bump + wave));
    }
    const float side_y = g.eye_y + k.side_drop;
    const float hl = g.top + k.hairline * g.H;
    p.push_back({c + fw + k.volume * 0.5f, side_y});
    p.push_back({c + fw - 1.2f, side_y});
    p.push_back({c + 0.93f * fw - k.temple_inset * 0.3f, g.top + 0.29f * g.H - k.temple_inset});
    // The hairline across the forehead, right to left.
    const int steps = 12;
    for (int i = 0; i <= steps; ++i) {
        const float u = static_cast<float>(i) / steps;  // 0 right temple .. 1 left temple
        const float x = c + fw * 0.8f * (1 - 2 * u);
        const float arch = 2.4f * (1 - (2 * u - 1) * (2 * u - 1));
        const float tilt = k.part_shift * (2 * u - 1);
        const float peak = k.peak * std::exp(-((u - 0.5f) * (u - 0.5f)) / 0.006f);
        const float teeth = k.fringe_teeth * (i % 2 == 0 ? 1.0f : -0.2f);
        const float temple = k.temple_inset * std::pow(std::fabs(2 * u - 1), 3.0f);
        p.push_back({x, hl + 2.0f - arch + tilt + peak + teeth - temple});
    }
    p.push_back({c - 0.93f * fw + k.temple_inset * 0.3f, g.top + 0.29f * g.H - k.temple_inset});
    p.push_back({c - fw + 1.2f, side_y});
    p.push_back({c - fw - k.volume * 0.5f, side_y});
    return p;
}

void shade_hair(Canvas& cv, const Path& shape, const Sitter& s, const Geo& g) {
    cv.set_clip(shape);
    cv.glow(g.cx - 4, g.top + 1, g.fw * 0.8f, 6, lighten(s.hair_color, 0.35f), 0.4f);
    cv.glow(g.cx + g.fw + 2, g.eye_y - 4, 5, 9, darken(s.hair_color, 0.35f), 0.45f);
    cv.clear_clip();
}

void paint_side_tufts(Canvas& cv, const Sitter& s, const Geo& g, float volume, float top_off,
                      std::uint32_t seed) {
    const float c = g.cx, fw = g.fw;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const Path tuft = closed_spline({{c + d * (0.8f * fw), g.eye_y - 9 - top_off},
                                         {c + d * (fw + volume), g.eye_y - 8 - top_off},
                                         {c + d * (fw + volume + 0.6f), g.eye_y - 1},
                                         {c + d * (fw + volume * 0.6f), g.eye_y + 4},
                                         {c + d * (fw - 0.6f), g.eye_y + 1},
                                         {c + d * (fw - 0.8f), g.eye_y - 5}},
                                        5);
        hairy_fill(cv, tuft, s.hair_color, 0.2f, 1.0f, seed + static_cast<std::uint32_t>(side + 2),
                   0.3f);
    }
}

// Strands that show which way the hair is combed, clipped to the hair.
void paint_comb_lines(Canvas& cv, const Path& cap, const Sitter& s, const Geo& g,
                      const CapShape& k) {
    const float c = g.cx, fw = g.fw, hl = g.top + k.hairline * g.H;
    const float part = static_cast<float>(s.part_side);
    const Color dark = darken(s.hair_color, 0.3f), light = lighten(s.hair_color, 0.25f);
    cv.set_clip(cap);
    for (int i = 0; i < 7; ++i) {
        const float u = (static_cast<float>(i) + 0.5f) / 7.0f;  // 0 .. 1 across the head
        const float x = c + fw * 0.9f * (2 * u - 1);
        Path strand;
        switch (s.hair) {
            case HairStyle::side_part:
            case HairStyle::thin:
            case HairStyle::short_cut: {
                const float from = c + part * fw * 0.42f;
                const float to = c - part * fw * (1.05f - 0.25f * u);
                strand = open_spline({{from + part * 0.5f, g.top + 2 + 3.0f * u},
                                      {(from + to) / 2, g.top + 1.5f + 6.0f * u},
                                      {to, hl + 3.0f * u}},
                                     6);
                if (part == 0)
                    strand = open_spline({{x, hl + 1},
                                          {x * 0.9f + c * 0.1f, g.top},
                                          {x * 0.8f + c * 0.2f, g.top - 4}},
                                         6);
                break;
            }
            case HairStyle::pompadour:
            case HairStyle::swept_back:
            case HairStyle::receding:
            case HairStyle::wavy:
                strand = open_spline({{x, hl + 2},
                                      {x * 0.85f + c * 0.15f, g.top - 1},
                                      {x * 0.7f + c * 0.3f, g.top - 6}},
                                     6);
                break;
            default:
                cv.clear_clip();
                return;
        }
        cv.stroke(strand, 0.45f, i % 2 ? light : dark, 0.35f);
    }
    cv.clear_clip();
}

void paint_hair(Canvas& cv, const Sitter& s, const Geo& g) {
    const std::uint32_t seed = static_cast<std::uint32_t>(s.number) * 29u + 3u;
    const float c = g.cx, fw = g.fw, v = s.hair_volume;
    const float part = static_cast<float>(s.part_side);
    CapShape k;
    k.volume = v;
    float streak_dx = 1.0f, streak_dy = 0.15f;
    switch (s.hair) {
        case HairStyle::bald:
            return;
        case HairStyle::fringe:
            paint_side_tufts(cv, s, g, v, 0, seed);
            return;
        case HairStyle::puffs: {
            paint_side_tufts(cv, s, g, v * 0.6f, 1.5f, seed);
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side);
                for (int r = 0; r < 2; ++r) {
                    const float x = c + d * (fw + 1.0f),
                                y = g.eye_y - 6.0f + 4.2f * static_cast<float>(r);
                    cv.ellipse(x, y, 3.6f, 2.2f, s.hair_color);
                    cv.stroke(
                        open_spline({{x - 3.2f, y + 0.8f}, {x, y + 2.0f}, {x + 3.2f, y + 0.8f}}, 4),
                        0.5f, darken(s.hair_color, 0.3f), 0.7f);
                }
            }
            return;
        }
        case HairStyle::thin:
            k.hairline = 0.07f;
            k.temple_inset = 2.5f;
            break;
        case HairStyle::short_cut:
            break;
        case HairStyle::side_part:
            k.part_shift = 1.6f * part;
            k.crown_bump = 0.2f + 0.45f * v;  // thick hair stands up in a wave over the part
            k.bump_at = 270.0f + 18.0f * part;
            break;
        case HairStyle::middle_part:
            k.hairline = 0.17f;
            break;
        case HairStyle::wavy:
            k.wave = 0.7f;
            k.hairline = 0.2f;
            k.crown_bump = 1.0f;
            streak_dy = 0.6f;
            break;
        case HairStyle::pompadour:
            k.crown_bump = 4.0f;
            k.hairline = 0.15f;
            k.bump_at = 262.0f;
            k.bump_width = 26.0f;
            k.peak = -1.5f;  // the front lifts off the forehead
            break;
        case HairStyle::swept_back:
            k.hairline = 0.13f;
            k.side_drop = 1.5f;
            k.temple_inset = 1.0f;
            break;
        case HairStyle::upswept:
            k.crown_bump = 8.5f;
            k.bump_at = 262.0f;
            k.bump_width = 24.0f;
            k.hairline = 0.12f;
            k.side_drop = 1.0f;
            streak_dx = 0.2f;
            streak_dy = 1.0f;
            break;
        case HairStyle::crest:
            k.crown_bump = 4.0f;
            k.bump_at = 275.0f;
            k.bump_width = 18.0f;
            k.hairline = 0.13f;
            k.side_drop = 1.0f;
            streak_dx = 0.4f;
            streak_dy = 1.0f;
            break;
        case HairStyle::forward:
            k.hairline = 0.25f;
            k.fringe_teeth = 1.3f;
            streak_dx = 0.25f;
            streak_dy = 1.0f;
            break;
        case HairStyle::curly:
            k.hairline = 0.2f;
            k.wave = 0.5f;
            k.side_drop = 0.5f;
            break;
        case HairStyle::tousled:
            k.hairline = 0.2f;
            k.wave = 0.9f;
            k.side_drop = 1.5f;
            k.part_shift = 1.2f * part;
            break;
        case HairStyle::receding:
            k.hairline = 0.11f;
            k.peak = 3.0f;
            k.temple_inset = 3.5f;
            break;
        case HairStyle::wig_rolls:
            k.hairline = 0.2f;
            k.side_drop = -3.0f;
            streak_dx = 1.0f;
            streak_dy = 0.05f;
            break;
        case HairStyle::queue:
            k.hairline = 0.19f;
            k.side_drop = 0.5f;
            break;
    }
    if (s.hair != HairStyle::wig_rolls) k.wave += 0.22f;  // a living edge, not a helmet
    const Path cap = closed_spline(hair_cap(g, k), 3);
    hairy_fill(cv, cap, s.hair_color, streak_dx, streak_dy, seed,
               s.hair == HairStyle::wig_rolls ? 0.16f : 0.3f,
               s.hair == HairStyle::thin ? 0.8f : 1.0f);
    shade_hair(cv, cap, s, g);
    paint_comb_lines(cv, cap, s, g, k);

    const Color groove = darken(s.hair_color, 0.38f);
    switch (s.hair) {
        case HairStyle::side_part:
        case HairStyle::tousled: {
            if (part != 0)
                cv.stroke(open_spline({{c + part * 0.45f * fw, g.top + 0.19f * g.H + part * 0.0f},
                                       {c + part * 0.42f * fw, g.top + 4},
                                       {c + part * 0.36f * fw, g.top - v + 1.5f}},
                                      4),
                          0.55f, groove, 0.7f);
            if (s.hair == HairStyle::tousled) {  // locks falling onto the forehead
                for (int i = 0; i < 3; ++i) {
                    const float x = c - part * (2.0f + 2.5f * static_cast<float>(i));
                    cv.stroke(open_spline({{x + part * 3, g.top + 3},
                                           {x, g.top + 0.2f * g.H},
                                           {x - part * 1.5f, g.top + 0.25f * g.H}},
                                          4),
                              1.2f, s.hair_color, 0.95f);
                }
            }
            break;
        }
        case HairStyle::middle_part:
            cv.stroke({{c, g.top + 0.17f * g.H + 1.5f}, {c, g.top - v + 1}}, 0.6f, groove, 0.8f);
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side);
                cv.stroke(open_spline({{c + d * 0.5f, g.top + 3},
                                       {c + d * 5, g.top + 0.16f * g.H},
                                       {c + d * (fw - 1), g.top + 0.3f * g.H}},
                                      5),
                          0.4f, groove, 0.5f);
            }
            break;
        case HairStyle::curly:
            for (int deg = 180; deg <= 360; deg += 18) {
                const Pt p = g.skull(static_cast<float>(deg), v - 0.8f);
                cv.ellipse(p.x, p.y, 1.9f, 1.7f, lighten(s.hair_color, 0.12f));
                cv.stroke(
                    open_spline(
                        {{p.x - 1.4f, p.y + 0.4f}, {p.x, p.y + 1.5f}, {p.x + 1.4f, p.y + 0.2f}}, 4),
                    0.45f, groove, 0.8f);
            }
            for (int i = 0; i < 4; ++i) {
                const float x = c - fw * 0.5f + fw * 0.33f * static_cast<float>(i);
                const float y = g.top + 0.19f * g.H + 0.5f;
                cv.ellipse(x, y, 1.8f, 1.5f, s.hair_color);
                cv.stroke(open_spline({{x - 1.3f, y + 0.2f}, {x, y + 1.3f}, {x + 1.3f, y}}, 4),
                          0.45f, groove, 0.8f);
            }
            break;
        case HairStyle::wig_rolls:
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side);
                for (int r = 0; r < 2; ++r) {
                    const float x = c + d * (fw + 0.6f),
                                y = g.eye_y - 4.0f + 3.6f * static_cast<float>(r);
                    cv.ellipse(x, y, 3.2f, 1.9f, darken(s.hair_color, 0.04f), 1.0f, d * 0.15f);
                    cv.glow(x - 0.6f, y - 0.6f, 2.4f, 1.0f, lighten(s.hair_color, 0.5f), 0.5f);
                    cv.stroke(
                        open_spline({{x - 3.0f, y + 0.8f}, {x, y + 1.8f}, {x + 3.0f, y + 0.8f}}, 4),
                        0.45f, darken(s.hair_color, 0.35f), 0.7f);
                }
            }
            for (int i = 0; i < 3; ++i) {
                const float y = g.top + 2.0f + 2.4f * static_cast<float>(i);
                cv.stroke(open_spline(
                              {{c - fw * 0.75f, y + 2.5f}, {c, y}, {c + fw * 0.75f, y + 2.5f}}, 5),
                          0.35f, darken(s.hair_color, 0.18f), 0.5f);
            }
            break;
        case HairStyle::queue:
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side);
                cv.stroke(open_spline({{c + d * 2, g.top + 0.2f * g.H},
                                       {c + d * (fw * 0.7f), g.top + 3},
                                       {c + d * (fw + v), g.eye_y - 3}},
                                      5),
                          0.4f, groove, 0.5f);
            }
            break;
        case HairStyle::upswept:
        case HairStyle::crest:
            for (int i = -2; i <= 2; ++i) {
                const float x = c + static_cast<float>(i) * 2.2f;
                cv.stroke(open_spline({{x, g.top + 0.14f * g.H},
                                       {x - 0.5f, g.top - 2},
                                       {x - 1.5f, g.top - k.crown_bump * 0.8f}},
                                      4),
                          0.35f, darken(s.hair_color, 0.25f), 0.5f);
            }
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- glasses and props

void paint_glasses(Canvas& cv, const Sitter& s, const Geo& g) {
    if (s.glasses == Glasses::none) return;
    const bool round = s.glasses == Glasses::round;
    const float rx = round ? 2.9f : 2.7f, ry = round ? 2.9f : 2.1f;
    const Color rim = round ? hex(0x2a2420) : hex(0x1c1c1c);
    const float width = round ? 0.65f : 0.42f;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const float x = g.cx + d * g.ex, y = g.eye_y + (round ? 0.2f : 0.0f);
        cv.glow(x - 0.6f, y - 0.6f, rx, ry, hex(0xffffff), 0.18f);
        Path lens = ellipse_path(x, y, rx, ry, 0, 32);
        lens.push_back(lens.front());
        cv.stroke(lens, width, rim, 0.9f);
        if (round)
            cv.stroke({{x + d * rx, y - 0.4f}, {g.cx + d * (g.fw + 0.6f), g.eye_y - 0.5f}}, 0.5f,
                      rim, 0.85f);
    }
    cv.stroke(open_spline({{g.cx - g.ex + rx - 0.1f, g.eye_y - 0.5f},
                           {g.cx, g.eye_y - 1.6f},
                           {g.cx + g.ex - rx + 0.1f, g.eye_y - 0.5f}},
                          5),
              width, rim, 0.9f);
    if (s.glasses_cord)
        cv.stroke(open_spline({{g.cx + g.ex + rx, g.eye_y + 0.4f},
                               {g.cx + g.fw + 2.0f, g.chin - 6},
                               {g.cx + g.fw + 1.0f, g.shoulder_y + 4},
                               {g.cx + g.fw - 2.0f, g.shoulder_y + 12}},
                              6),
                  0.35f, hex(0x101010), 0.8f);
}

void paint_props(Canvas& cv, const Sitter& s, const Geo& g) {
    const float c = g.cx, y = g.mouth_y;
    if (s.cigarette_holder) {
        cv.stroke({{c + 3.5f, y + 0.2f}, {c + 19.5f, y - 11.0f}}, 0.85f, hex(0x151515));
        cv.stroke({{c + 19.5f, y - 11.0f}, {c + 23.0f, y - 13.5f}}, 1.0f, hex(0xf4f2ec));
        cv.ellipse(c + 23.2f, y - 13.6f, 0.55f, 0.55f, hex(0xe0602a));
        cv.glow(c + 25.0f, y - 17.5f, 2.5f, 3.5f, hex(0xdcdcdc), 0.45f);
    }
    if (s.pipe) {
        cv.stroke({{c + 2.5f, y + 0.6f}, {c + 9.5f, y + 3.6f}}, 1.0f, hex(0x2a1a10));
        const Path bowl = closed_spline({{c + 8.8f, y + 1.6f},
                                         {c + 12.6f, y + 1.4f},
                                         {c + 12.4f, y + 6.5f},
                                         {c + 10.6f, y + 7.6f},
                                         {c + 9.0f, y + 6.2f}},
                                        4);
        cv.fill(bowl, hex(0x6a3a1c));
        cv.glow(c + 9.8f, y + 3.5f, 1.4f, 2.5f, hex(0xb07040), 0.6f);
        cv.ellipse(c + 10.7f, y + 1.6f, 1.9f, 0.6f, hex(0x1c120a));
    }
}

}  // namespace

Image render_portrait(const Sitter& s) {
    Canvas cv(kPortraitWidth, kPortraitHeight, 4);
    const Geo g = make_geo(s);
    paint_background(cv, s);
    paint_back_hair(cv, s, g);
    paint_neck(cv, s, g);
    paint_clothes(cv, s, g);
    paint_ears(cv, s, g);
    paint_face(cv, s, g);
    paint_front_collar(cv, s, g);
    paint_eyes(cv, s, g);
    paint_brows(cv, s, g);
    paint_nose(cv, s, g);
    paint_whiskers(cv, s, g);
    paint_beard(cv, s, g);
    paint_mouth(cv, s, g);
    paint_moustache(cv, s, g);
    paint_props(cv, s, g);
    paint_hair(cv, s, g);
    paint_glasses(cv, s, g);
    return cv.resolve();
}

}  // namespace gm::assetgen
