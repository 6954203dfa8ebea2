#include "boards/shared/card_widgets.h"

#include "boards/shared/portrait.h"

namespace gm::board {

void show_card_portrait(CardWidgets& card, const std::string& data_dir, int president) {
    if (president == card.shown_president) return;
    card.picture->set_picture(president > 0 ? portrait(data_dir, president) : QPixmap());
    card.shown_president = president;
}

}  // namespace gm::board
