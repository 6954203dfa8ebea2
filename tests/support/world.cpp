#include "support/world.h"

#include <fstream>
#include <iterator>

#include "content/content_file.h"

namespace gm::test {

std::string World::load_folder_content() {
    ContentLoad load = load_content_file(folder.path());
    if (!load.ok) return load.error.empty() ? "the content file could not be read" : load.error;
    tables = std::move(load.tables);
    ctx.content = &tables;
    ctx.data_dir = folder.path();
    return {};
}

std::string World::history() const {
    std::ifstream in(ctx.score_history(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace gm::test
