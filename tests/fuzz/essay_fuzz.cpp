// Fuzz target: the essay readers. The first two bytes choose a paragraph and a sentence;
// the located sentence must lie inside the text the screen shows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/essays.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int p = data[0] % 40 - 2;
    const int s = data[1] % 30 - 2;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto paragraphs = gm::split_paragraphs(text);
    const std::string whole = gm::whole_essay(paragraphs);
    const std::string excerpt = gm::essay_excerpt(paragraphs, p);
    const gm::TextSpan in_whole = gm::locate_clue_sentence(paragraphs, p, s, gm::EssayForm::whole);
    const gm::TextSpan in_excerpt =
        gm::locate_clue_sentence(paragraphs, p, s, gm::EssayForm::excerpt);
    for (const auto& [span, shown] :
         {std::pair{in_whole, &whole}, std::pair{in_excerpt, &excerpt}}) {
        if (span.length < 0 || span.offset < 0) __builtin_trap();
        if (span.length > 0 &&
            static_cast<std::size_t>(span.offset) + static_cast<std::size_t>(span.length) >
                shown->size())
            __builtin_trap();
    }
    for (const auto& paragraph : paragraphs) (void)gm::split_sentences(paragraph);
    return 0;
}
