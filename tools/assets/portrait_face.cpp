// The face: ears, skin and its lines of age, eyes, brows, nose, mouth, the facial hair and the
// few things a man is known to hold or wear before his face (glasses, pipe, cigarette holder).

#include "portrait_paint.h"

namespace gm::assetgen::paint {

void paint_ears(Canvas& cv, const Sitter& s, const Geo& g) {
    const float es = s.ear_size;
    const float ry = ((g.nose_y - g.eye_y) / 2 + 1.8f) * (0.75f + 0.25f * es);
    const float cy = (g.eye_y + g.nose_y) / 2 - 0.3f;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const float stick = s.ear_stick;
        const float x = g.cx + d * (g.fw + 0.5f * es + 1.2f * stick);
        const float rx = 2.9f * es * (1.0f + 0.35f * stick);
        cv.ellipse(x, cy, rx, ry, darken(s.skin, 0.1f), 1.0f, d * (0.12f + 0.2f * stick));
        cv.ellipse(x + d * 0.4f, cy - 0.3f, rx * 0.48f, ry * 0.62f, darken(s.skin, 0.32f), 0.55f,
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
    if (s.cheekbones > 0)  // light on the bone, a hollow beneath it
        for (int side : {-1, 1}) {
            const float d = static_cast<float>(side);
            cv.glow(c + d * (fw * 0.66f), g.eye_y + 3.2f, 4.2f, 2.0f, lighten(skin, 0.3f),
                    0.5f * s.cheekbones);
            cv.glow(c + d * (fw * 0.72f), g.nose_y + 2.8f, 3.2f, 3.6f, darken(skin, 0.3f),
                    0.55f * s.cheekbones);
        }
    // The chin: lit from above, the fold under the lower lip deeper as it juts.
    const float jut = s.chin_jut;
    cv.glow(c, g.chin - 2.5f, g.cw + 2 + jut, 2.5f + 0.6f * jut, lighten(skin, 0.15f + 0.1f * jut),
            0.35f + 0.15f * std::max(jut, 0.0f));
    if (jut > 0)
        cv.glow(c, (g.mouth_y + g.chin) / 2 - 0.4f, g.cw + 0.5f, 1.1f, darken(skin, 0.35f),
                0.55f * jut);
    else if (jut < 0)  // a soft chin melting into the neck
        cv.glow(c, g.chin - 0.5f, g.cw + 2.5f, 2.2f, darken(skin, 0.2f), -0.5f * jut);
    if (s.sag > 0)
        for (int side : {-1, 1}) {
            const float d = static_cast<float>(side);
            cv.glow(c + d * (g.jw - 2.0f), g.jaw_y + 1.5f, 4.0f, 4.5f, darken(skin, 0.25f),
                    0.5f * s.sag);
        }
    if (s.chin_dimple > 0) {  // a cleft: a soft shadow with a short crease up from the chin
        cv.glow(c + 0.3f, g.chin - 2.6f, 1.1f, 2.2f, darken(skin, 0.4f), 0.6f * s.chin_dimple);
        cv.stroke({{c, g.chin - 1.0f}, {c + 0.2f, g.chin - 3.6f}}, 0.45f, darken(skin, 0.45f),
                  0.75f * s.chin_dimple);
    }
    if (s.mole) {
        cv.ellipse(c - 6.2f, g.mouth_y - 2.2f, 0.75f, 0.65f, darken(skin, 0.5f), 0.9f);
        cv.ellipse(c - 6.4f, g.mouth_y - 2.4f, 0.25f, 0.25f, lighten(skin, 0.2f), 0.5f);
    }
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
    if (s.furrow > 0)
        for (int side : {-1, 1}) {
            const float d = static_cast<float>(side);
            cv.stroke(open_spline({{c + d * 1.1f, g.brow_y - 2.4f},
                                   {c + d * 0.8f, g.brow_y - 0.6f},
                                   {c + d * 0.9f, g.brow_y + 1.0f}},
                                  4),
                      0.45f, line, 0.75f * s.furrow);
        }
    if (s.crows > 0)
        for (int side : {-1, 1}) {
            const float d = static_cast<float>(side);
            const float x = c + d * (g.ex + 2.9f * s.eye_size);
            for (int k = -1; k <= 1; ++k) {
                const float dy = static_cast<float>(k) * 1.2f;
                cv.stroke({{x, g.eye_y + dy * 0.4f}, {x + d * 2.2f, g.eye_y + dy}}, 0.35f, line,
                          0.6f * s.crows);
            }
        }
    if (s.sag > 0)  // folds from the mouth's corners down towards the jaw
        for (int side : {-1, 1}) {
            const float d = static_cast<float>(side);
            const float mx = c + d * (5.0f * s.mouth_width + 0.8f);
            cv.stroke(open_spline({{mx, g.mouth_y + 0.6f},
                                   {mx + d * 0.6f, g.mouth_y + 3.2f},
                                   {mx + d * 1.5f, g.chin - 2.5f}},
                                  4),
                      0.5f, line, 0.6f * s.sag);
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
    const float size = s.eye_size;
    const float rx = 2.7f * size;
    const float ry = (narrow ? 0.95f : 1.25f) * s.eye_open * size;
    const Color shadow = darken(s.skin, 0.45f);
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const float x = g.cx + d * g.ex, y = g.eye_y;
        // The outer corner rises or droops; the inner one stays by the nose.
        const float outer_y = y + 0.2f - s.eye_tilt * 0.9f, inner_y = y + 0.3f;
        const Pt inner = {x - d * rx, inner_y}, outer = {x + d * rx, outer_y};
        if (s.deep_set > 0)  // the socket in shadow under the brow ridge
            cv.glow(x, y - 1.6f, rx + 1.4f, 2.6f, shadow, 0.55f * s.deep_set);
        const Path upper = open_spline({inner, {x - d * 0.2f, y - ry - 0.15f}, outer}, 6);
        const Path lower = open_spline({outer, {x + d * 0.1f, y + ry * 0.8f}, inner}, 6);
        Path white = upper;
        white.insert(white.end(), lower.begin() + 1, lower.end());
        cv.fill(white, hex(0xece6dc));
        cv.set_clip(white);
        const float iris = 1.25f * size;
        cv.ellipse(x + 0.1f, y + 0.05f, iris, iris, s.eye_color);
        cv.ellipse(x + 0.1f, y + 0.05f, 0.5f * size, 0.5f * size, hex(0x141010));
        cv.glow(x, y - ry, rx + 0.2f, 0.9f, hex(0x5a4036), 0.5f);
        // A heavy lid closes over the top of the eye.
        if (s.lids > 0) {
            const float drop = s.lids * ry * 1.05f;
            cv.fill({{x - d * (rx + 1), y - ry - 3},
                     {x + d * (rx + 1), y - ry - 3},
                     {outer.x + d * 0.3f, outer.y + drop * 0.4f},
                     {x, y - ry + drop},
                     {inner.x - d * 0.3f, inner.y + drop * 0.2f}},
                    darken(s.skin, 0.06f));
        }
        cv.clear_clip();
        if (s.lids < 0.5f) cv.ellipse(x - 0.3f, y - 0.35f, 0.28f, 0.28f, hex(0xffffff), 0.9f);
        const float drop = s.lids * ry * 1.05f;
        cv.stroke(open_spline({{inner.x - d * 0.3f, inner.y + drop * 0.2f},
                               {x - d * 0.2f, y - ry - 0.15f + drop},
                               {outer.x + d * 0.3f, outer.y + drop * 0.4f}},
                              5),
                  0.6f, hex(0x2a1c16), 0.9f);
        cv.stroke(lower, 0.3f, darken(s.skin, 0.35f), 0.5f);
        // The fold of the lid above the eye; a hooded lid hangs over it.
        const float crease = y - ry - 0.7f - (1.0f - s.lids) * 0.5f;
        cv.stroke(open_spline({{x - d * (rx - 0.3f), crease + 0.5f},
                               {x, crease - 0.4f},
                               {x + d * (rx + 0.1f + 0.6f * s.lids), crease + 0.6f + s.lids}},
                              4),
                  0.35f + 0.2f * s.lids, darken(s.skin, 0.4f), 0.45f + 0.3f * s.lids);
        if (s.eye_bags > 0) {  // pouches: a shadowed curve with a lit swell above it
            const float by = y + ry + 1.3f;
            cv.glow(x + d * 0.3f, by - 0.3f, rx * 0.9f, 1.0f, lighten(s.skin, 0.12f),
                    0.4f * s.eye_bags);
            cv.stroke(open_spline({{x - d * (rx - 0.5f), by - 0.4f},
                                   {x + d * 0.3f, by + 0.9f},
                                   {x + d * (rx + 0.6f), by - 0.3f}},
                                  4),
                      0.45f, shadow, 0.6f * s.eye_bags);
        }
    }
}

void paint_brows(Canvas& cv, const Sitter& s, const Geo& g) {
    const bool stern = s.mouth == Mouth::stern;
    const float w = 0.45f + 0.6f * s.brow_weight;
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        const float y = g.brow_y;
        const float inner_y = y + (stern ? 1.0f : 0.5f) + 1.1f * s.brow_slope;
        const float peak_y = y - 0.3f - 1.6f * s.brow_arch + 0.2f;
        const float outer_y = y + 0.3f + 0.8f * s.brow_arch - 0.3f * s.brow_slope;
        const Pt a = {g.cx + d * 1.8f, inner_y};
        const Pt b = {g.cx + d * (g.ex - 0.4f + 0.3f * s.brow_arch), peak_y};
        const Pt e = {g.cx + d * (g.ex + 3.2f * s.eye_size + 0.2f), outer_y};
        // Thickest near the nose, tapering to the outer end.
        const Path top = open_spline({{a.x, a.y - w * 0.55f}, {b.x, b.y - w * 0.5f}, e}, 6);
        const Path bottom =
            open_spline({e, {b.x, b.y + w * 0.45f}, {a.x + d * 0.2f, a.y + w * 0.5f}}, 6);
        Path shape = top;
        shape.insert(shape.end(), bottom.begin() + 1, bottom.end());
        cv.fill(shape, s.brow_color, 0.95f);
        if (s.brow_weight > 1.4f)
            cv.stroke(translated(open_spline({a, b, e}, 5), 0, -0.5f), 0.5f,
                      lighten(s.brow_color, 0.2f), 0.5f);
    }
}

void paint_nose(Canvas& cv, const Sitter& s, const Geo& g) {
    const float c = g.cx, n = s.nose_size, y = g.nose_y;
    const Color dark = darken(s.skin, 0.4f);
    const float wing = (s.nose == Nose::broad || s.nose == Nose::bulbous ? 1.25f : 1.0f) *
                       (0.75f + 0.25f * s.nose_tip);
    const float bridge = s.nose_bridge, hook = s.nose_hook;
    // The shadowed side of the nose, from the brow to the wing; a hooked nose bulges.
    cv.stroke(
        open_spline({{c + 0.9f + 0.5f * bridge, g.eye_y + 0.5f},
                     {c + 1.1f * n * bridge + 0.6f * hook + (s.nose == Nose::ski ? 0.5f : 0.0f),
                      y - 3.5f - hook},
                     {c + 2.2f * n * wing, y - 0.8f}},
                    5),
        0.6f, dark, 0.45f + 0.2f * hook);
    cv.glow(c + 0.6f, y + 1.4f, 3.0f * n * wing, 1.3f, darken(s.skin, 0.45f), 0.45f);
    cv.glow(c + 1.6f * n * bridge, (g.brow_y + y) / 2 + 1.0f, 1.3f * n * bridge, (y - g.brow_y) / 2,
            darken(s.skin, 0.3f), 0.45f);
    // The lit ridge of the bridge: narrow or broad, with the bump of a hooked nose.
    cv.stroke(
        open_spline({{c - 0.3f, g.eye_y - 0.5f}, {c - 0.4f, y - 3.0f}, {c - 0.3f, y - 1.6f}}, 4),
        0.5f + 0.5f * bridge, lighten(s.skin, 0.2f), 0.35f);
    if (hook > 0)
        cv.glow(c - 0.2f, (g.eye_y + y) / 2 - 0.5f, 0.9f + 0.5f * bridge, 1.6f,
                lighten(s.skin, 0.3f), 0.6f * hook);
    if (s.nose == Nose::bulbous) {  // a round, ruddy ball of a tip, shaded beneath
        cv.glow(c + 0.4f, y + 0.2f, 2.8f * n, 2.0f * n, darken(s.skin, 0.35f), 0.4f);
        cv.glow(c, y - 1.1f, 2.4f * n, 2.1f * n, hex(0xd98474), 0.55f);
        // The ball's outline: round wings and a heavy rim under the tip.
        cv.stroke(open_spline({{c - 2.6f * n, y - 2.2f},
                               {c - 2.9f * n, y + 0.2f},
                               {c, y + 1.3f * n},
                               {c + 2.9f * n, y + 0.2f},
                               {c + 2.6f * n, y - 2.2f}},
                              6),
                  0.7f, darken(s.skin, 0.42f), 0.7f);
    }
    if (s.nose == Nose::ski) {  // the scooped bridge and the tip turned up, showing its underside
        cv.glow(c + 1.2f, y - 4.0f, 1.6f, 2.2f, darken(s.skin, 0.3f), 0.5f);
        cv.glow(c + 0.2f, y + 0.6f, 2.6f * n, 1.4f, darken(s.skin, 0.5f), 0.45f);
    }
    const float tip_y = (s.nose == Nose::ski ? y - 1.6f : y - 1.0f) + 0.9f * hook;
    cv.glow(c - 0.3f, tip_y, 2.2f * n * wing * (0.8f + 0.2f * s.nose_tip), 1.7f * n,
            lighten(s.skin, 0.22f), 0.55f);
    if (hook > 0.6f) {  // a strongly hooked, Roman nose: the arch stands out in the outline
        const float k = (hook - 0.6f) / 0.4f;
        cv.stroke(open_spline({{c + 1.0f, g.eye_y + 1.0f},
                               {c + 1.6f + 1.4f * k * n, (g.eye_y + y) / 2 - 1.0f},
                               {c + 1.2f + 1.0f * k * n, y - 1.5f},
                               {c - 0.2f, tip_y + 1.6f}},
                              5),
                  0.5f + 0.3f * k, dark, 0.7f * k);
        cv.glow(c + 0.2f, tip_y + 2.3f, 2.0f * n, 0.9f, darken(s.skin, 0.5f), 0.5f * k);
    }
    if (hook > 0)  // the tip hanging over the nostrils casts a shadow under itself
        cv.stroke(
            open_spline({{c - 1.3f, tip_y + 1.0f}, {c, tip_y + 1.6f}, {c + 1.3f, tip_y + 1.0f}}, 4),
            0.45f, dark, 0.6f * hook);
    const float nostril = (s.nose == Nose::ski ? 1.2f : 1.0f) * (0.8f + 0.2f * s.nose_tip);
    for (int side : {-1, 1}) {
        const float d = static_cast<float>(side);
        cv.ellipse(c + d * 1.3f * n * wing, y + 0.1f - 0.3f * hook, 0.75f * nostril,
                   0.45f * nostril, hex(0x3a2218), 0.8f);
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
    const float W = s.mouth_width, L = s.lips, set = s.mouth_set, skew = s.mouth_skew;
    float mw = 5.0f * W;
    switch (s.mouth) {
        case Mouth::grin: {
            mw = 5.6f * W;
            // Full lips open wider: a big, toothy grin.
            const float drop = 0.6f + 0.4f * L;
            const Path open = closed_spline({{c - mw - 0.6f, y - 1.2f - set},
                                             {c, y - 0.7f},
                                             {c + mw + 0.6f, y - 1.2f - set},
                                             {c + mw * 0.6f, y + 1.6f * drop},
                                             {c, y + 2.6f * drop},
                                             {c - mw * 0.6f, y + 1.6f * drop}},
                                            5);
            cv.fill(open, hex(0x4a1c1c));
            cv.set_clip(open);
            cv.fill({{c - mw - 1, y - 2},
                     {c + mw + 1, y - 2},
                     {c + mw + 1, y + 0.9f * drop},
                     {c - mw - 1, y + 1.1f * drop}},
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
            cv.ellipse(c, y + 1.3f, mw * 0.62f, 0.9f * L, lips, 0.45f);
            cv.stroke(open_spline({{c - mw - 0.6f, y - 1.0f - set + skew},
                                   {c, y + 0.6f},
                                   {c + mw + 0.6f, y - 1.0f - set - skew}},
                                  6),
                      0.6f, seam, 0.9f);
            for (int side : {-1, 1}) {
                const float d = static_cast<float>(side), k = -d * skew;
                cv.stroke(open_spline({{c + d * (mw + 1.4f), y - 2.2f + k},
                                       {c + d * (mw + 1.9f), y - 0.6f + k},
                                       {c + d * (mw + 1.2f), y + 0.8f + k}},
                                      4),
                          0.45f, darken(s.skin, 0.3f), 0.5f);
            }
            return;
        }
        case Mouth::pursed:  // lips pushed forward: short, with a lit, pouting lower lip
            mw = 3.6f * W;
            cv.glow(c, y + 1.0f + 0.6f * L, mw * 0.8f, 0.9f + 0.5f * L, darken(lips, 0.15f),
                    0.35f + 0.25f * L);
            cv.glow(c, y + 2.4f + 1.0f * L, mw * 0.8f, 0.9f, darken(s.skin, 0.4f), 0.25f * L);
            break;
        default:
            break;
    }
    const float corner = (s.mouth == Mouth::stern ? 0.9f : 0.1f) - 1.1f * set;
    const float lip_alpha =
        (s.mouth == Mouth::stern || s.mouth == Mouth::pursed ? 0.35f : 0.55f) * (0.6f + 0.4f * L);
    cv.fill(closed_spline({{c - mw, y + corner * 0.5f},
                           {c - 1.5f, y - 0.3f - 0.8f * L},
                           {c, y - 0.2f - 0.6f * L},
                           {c + 1.5f, y - 0.3f - 0.8f * L},
                           {c + mw, y + corner * 0.5f},
                           {c, y + 0.3f}},
                          4),
            lips, lip_alpha);
    cv.ellipse(c, y + 0.4f + 0.8f * L, mw * 0.62f, (s.mouth == Mouth::pursed ? 0.6f : 0.9f) * L,
               lips, lip_alpha * 0.8f);
    cv.glow(c, y + 2.0f + 0.8f * L, mw * 0.7f, 1.1f, darken(s.skin, 0.35f), 0.35f);
    cv.stroke(
        open_spline({{c - mw, y + corner + skew}, {c, y + 0.3f}, {c + mw, y + corner - skew}}, 5),
        0.55f, seam, 0.9f);
    if (set < 0)  // the corners pulled down leave a short shadow below them
        for (int side : {-1, 1}) {
            const float d = static_cast<float>(side);
            cv.stroke({{c + d * mw, y + corner}, {c + d * (mw + 0.4f), y + corner + 1.6f}}, 0.4f,
                      darken(s.skin, 0.35f), -0.6f * set);
        }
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
                 {c + (g.cw + bulk * 0.8f + L * 0.15f) * taper, g.chin + L * 0.6f}};
        if (s.beard_split > 0) {  // two points with a notch between them under the chin
            const float sp = s.beard_split;
            right.push_back({c + g.cw * 0.7f + 2.5f * sp, g.chin + L});
            right.push_back({c + 2.4f * sp, g.chin + L * (1.0f - 0.3f * sp)});
            right.push_back({c, g.chin + L * (1.0f - 0.45f * sp)});
        } else {
            right.push_back({c, g.chin + L});
        }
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
    if (s.beard_split > 0)  // the parting runs up from the notch
        cv.stroke(open_spline({{c, g.chin + L * (1.0f - 0.42f * s.beard_split)},
                               {c + 0.3f, g.chin + L * 0.35f},
                               {c, g.mouth_y + 4.0f}},
                              4),
                  0.7f, darken(s.beard_color, 0.45f), 0.6f * s.beard_split);
    cv.clear_clip();
    if (s.beard_ragged > 0) {  // untrimmed locks hanging unevenly below the beard's edge
        const Color lock = darken(s.beard_color, 0.08f);
        for (int i = 0; i < 9; ++i) {
            const float u = (static_cast<float>(i) + 0.5f) / 9.0f * 2.0f - 1.0f;  // -1 .. 1
            const float x = c + u * (g.cw + 2.5f + L * 0.1f);
            const float edge = g.chin + L * (1.0f - 0.45f * u * u);
            const float hang = s.beard_ragged * (2.0f + 3.0f * value_noise(x, 0.5f, seed + 3));
            cv.stroke(
                open_spline(
                    {{x, edge - 4.0f}, {x + u * 0.8f, edge}, {x + u * 1.6f - 0.4f, edge + hang}},
                    4),
                1.1f, lock, 0.95f);
        }
    }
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

}  // namespace gm::assetgen::paint
