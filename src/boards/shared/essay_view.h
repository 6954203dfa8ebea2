#pragma once
// What an essay box shows: the text of an essay in one of its display forms, the span of
// the clue's sentence to make bold, and where the caret goes. A missing essay shows one
// line that names the missing file.

#include <string>

#include "content/essays.h"

namespace gm::board {

struct EssayView {
    std::string text;
    TextSpan bold;  // length 0: nothing bold
    int caret = 0;
    bool found = true;  // false: `text` is the line about the missing file
};

// The essay of `president` from paragraph `paragraph` to the end, with sentence `sentence`
// of that paragraph in bold (0: nothing bold). Empty when the paragraph is past the end.
EssayView essay_excerpt_view(const std::string& folder, int president, int paragraph, int sentence);

// The whole essay, nothing bold.
EssayView whole_essay_view(const std::string& folder, int president);

}  // namespace gm::board
