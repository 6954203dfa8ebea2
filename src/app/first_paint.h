#pragma once
// The moment the program's first window has been painted: what can wait for the player to
// see something (the audio module) waits for this.

#include <functional>

namespace gm {

// Calls `then` once, from the event loop, just after the first paint of any widget. Needs the
// application object.
void after_first_paint(std::function<void()> then);

}  // namespace gm
