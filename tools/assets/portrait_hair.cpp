// The hair: the part that falls behind the head (painted first) and the cap on top (painted
// after the face), shaped per style.

#include <map>

#include "portrait_paint.h"

namespace gm::assetgen::paint {

namespace {

// Angles run in degrees with y growing downwards, so 180 is the left side of the head, 270 the top
// and 360 the right. Lengths are in pixels except hairline, which is a share of the head height:
// 0.19 of a 47 pixel head puts the hairline about 9 pixels below g.top.
struct CapShape {
    // This default doesn't reach the outline, because paint_hair overwrites it with the sitter's
    // hair_volume before calling hair_cap.
    float volume = 2.0f;      // beyond the skull
    float hairline = 0.19f;   // depth of the hairline below the crown, share of the head
    // Added to the eye line with y pointing down, so a negative value ends the sides above the
    // eyes and a positive one below them.
    float side_drop = -1.5f;  // how far the sides reach below the eye line
    float crown_bump = 0.0f;  // extra height at the front (pompadour, crest)
    float bump_at = 265.0f;   // where the bump stands, degrees
    float bump_width = 28.0f;
    float wave = 0.0f;          // waviness of the outline
    float part_shift = 0.0f;    // hairline tilted towards one side
    // A negative value lifts the middle of the hairline instead, as the pompadour does with -1.5.
    float peak = 0.0f;          // widow's peak depth
    float fringe_teeth = 0.0f;  // forward-brushed points over the forehead
    float temple_inset = 0.0f;  // receding temples
};

// Builds the outline as one loop: over the crown from left to right, down the right side, back
// along the hairline from right to left, and up the left side. The order matters, since the caller
// joins the points as they come and a swapped section would make the outline cross itself. The
// path is returned as plain corner points; paint_hair closes and smooths it.
Path hair_cap(const Geo& g, const CapShape& k) {
    const float c = g.cx, fw = g.fw;
    Path p;
    // The arc starts and ends 12 degrees below the horizontal, so the outline wraps a little
    // around the sides before the side points take over.
    for (int deg = 168; deg <= 372; deg += 6) {
        // The bump is a bell curve around bump_at: full height there, about 0.61 of it one
        // bump_width away. The wave repeats every 40 degrees, which the 6 degree step samples six
        // or seven times per ripple; a much coarser step would lose the ripple.
        const float t = static_cast<float>(deg);
        const float bump = k.crown_bump * std::exp(-((t - k.bump_at) * (t - k.bump_at)) /
                                                   (2 * k.bump_width * k.bump_width));
        const float wave = k.wave * std::sin(t * kPi / 180.0f * 9.0f);
        // Hair lies close over the ears and stands fullest on top.
        const float lift = std::max(0.0f, -std::sin(t * kPi / 180.0f));
        // The volume counts 0.4 at the sides and in full at the top: with a volume of 3 the hair
        // stands 1.2 pixels off the skull at 180 degrees and 3 at 270, before bump and wave.
        p.push_back(g.skull(t, k.volume * (0.4f + 0.6f * lift) + bump + wave));
    }
    const float side_y = g.eye_y + k.side_drop;
    const float hl = g.top + k.hairline * g.H;
    // The outer and inner corner of the hair beside the right eye share one height, which gives
    // the side a blunt lower end. The third point climbs to the temple, and temple_inset moves it
    // up and slightly inwards.
    p.push_back({c + fw + k.volume * 0.5f, side_y});
    p.push_back({c + fw - 1.2f, side_y});
    p.push_back({c + 0.93f * fw - k.temple_inset * 0.3f, g.top + 0.29f * g.H - k.temple_inset});
    // The hairline across the forehead, right to left.
    const int steps = 12;
    // Twelve steps give thirteen points, so i = 6 falls exactly on the middle, where the peak is
    // deepest, and both ends and the middle are downward teeth.
    for (int i = 0; i <= steps; ++i) {
        const float u = static_cast<float>(i) / steps;  // 0 right temple .. 1 left temple
        const float x = c + fw * 0.8f * (1 - 2 * u);
        // The arch is 2.4 in the middle and 0 at the temples. As it is subtracted, a plain
        // hairline lies at hl - 0.4 in the centre and hl + 2 at its ends.
        const float arch = 2.4f * (1 - (2 * u - 1) * (2 * u - 1));
        // A positive part_shift raises the right end and lowers the left one by the same amount; a
        // negative one does the reverse.
        const float tilt = k.part_shift * (2 * u - 1);
        // The bell is very narrow: a peak of 3 adds 3 pixels at the middle point, about 0.9 at its
        // neighbours and almost nothing beyond.
        const float peak = k.peak * std::exp(-((u - 0.5f) * (u - 0.5f)) / 0.006f);
        const float teeth = k.fringe_teeth * (i % 2 == 0 ? 1.0f : -0.2f);
        // The cube keeps the recession near the temples: an inset of 3.5 lifts the ends by 3.5
        // pixels but the points halfway to the centre by only about 0.44.
        const float temple = k.temple_inset * std::pow(std::fabs(2 * u - 1), 3.0f);
        p.push_back({x, hl + 2.0f - arch + tilt + peak + teeth - temple});
    }
    p.push_back({c - 0.93f * fw + k.temple_inset * 0.3f, g.top + 0.29f * g.H - k.temple_inset});
    p.push_back({c - fw + 1.2f, side_y});
    p.push_back({c - fw - k.volume * 0.5f, side_y});
    return p;
}

// Adds a light patch near the crown, left of centre, and a dark one by the right edge at eye
// height. The clip keeps both from spilling onto the face and must be cleared again, or later
// drawing would stay confined to the hair.
void shade_hair(Canvas& cv, const Path& shape, const Sitter& s, const Geo& g) {
    cv.set_clip(shape);
    cv.glow(g.cx - 4, g.top + 1, g.fw * 0.8f, 6, lighten(s.hair_color, 0.35f), 0.4f);
    cv.glow(g.cx + g.fw + 2, g.eye_y - 4, 5, 9, darken(s.hair_color, 0.35f), 0.45f);
    cv.clear_clip();
}

// Draws one tuft beside each eye from the same six points, mirrored by the sign d. The inner edge
// lies just inside the face's half width so no gap opens between hair and head; volume pushes the
// outer edge out, and top_off raises the two upper points.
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
        // Adding 2 turns the sides -1 and 1 into seed offsets 1 and 3, so the two tufts get
        // different streaks and the cast never sees a negative number.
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
        // Sampling the middle of seven equal slots gives u from about 0.07 to 0.93, which keeps
        // the strands away from the very edges.
        const float u = (static_cast<float>(i) + 0.5f) / 7.0f;  // 0 .. 1 across the head
        const float x = c + fw * 0.9f * (2 * u - 1);
        Path strand;
        switch (s.hair) {
            case HairStyle::side_part:
            case HairStyle::thin:
            case HairStyle::short_cut: {
                // Strands start at the parting and sweep to the opposite side. With part = 1 they
                // run from c + 0.42 fw to between about c - 1.03 fw and c - 0.82 fw, the later
                // ones lower and shorter.
                const float from = c + part * fw * 0.42f;
                const float to = c - part * fw * (1.05f - 0.25f * u);
                strand = open_spline({{from + part * 0.5f, g.top + 2 + 3.0f * u},
                                      {(from + to) / 2, g.top + 1.5f + 6.0f * u},
                                      {to, hl + 3.0f * u}},
                                     6);
                // Without a parting, from and to both equal c and the strands would collapse into
                // the centre line, so they are combed from the hairline backwards instead.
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
                // Strands rise from the hairline and draw together towards the centre: one that
                // starts 10 pixels off it passes at 8.5 and ends at 7.
                strand = open_spline({{x, hl + 2},
                                      {x * 0.85f + c * 0.15f, g.top - 1},
                                      {x * 0.7f + c * 0.3f, g.top - 6}},
                                     6);
                break;
            // The remaining styles get no comb lines here. The clip is already set at this point,
            // so it has to be released before leaving early.
            default:
                cv.clear_clip();
                return;
        }
        cv.stroke(strand, 0.45f, i % 2 ? light : dark, 0.35f);
    }
    cv.clear_clip();
}

// What a style changes of the cap, the streaks and the hair behind the head; the styles
// drawn without a cap (bald, fringe, puffs) are painted by hand below.
struct StyleShape {
    // A starting point only: paint_hair copies it and then fills in the volume, the parting and
    // the edge wave of the sitter.
    CapShape cap;
    float part_tilt = 0.0f;  // hairline tilt towards the parting, times the parting's side
    // Only the direction counts, since hairy_fill scales the pair to unit length. The default runs
    // almost level; 0.2 and 1.0 run almost upright.
    float streak_dx = 1.0f, streak_dy = 0.15f;
    float contrast = 0.3f, alpha = 1.0f;
    bool living_edge = true;  // a slight wave so the outline is not a helmet
    // When this is false, paint_back_hair returns at once and the next two fields have no effect.
    bool back = false;        // hair falls behind the head and shows beside the neck
    float back_drop = 0;      // how far below the nose line the hair behind the ears reaches
    float back_spread = 0;    // how far it stands out beside the head
};

// The table is built on the first call and shared afterwards. Entries name just what differs from
// the defaults, and the named fields must stay in the order in which the structs declare them, or
// the code won't compile.
const std::map<HairStyle, StyleShape>& style_table() {
    static const std::map<HairStyle, StyleShape> table = {
        {HairStyle::thin, {.cap = {.hairline = 0.07f, .temple_inset = 2.5f}, .alpha = 0.8f}},
        {HairStyle::short_cut, {}},
        {HairStyle::side_part, {.part_tilt = 1.6f}},
        {HairStyle::middle_part, {.cap = {.hairline = 0.17f}}},
        {HairStyle::wavy,
         {.cap = {.hairline = 0.2f, .crown_bump = 1.0f, .wave = 0.7f}, .streak_dy = 0.6f}},
        {HairStyle::pompadour,
         {.cap = {.hairline = 0.15f,
                  .crown_bump = 4.0f,
                  .bump_at = 262.0f,
                  .bump_width = 26.0f,
                  .peak = -1.5f}}},  // the front lifts off the forehead
        {HairStyle::swept_back,
         {.cap = {.hairline = 0.13f, .side_drop = 1.5f, .temple_inset = 1.0f},
          .back = true,
          .back_drop = 2,
          .back_spread = 1.0f}},
        {HairStyle::upswept,
         {.cap = {.hairline = 0.12f,
                  .side_drop = 1.0f,
                  .crown_bump = 8.5f,
                  .bump_at = 262.0f,
                  .bump_width = 24.0f},
          .streak_dx = 0.2f,
          .streak_dy = 1.0f,
          .back = true,
          .back_drop = 2,
          .back_spread = 1.2f}},
        {HairStyle::crest,
         {.cap = {.hairline = 0.13f,
                  .side_drop = 1.0f,
                  .crown_bump = 4.0f,
                  .bump_at = 275.0f,
                  .bump_width = 18.0f},
          .streak_dx = 0.4f,
          .streak_dy = 1.0f}},
        {HairStyle::forward,
         {.cap = {.hairline = 0.25f, .fringe_teeth = 1.3f}, .streak_dx = 0.25f, .streak_dy = 1.0f}},
        {HairStyle::curly,
         {.cap = {.hairline = 0.2f, .side_drop = 0.5f, .wave = 0.5f},
          .back = true,
          .back_drop = 0,
          .back_spread = 1.5f}},
        {HairStyle::tousled,
         {.cap = {.hairline = 0.2f, .side_drop = 1.5f, .wave = 0.9f},
          .part_tilt = 1.2f,
          .back = true,
          .back_drop = 2,
          .back_spread = 1.5f}},
        {HairStyle::receding, {.cap = {.hairline = 0.11f, .peak = 3.0f, .temple_inset = 3.5f}}},
        {HairStyle::wig_rolls,
         {.cap = {.hairline = 0.2f, .side_drop = -3.0f},
          .streak_dx = 1.0f,
          .streak_dy = 0.05f,
          .contrast = 0.16f,
          .living_edge = false,
          .back = true,
          .back_drop = 3,
          .back_spread = 1.5f}},
        {HairStyle::queue,
         {.cap = {.hairline = 0.19f, .side_drop = 0.5f},
          .back = true,
          .back_drop = 3,
          .back_spread = 1.5f}},
    };
    return table;
}

// The shape of a style painted with a cap; styles without one read as a plain short cut.
const StyleShape& style_shape(HairStyle style) {
    // Static because the function returns a reference; a local object would be gone by the time
    // the caller reads it.
    static const StyleShape plain;
    const auto it = style_table().find(style);
    return it == style_table().end() ? plain : it->second;
}

}  // namespace

// The shape covers the full width of the head from just below the crown, so it has to be painted
// before the face or it would hide it. The darker colour makes it recede behind the cap.
void paint_back_hair(Canvas& cv, const Sitter& s, const Geo& g) {
    const StyleShape& style = style_shape(s.hair);
    if (!style.back) return;
    const float c = g.cx, fw = g.fw;
    const std::uint32_t seed = static_cast<std::uint32_t>(s.number) * 31u + 11u;
    // The sitter's hair_length adds to the style's drop: a drop of 3 and a length of 4 end the
    // hair 7 pixels below the nose line.
    const float bottom = g.nose_y + style.back_drop + s.hair_length, spread = style.back_spread;
    // Only the right half is listed. Its first and last points lie on the centre line c, where the
    // mirrored left half joins.
    const Path right = {{c, g.top + 4},
                        {c + fw * 0.8f, g.top + 6},
                        {c + fw + spread, g.eye_y - 4},
                        {c + fw + spread * 0.9f, bottom - 3},
                        {c + g.neck_w + 2.5f, bottom + 1},
                        {c, bottom}};
    hairy_fill(cv, closed_spline(mirrored(right, c), 6), darken(s.hair_color, 0.35f), 0.2f, 1.0f,
               seed);
}

// Styles without a cap are finished in the first switch and return, so they get neither cap nor
// forelock. For the others the order is cap, shading, comb lines, style details, forelock, each
// laid over the one before. The seed depends on the sitter's number alone, so the same sitter gets
// the same streaks again.
void paint_hair(Canvas& cv, const Sitter& s, const Geo& g) {
    const std::uint32_t seed = static_cast<std::uint32_t>(s.number) * 29u + 3u;
    const float c = g.cx, fw = g.fw, v = s.hair_volume;
    const float part = static_cast<float>(s.part_side);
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
                // Two stacked rolls per side, centred 6 and 1.8 pixels above the eye line, each
                // with a darker curve along its lower part to make it look round.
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
        default:
            break;
    }
    const StyleShape& style = style_shape(s.hair);
    // Worked on as a copy, because the table entry is shared by all sitters with this style.
    CapShape k = style.cap;
    k.volume = v;
    // The sign of the parting makes the hairline rise on the parting's side: a tilt of 1.6 with
    // part = -1 lifts the left end by 1.6 pixels. With part = 0 it stays level.
    if (style.part_tilt != 0) k.part_shift = style.part_tilt * part;
    if (s.hair == HairStyle::side_part) {
        k.crown_bump = 0.2f + 0.45f * v;  // thick hair stands up in a wave over the part
        // The bump leans towards the parting: 288 degrees for part = 1, 252 for part = -1, and the
        // very top without a parting.
        k.bump_at = 270.0f + 18.0f * part;
    }
    // Added to the style's own wave rather than replacing it, so wavy hair ends up at 0.92 and a
    // plain cut at 0.22.
    if (style.living_edge) k.wave += 0.22f;  // a living edge, not a helmet
    const Path cap = closed_spline(hair_cap(g, k), 3);
    // The fill comes first, as an opaque fill would cover the shading and strands. For thin hair
    // the alpha of 0.8 lets the scalp show through.
    hairy_fill(cv, cap, s.hair_color, style.streak_dx, style.streak_dy, seed, style.contrast,
               style.alpha);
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
                    // The locks fall on the side away from the parting: with part = 1 they stand
                    // 2, 4.5 and 7 pixels left of the centre.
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
            // The 0.17 repeats the hairline of middle_part in the style table; change both
            // together, or the groove no longer starts near the hairline. The upper end stops 1
            // pixel short of the hair volume.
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
            // Eleven curls follow the skull from side to side. Their distance is the same all
            // round while the cap thins at the sides, so they break its outline there: at a volume
            // of 3 the curls sit at 2.2 and the cap at about 1.2.
            for (int deg = 180; deg <= 360; deg += 18) {
                const Pt p = g.skull(static_cast<float>(deg), v - 0.8f);
                cv.ellipse(p.x, p.y, 1.9f, 1.7f, lighten(s.hair_color, 0.12f));
                cv.stroke(
                    open_spline(
                        {{p.x - 1.4f, p.y + 0.4f}, {p.x, p.y + 1.5f}, {p.x + 1.4f, p.y + 0.2f}}, 4),
                    0.45f, groove, 0.8f);
            }
            // Four more curls, from about c - 0.5 fw to c + 0.5 fw, cover the front hairline.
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
                    // The roll is painted first, then its highlight and its lower shadow line. The
                    // tilt changes sign with the side, so the two sides mirror each other.
                    cv.ellipse(x, y, 3.2f, 1.9f, darken(s.hair_color, 0.04f), 1.0f, d * 0.15f);
                    cv.glow(x - 0.6f, y - 0.6f, 2.4f, 1.0f, lighten(s.hair_color, 0.5f), 0.5f);
                    cv.stroke(
                        open_spline({{x - 3.0f, y + 0.8f}, {x, y + 1.8f}, {x + 3.0f, y + 0.8f}}, 4),
                        0.45f, darken(s.hair_color, 0.35f), 0.7f);
                }
            }
            // Three shallow arcs 2.4 pixels apart run across the crown, their ends 2.5 pixels
            // lower than their middles.
            for (int i = 0; i < 3; ++i) {
                const float y = g.top + 2.0f + 2.4f * static_cast<float>(i);
                cv.stroke(open_spline(
                              {{c - fw * 0.75f, y + 2.5f}, {c, y}, {c + fw * 0.75f, y + 2.5f}}, 5),
                          0.35f, darken(s.hair_color, 0.18f), 0.5f);
            }
            break;
        case HairStyle::queue:
            // One line per side shows the hair drawn from the middle of the forehead back over the
            // temple.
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
            // Five strands, 2.2 pixels apart, climb from the front and lean slightly left. Their
            // height follows the bump: 8.5 for upswept takes them 6.8 pixels above g.top, 4 for
            // crest takes them 3.2.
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
    if (s.forelock > 0) {  // a thick curl tumbling onto the forehead from the parting
        // The curl falls on the side opposite the parting, and to the left when there is none. The
        // factor f scales its width and length together.
        const float side = part != 0 ? -part : -1.0f, f = s.forelock;
        // The same formula as in hair_cap, taken from the adjusted k, so the curl moves with the
        // hairline of the style.
        const float hl = g.top + k.hairline * g.H;
        const float x = c + side * 0.12f * fw, y = hl + 1.0f + 3.5f * f;
        // The root starts above hl so that it merges with the cap. With f = 1, y lies 4.5 pixels
        // below hl and the lowest point of the outline 7.5 below.
        const Path lock = closed_spline({{x + side * 5.0f * f, hl - 3.0f},
                                         {x - side * 4.5f * f, hl - 2.0f},
                                         {x - side * 5.5f * f, y},
                                         {x - side * 1.5f * f, y + 3.0f * f},
                                         {x + side * 3.0f * f, y + 1.0f},
                                         {x + side * 1.0f * f, y - 1.0f},
                                         {x + side * 3.5f * f, hl + 1.0f}},
                                        4);
        // The streaks slant towards the side the curl falls on, and the shifted seed gives it a
        // grain different from the cap's.
        hairy_fill(cv, lock, s.hair_color, side * 0.6f, 0.8f, seed + 7);
        cv.stroke(open_spline({{x + side * 3.0f * f, hl - 1.5f},
                               {x - side * 3.5f * f, y - 1.0f},
                               {x - side * 0.5f * f, y + 1.5f * f},
                               {x + side * 1.5f * f, y - 0.5f}},
                              5),
                  0.55f, groove, 0.8f);
        cv.glow(x - side * 2.0f, hl, 3.0f * f, 2.0f * f, lighten(s.hair_color, 0.3f), 0.35f);
    }
}

}  // namespace gm::assetgen::paint
