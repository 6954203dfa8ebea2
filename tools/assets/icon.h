#pragma once
// The program's icon: a gavel over its sound block, to match the game's hand-and-gavel
// pointers, on a transparent ground, in the sizes desktops ask for.

#include <array>
#include <string>

#include "png.h"

namespace gm::assetgen {

inline constexpr std::array<int, 7> kIconSizes = {16, 22, 32, 48, 64, 128, 256};

RgbaImage paint_gavel_icon(int size);

// Where an icon of `size` goes inside a folder, following the desktop's icon theme layout:
// icons/hicolor/<size>x<size>/apps/gavelmoor.png.
std::string icon_file(int size);

// Writes the icon in every size under `folder`; on failure returns false with a message
// naming the file.
bool write_icons(const std::string& folder, std::string& error);

}  // namespace gm::assetgen
