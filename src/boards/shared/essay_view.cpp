#include "boards/shared/essay_view.h"

namespace gm::board {

namespace {
EssayView missing(const EssayText& essay) {
    EssayView v;
    v.found = false;
    v.text = essay.error;
    return v;
}
}  // namespace

EssayView essay_excerpt_view(const std::string& folder, int president, int paragraph,
                             int sentence) {
    const EssayText essay = read_essay_text(folder, president);
    if (!essay.ok) return missing(essay);
    const auto paragraphs = split_paragraphs(essay.text);
    EssayView v;
    v.text = essay_excerpt(paragraphs, paragraph);
    if (sentence > 0 && paragraph >= 1)
        v.bold = locate_clue_sentence(paragraphs, paragraph, sentence, EssayForm::excerpt);
    return v;
}

EssayView whole_essay_view(const std::string& folder, int president) {
    const EssayText essay = read_essay_text(folder, president);
    if (!essay.ok) return missing(essay);
    EssayView v;
    v.text = whole_essay(split_paragraphs(essay.text));
    return v;
}

}  // namespace gm::board
