#pragma once

namespace gm {

// How the startup screen's splash plays: the whole animation, its last picture briefly, or
// not at all (a classroom's configuration may ask for less).
enum class SplashMode { full, brief, off };

}  // namespace gm
