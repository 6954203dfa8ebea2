#pragma once
// The content tables of the context, or empty tables when none were loaded, so that the
// board shows empty texts rather than fail.

namespace gm {
class ContentTables;
struct Context;
}  // namespace gm

namespace gm::six {

const ContentTables& content_of(const Context& ctx);

}  // namespace gm::six
