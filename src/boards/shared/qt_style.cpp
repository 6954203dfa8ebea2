#include "boards/shared/qt_style.h"

#include "ui/controls.h"

namespace gm::board {

QFont to_qfont(const FontStyle& f) {
    return design_font(QString::fromStdString(f.family), f.points, f.bold, f.italic);
}

}  // namespace gm::board
