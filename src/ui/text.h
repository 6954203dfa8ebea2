#pragma once
// Texts from the game's files (content, essays) are 8-bit Windows-1252; Qt wants Unicode.

#include <QString>
#include <string_view>

namespace gm {

// One character per byte, so offsets into the file text stay offsets into the result.
QString from_8bit(std::string_view text);

}  // namespace gm
