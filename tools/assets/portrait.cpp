// The portrait painter. A bust is built up back to front: background, hair that falls
// behind the head, neck, coat and collar, ears, face with its shading, eyes, brows, nose,
// beard, mouth, moustache, the hair on top, glasses and the few personal props.

#include "portrait.h"

#include "portrait_paint.h"

namespace gm::assetgen {

Image render_portrait(const Sitter& s) {
    using namespace paint;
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
