#include "boards/shared/card_widgets.h"

#include "boards/shared/portrait.h"
#include "content/content_tables.h"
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

void describe_card(CardWidgets& card, const Card& model, const ContentTables& content) {
    const QString state = QString::fromLatin1(frame_state_word(model.frame));
    const QString portrait =
        model.picture > 0
            ? QStringLiteral("Portrait of ") + from_8bit(content.president_name(model.picture))
            : QStringLiteral("Picture");
    QString text;
    if (!model.text.empty())
        text = (model.font == fonts::name(model.font.points) ? QStringLiteral("Name: ")
                                                             : QStringLiteral("Clue: ")) +
               from_8bit(model.text);
    else
        // The empty text of a picture card picks the same card as its picture.
        text = model.picture > 0 ? portrait : QStringLiteral("Empty card");
    // The white panel behind a text card is read as part of the card.
    set_accessible_text(card.panel, QStringLiteral("Card"), state);
    set_accessible_text(card.picture, portrait, state);
    set_accessible_text(card.text, text, state);
}

}  // namespace gm::board
