#pragma once
// The design pictures of the screens, each at the size its design gives (twips / 15), or
// `times` as large (2: twice the width and height) with the same drawing.

#include "image.h"

namespace gm::assetgen {

// Startup and sign-in background: a capitol dome at dusk, 788 x 561 (the startup window).
Image paint_capitol(int times = 1);
// 32 x 32 pointing hand on magenta (255, 0, 255), which the screens treat as transparent;
// the fingertip is at (10..13, 0), where the cursor's hot spot lies (a third of the width).
// It is pixel art: larger scales repeat each pixel.
Image paint_hand(int times = 1);
// 41 x 52 light bulb for the splash, on the sky of the capitol picture where it stands.
Image paint_bulb(int times = 1);
// 32 x 32 smiling face on the goodbye screen's cyan.
Image paint_smile(int times = 1);
// The same face on the dark blue (0, 0, 128) of the score summary's promotion notice.
Image paint_notice_smile(int times = 1);
// 140 x 154 red cross for a wrong bonus answer (the board stretches it to that size).
Image paint_red_x(int times = 1);
// 210 x 346 parchment for the score summary's yellow panel (blue writing).
Image paint_panel(int times = 1);
// 226 x 346 deep blue for the score summary's two rank panels (yellow and white writing).
Image paint_rank_panel(int times = 1);
// 788 x 31 status bar strip.
Image paint_status_bar(int times = 1);
// 780 x 526 welcome screen background.
Image paint_welcome(int times = 1);
// 32 x 32 gavel beside the sign-in greeting, on the capitol sky behind it.
Image paint_sign_in(int times = 1);
// 85 x 101 neutral card for a missing portrait.
Image paint_no_picture(int times = 1);

}  // namespace gm::assetgen
