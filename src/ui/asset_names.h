#pragma once
// File names of the pictures the screens' designs use, beside the program. The asset
// generator writes every one of them into the run folder.

#include <array>

namespace gm::assets {
inline constexpr const char* background = "capital4.bmp";        // startup and sign-in
inline constexpr const char* hand = "hand.bmp";                  // the hand pointer picture
inline constexpr const char* bulb = "bulb.bmp";                  // splash light bulbs
inline constexpr const char* smile = "smile.bmp";                // smiling face
inline constexpr const char* notice_smile = "notice_smile.bmp";  // on the promotion notice
inline constexpr const char* red_x = "red_x.bmp";                // wrong bonus answer
inline constexpr const char* panel = "panel.bmp";                // small panel background
inline constexpr const char* status_bar = "status_bar.bmp";      // status-bar background
inline constexpr const char* welcome_background = "welcome.bmp";
inline constexpr const char* sign_in_picture = "sign_in.bmp";  // beside the sign-in line
inline constexpr const char* no_picture = "no_picture.bmp";    // card of a missing portrait
inline constexpr const char* rank_panel = "rank_panel.bmp";    // the summary's rank panels
// Every design picture above, for the checks that the run folder holds them all.
// clang-format off
inline constexpr std::array<const char*, 12> all = {
    background, hand, bulb, smile, notice_smile, red_x, panel, status_bar, welcome_background,
    sign_in_picture, no_picture, rank_panel};
// clang-format on
// The colour of a picture that stands for "transparent" (the hand pointer's background).
inline constexpr unsigned kTransparentKey = 0xFF00FF;
}  // namespace gm::assets
