#pragma once
// The content tables a board reads; an empty set when none was loaded, so a board opened
// without content shows empty cards instead of failing.

#include "app/context.h"
#include "content/content_tables.h"

namespace gm::three {

inline const ContentTables& content_of(const Context& ctx) {
    static const ContentTables empty;
    return ctx.content ? *ctx.content : empty;
}

}  // namespace gm::three
