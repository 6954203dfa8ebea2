// The head's geometry, the shared hairy fill and the background behind the bust.
//
// All measures are pixels of the 85 x 101 card; the geometry grows from a handful of face
// proportions so one table line can move a whole feature consistently.

#include "portrait_paint.h"

namespace gm::assetgen::paint {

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
    // The features sit lower under a tall forehead; the nose and the mouth keep their shares
    // of what lies between the eyes and the chin, longer or shorter as the midface says.
    g.eye_y = g.top + (0.48f + 0.055f * s.forehead) * g.H;
    const float lower = g.chin - g.eye_y;
    g.brow_y = g.eye_y - 0.075f * g.H - s.brow_height;
    g.nose_y = g.eye_y + (0.452f + 0.07f * s.midface) * lower +
               (s.nose == Nose::long_nose ? 1.2f : 0.0f) + s.nose_length;
    g.mouth_y = g.eye_y + (0.644f + 0.05f * s.midface) * lower;
    g.mouth_y = std::max(g.mouth_y, g.nose_y + 3.2f);
    g.jaw_y = g.top + (0.82f + 0.05f * s.square) * g.H;
    g.ex = 0.43f * g.fw + 0.5f * s.eye_spacing;
    g.neck_w = 0.52f * g.fw + (s.build - 38.0f) * 0.12f;
    g.shoulder_y = g.chin + 7.0f;
    g.sk_cy = g.top + 0.37f * g.H;
    g.sk_rx = g.fw * 1.02f * s.temples;
    g.sk_ry = 0.37f * g.H;

    const float c = g.cx, fw = g.fw, jw = g.jw, cw = g.cw, t = g.top, H = g.H;
    const float tw = s.temples, sq = s.square;
    const Path right = {{c, t},
                        {c + 0.56f * fw * tw, t + 0.045f * H},
                        {c + 0.87f * fw * tw, t + 0.15f * H},
                        {c + 0.99f * fw * (0.35f + 0.65f * tw), t + 0.31f * H},
                        {c + fw + 0.6f * s.cheekbones, g.eye_y + 0.05f * H},
                        {c + fw * (0.62f - 0.25f * sq) + jw * (0.33f + 0.3f * sq), t + 0.70f * H},
                        {c + jw * (0.92f + 0.08f * sq), g.jaw_y},
                        {c + cw + (jw - cw) * (0.38f + 0.3f * sq), t + (0.925f + 0.02f * sq) * H},
                        {c + cw + 0.4f * s.chin_jut, t + 0.985f * H},
                        {c, g.chin}};
    g.face = closed_spline(mirrored(right, c), 6);
    return g;
}

void hairy_fill(Canvas& cv, const Path& shape, Color base, float dx, float dy, std::uint32_t seed,
                float contrast, float alpha) {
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

}  // namespace gm::assetgen::paint
