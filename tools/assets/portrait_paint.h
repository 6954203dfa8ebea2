#pragma once
// The painter's shared measures and steps. A bust is built up back to front; each step
// lives with its kind of work: the head's geometry and background here and in
// portrait_geometry.cpp, then clothes, face and hair in their own files, called in order by
// render_portrait.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "canvas.h"
#include "portrait.h"

namespace gm::assetgen::paint {

inline constexpr float kPi = 3.14159265358979f;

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

// The head's measures, all grown from the sitter's face proportions.
Geo make_geo(const Sitter& s);

inline float smooth01(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return v * v * (3 - 2 * v);
}

// A hairy fill: streaks run along (dx, dy); `seed` keeps each head its own.
void hairy_fill(Canvas& cv, const Path& shape, Color base, float dx, float dy, std::uint32_t seed,
                float contrast = 0.28f, float alpha = 1.0f);

// The steps, in the order render_portrait calls them.
void paint_background(Canvas& cv, const Sitter& s);
void paint_back_hair(Canvas& cv, const Sitter& s, const Geo& g);
void paint_neck(Canvas& cv, const Sitter& s, const Geo& g);
void paint_clothes(Canvas& cv, const Sitter& s, const Geo& g);  // collar parts under the chin
void paint_ears(Canvas& cv, const Sitter& s, const Geo& g);
void paint_face(Canvas& cv, const Sitter& s, const Geo& g);
void paint_front_collar(Canvas& cv, const Sitter& s, const Geo& g);  // parts before the jaw
void paint_eyes(Canvas& cv, const Sitter& s, const Geo& g);
void paint_brows(Canvas& cv, const Sitter& s, const Geo& g);
void paint_nose(Canvas& cv, const Sitter& s, const Geo& g);
void paint_whiskers(Canvas& cv, const Sitter& s, const Geo& g);
void paint_beard(Canvas& cv, const Sitter& s, const Geo& g);
void paint_mouth(Canvas& cv, const Sitter& s, const Geo& g);
void paint_moustache(Canvas& cv, const Sitter& s, const Geo& g);
void paint_props(Canvas& cv, const Sitter& s, const Geo& g);
void paint_hair(Canvas& cv, const Sitter& s, const Geo& g);
void paint_glasses(Canvas& cv, const Sitter& s, const Geo& g);

}  // namespace gm::assetgen::paint
