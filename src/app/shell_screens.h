#pragma once

namespace gm {

struct Context;
class ContentTables;

// Registers the startup, sign-in, welcome, help and goodbye screens. The startup screen loads
// the content into `tables`, which must live for the run.
void register_shell_screens(Context& ctx, ContentTables& tables);

}  // namespace gm
