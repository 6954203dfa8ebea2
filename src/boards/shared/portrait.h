#pragma once
// Portraits on the board screens. A missing portrait never shows a president's name in its
// place: the neutral "no picture" card is shown, and when that file is missing too, a grey
// framed card with the words "No picture" is drawn.

#include <QPixmap>
#include <string>

namespace gm::board {

// Size of a card picture before one is loaded, and of the drawn stand-in.
inline constexpr int kPortraitWidth = 85;
inline constexpr int kPortraitHeight = 101;

// The portrait of `president` from `data_dir`, or the stand-in described above. Pictures
// come from the shared picture cache, so a portrait is decoded once however often a board
// deals it.
QPixmap portrait(const std::string& data_dir, int president);

// The grey framed "No picture" card.
QPixmap drawn_no_picture();

}  // namespace gm::board
