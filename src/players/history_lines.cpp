#include "players/history_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/file_io.h"
#include "players/history_scan.h"

namespace gm {

namespace {

constexpr std::size_t kMaxLineLength = 4096;

}  // namespace

HistoryLinesResult for_each_history_line(
    const std::string& path,
    const std::function<void(std::string_view line, bool overlong)>& on_line) {
    const FileDescriptor file(open_retrying(path.c_str(), O_RDONLY));
    const int fd = file.get();
    if (fd < 0) return {false, errno};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {false, errno};
    if (S_ISDIR(st.st_mode)) return {false, EISDIR};

    // The thread's reading block, reused: no fresh block to fault in for every reading.
    const history_scan::Buffer buffer;
    std::string carry;  // the start of a line that goes on in the next chunk
    bool overlong = false;
    auto finish = [&](std::string_view line) {
        on_line(overlong ? std::string_view() : line, overlong);
        carry.clear();
        overlong = false;
    };

    while (true) {
        const ssize_t got = ::read(fd, buffer.data(), history_scan::Buffer::kSize);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {false, errno};
        }
        if (got == 0) break;
        std::string_view data(buffer.data(), static_cast<std::size_t>(got));
        while (!data.empty()) {
            const std::size_t lf = data.find('\n');
            const std::string_view piece = data.substr(0, lf);
            if (lf != std::string_view::npos && carry.empty() && !overlong) {
                // The usual case: the whole line lies in this chunk and is passed in place.
                if (piece.size() > kMaxLineLength) overlong = true;
                finish(piece);
                data.remove_prefix(lf + 1);
                continue;
            }
            if (!overlong) {
                if (carry.size() + piece.size() > kMaxLineLength) {
                    overlong = true;
                    carry.clear();
                } else {
                    carry.append(piece);
                }
            }
            if (lf == std::string_view::npos) break;
            finish(carry);
            data.remove_prefix(lf + 1);
        }
    }
    if (overlong || !carry.empty()) finish(carry);
    return {};
}

}  // namespace gm
