#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace gm {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

int FileDescriptor::close_now() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
}

int open_retrying(const char* path, int flags) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

std::optional<std::string> read_file_text(const std::string& path, std::size_t max_bytes) {
    const FileDescriptor file(open_retrying(path.c_str(), O_RDONLY));
    const int fd = file.get();
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    // Sized once from what the file holds now; a file that says 0 (a pipe, a special file)
    // is read in steps.
    std::string text;
    text.resize(std::min(
        max_bytes, st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : std::size_t{4096}));
    std::size_t got = 0;
    while (got < max_bytes) {
        if (got == text.size()) text.resize(std::min(max_bytes, text.size() * 2));
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return text;
}

}  // namespace gm
