#include "boards/shared/card_widgets.h"

#include "boards/shared/portrait.h"
#include "content/content_tables.h"
#include "ui/accessible_roles.h"
#include "ui/text.h"

namespace gm::board {

void show_card_portrait(CardWidgets& card, const std::string& data_dir, int president) {
    if (president == card.shown_president) return;
    card.picture->set_picture(president > 0 ? portrait(data_dir, president) : QPixmap());
    card.shown_president = president;
}

Shape::Pattern frame_pattern(const FrameState& frame) {
    switch (frame.mark) {
        case FrameMark::matched:
            return Shape::Pattern::doubled;
        case FrameMark::wrong:
            return Shape::Pattern::dashed;
        case FrameMark::plain:
            break;
    }
    return Shape::Pattern::solid;
}

void describe_card(CardWidgets& card, int slot, const Card& model, const ContentTables& content,
                   bool reveal) {
    const QString state = QString::fromLatin1(frame_state_word(model.frame));
    const bool whose = reveal || model.frame.mark == FrameMark::matched;
    // Each name ends in the card's place, so that two cards that show alike (a picture with
    // its name above it and the name it was matched with) are still told apart.
    const QString place = QStringLiteral(", card %1").arg(slot);
    const QString portrait =
        (model.picture > 0 ? (whose ? QStringLiteral("Portrait of ") +
                                          from_8bit(content.president_name(model.picture))
                                    : QStringLiteral("Portrait"))
                           : QStringLiteral("Picture")) +
        place;
    QString text;
    if (!model.text.empty())
        text = (model.font == fonts::name(model.font.points) ? QStringLiteral("Name: ")
                                                             : QStringLiteral("Clue: ")) +
               from_8bit(model.text) + place;
    else
        // The empty text of a picture card picks the same card as its picture.
        text = model.picture > 0 ? portrait : QStringLiteral("Empty card") + place;
    // The card is one button: the widget that takes the focus for it.
    const bool by_text = model.text_visible;
    set_accessible_role(card.text, by_text ? AccessibleRole::button : AccessibleRole::hidden);
    set_accessible_role(card.picture, by_text ? AccessibleRole::hidden : AccessibleRole::button);
    set_accessible_role(card.panel, AccessibleRole::hidden);
    set_accessible_text(card.panel, QStringLiteral("Card"), state);
    set_accessible_text(card.picture, portrait, state);
    set_accessible_text(card.text, text, state);
}

}  // namespace gm::board
