#pragma once

namespace gm {

struct Context;

// Registers the startup, sign-in, welcome, help and goodbye screens.
void register_shell_screens(Context& ctx);

}  // namespace gm
