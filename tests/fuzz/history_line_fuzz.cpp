// Fuzz target: one line of the score history, as the readers parse it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "players/history.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    if (const auto record = gm::parse_history_line(line)) (void)gm::format_history_line(*record);
    return 0;
}
