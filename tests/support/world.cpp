#include "support/world.h"

#include <fstream>
#include <iterator>

namespace gm::test {

std::string World::history() const {
    std::ifstream in(ctx.score_history(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace gm::test
