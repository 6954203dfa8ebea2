#pragma once
// The boards' colours and fonts, as the rules describe them, for the Qt screens.

#include <QColor>
#include <QFont>

#include "boards/shared/card.h"
#include "boards/shared/frame_state.h"

namespace gm::board {

inline QColor to_qcolor(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}
QFont to_qfont(const FontStyle& f);

}  // namespace gm::board
