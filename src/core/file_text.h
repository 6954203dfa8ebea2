#pragma once
// Reading a small text file whole, with plain system calls. The C++ streams would do it too,
// but the first stream a program opens sets up the whole of the standard library's locale
// machinery, which the start of the game does not otherwise need.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace gm {

// The bytes of the file at `path`, at most `max_bytes` of them; nothing when it cannot be
// opened or read. A file that grows while it is read is read as far as it had grown.
std::optional<std::string> read_file_text(
    const std::string& path, std::size_t max_bytes = std::numeric_limits<std::size_t>::max());

}  // namespace gm
