#pragma once
// Files through plain system calls: an open file that closes itself, an open that a signal
// cannot interrupt, and a small text file read whole. The C++ streams would read a file too,
// but the first stream a program opens sets up the whole of the standard library's locale
// machinery, which the start of the game does not otherwise need.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace gm {

// An open file, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error close() gives (a delayed write error shows up here).
    int close_now();

private:
    int fd_;
};

// ::open with O_CLOEXEC added, tried again when a signal interrupts it; -1 with errno set
// when it fails. Files are created with mode 0644.
int open_retrying(const char* path, int flags);

// The bytes of the file at `path`, at most `max_bytes` of them; nothing when it cannot be
// opened or read. A file that grows while it is read is read as far as it had grown.
std::optional<std::string> read_file_text(
    const std::string& path, std::size_t max_bytes = std::numeric_limits<std::size_t>::max());

}  // namespace gm
