#include "players/history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <thread>
#include <unordered_set>

#include "core/services.h"

namespace gm {

namespace {

// A history line is short (a name and four small fields). Anything longer than the shared
// limit is damage; it is skipped without being held in memory, so a file of garbage cannot
// make a reader grow.
constexpr std::size_t kMaxLineLength = kHistoryMaxLineBytes;
constexpr std::size_t kReadChunk = 256 * 1024;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// Closes a line cut off by a crash. A cut record followed by a line end could read as a
// valid record with a wrong score ("-177" cut to "-17"); one more double quote leaves any
// cut piece of a record unreadable: a bare number with a quote after it, a quoted number, an
// unclosed quote or too few fields.
constexpr std::string_view kCutLineCloser = "\"\r\n";

std::string describe_errno(int err) {
    return std::strerror(err);
}

std::string folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return "the game's folder";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string file_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The fields are 16-bit; a value outside that range would make the line unreadable, so it is
// stored at the nearest limit instead of being lost.
int clamp16(int v) {
    return v < -32768 ? -32768 : (v > 32767 ? 32767 : v);
}

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool parse_int16(std::string_view field, int& out) {
    field = trim_blanks(field);
    if (field.empty()) return false;
    // Digits with an optional leading minus; from_chars refuses a plus sign and blanks.
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc() || ptr != end) return false;
    if (value < -32768 || value > 32767) return false;
    out = value;
    return true;
}

// Splits a line into its fields: a field is either a double-quoted text (which may hold
// commas; blanks around the quotes are allowed) or a bare run of characters up to the next
// comma. Returns the number of fields found, or -1 when the line is not well formed.
// At most `max_fields` are stored; a line with more fields reports more than max_fields.
int split_fields(std::string_view line, std::string_view* fields, int max_fields, bool* quoted) {
    int count = 0;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::string_view field;
        bool was_quoted = false;
        if (i < n && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return -1;  // an unclosed quote
            field = line.substr(i + 1, close - i - 1);
            was_quoted = true;
            i = close + 1;
            while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i < n && line[i] != ',') return -1;  // text after the closing quote
        } else {
            const std::size_t comma = line.find(',', i);
            const std::size_t stop = comma == std::string_view::npos ? n : comma;
            field = line.substr(i, stop - i);
            i = stop;
        }
        if (count < max_fields) {
            fields[count] = field;
            quoted[count] = was_quoted;
        }
        ++count;
        if (i >= n) break;
        ++i;  // past the comma
    }
    return count;
}

// Parses into `out`, reusing its strings' storage.
bool parse_into(std::string_view line, HistoryRecord& out) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::string_view f[5];
    bool quoted[5] = {};
    if (split_fields(line, f, 5, quoted) != 5) return false;
    int level = 0, subject = 0, score = 0;
    if (quoted[2] || quoted[3] || quoted[4]) return false;
    if (!parse_int16(f[2], level) || !parse_int16(f[3], subject) || !parse_int16(f[4], score))
        return false;
    out.name.assign(quoted[0] ? f[0] : trim_blanks(f[0]));
    out.date.assign(quoted[1] ? f[1] : trim_blanks(f[1]));
    out.level = level;
    out.subject = subject;
    out.score = score;
    return true;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error close() gives (a delayed write error shows up here).
    int close_now() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Every open is non-blocking: a named pipe at the history path must not hang the game.
int open_retrying(const HistoryFileLayer& layer, const char* path, int flags) {
    flags |= O_CLOEXEC | O_NONBLOCK;
    int fd;
    do {
        fd = layer.open ? layer.open(path, flags) : ::open(path, flags, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes all bytes, counting in `written` what reached the file; returns 0 or the errno of
// the failure.
int write_all(const HistoryFileLayer& layer, int fd, const char* data, std::size_t size,
              std::size_t& written) {
    written = 0;
    while (size > 0) {
        const ssize_t n = layer.write ? layer.write(fd, data, size) : ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        data += n;
        size -= static_cast<std::size_t>(n);
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

HistoryResult failure(const std::string& path, const std::string& what, const std::string& reason) {
    return {false, what + " the score history file " + file_of(path) + " in " + folder_of(path) +
                       ": " + reason + "."};
}

HistoryResult failure(const std::string& path, const std::string& what, int err) {
    return failure(path, what, describe_errno(err));
}

const char* kind_of_file(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a regular file";
}

// Takes an exclusive lock on the whole file, waiting up to `timeout`. Open-file-description
// locks belong to this descriptor alone (a classic POSIX lock would be dropped when any other
// descriptor of the file in this process closes, and would not exclude threads); a kernel or
// file system without them gets the classic lock. Returns 0, ETIMEDOUT or the errno.
int lock_file(int fd, std::chrono::milliseconds timeout) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + timeout;
    auto pause = std::chrono::microseconds(200);
    int cmd = F_OFD_SETLK;
    while (true) {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (::fcntl(fd, cmd, &fl) == 0) return 0;
        const int err = errno;
        if (err == EINTR) continue;
        if (err == EINVAL && cmd == F_OFD_SETLK) {
            cmd = F_SETLK;
            continue;
        }
        if (err != EAGAIN && err != EACCES) return err;
        const auto now = clock::now();
        if (now >= deadline) return ETIMEDOUT;
        // Back off up to 20 ms: the holder needs no more than a write and a flush.
        std::this_thread::sleep_for(std::min<clock::duration>(pause, deadline - now));
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(20));
    }
}

void unlock_file(int fd) {
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) ::fcntl(fd, F_SETLK, &fl);
}

std::string seconds_text(std::chrono::milliseconds ms) {
    const auto s = ms.count() / 1000;
    if (s >= 1) return std::to_string(s) + (s == 1 ? " second" : " seconds");
    return std::to_string(ms.count()) + " ms";
}

bool is_line_end(char c) {
    return c == '\n' || c == '\r';
}

}  // namespace

std::string history_path(const std::string& folder) {
    if (folder.empty() || folder == ".") return kHistoryFileName;
    if (folder.back() == '/') return folder + kHistoryFileName;
    return folder + "/" + kHistoryFileName;
}

HistoryResult ensure_history_file(const std::string& path, const HistoryFileLayer& layer) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return failure(path, "Could not use", kind_of_file(st.st_mode));
        return {};
    }
    FileDescriptor fd(open_retrying(layer, path.c_str(), O_WRONLY | O_CREAT | O_APPEND));
    if (fd.get() < 0) return failure(path, "Could not create", errno);
    if (const int err = fd.close_now(); err != 0) return failure(path, "Could not create", err);
    return {};
}

std::string storable_history_text(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"') c = '\'';
        if (u < 0x20 || u == 0x7F) c = ' ';
    }
    return out;
}

std::string format_history_line(const HistoryRecord& record) {
    std::string line;
    line.reserve(record.name.size() + 32);
    line += '"';
    line += storable_history_text(record.name);
    line += "\",\"";
    line += storable_history_text(record.date);
    line += "\",";
    line += std::to_string(clamp16(record.level));
    line += ',';
    line += std::to_string(clamp16(record.subject));
    line += ',';
    line += std::to_string(clamp16(record.score));
    return line;
}

std::optional<HistoryRecord> parse_history_line(const std::string& line) {
    HistoryRecord record;
    if (!parse_into(line, record)) return std::nullopt;
    return record;
}

HistoryResult append_history_record(const std::string& path, Clock& clock, const std::string& name,
                                    int level, int subject, int score,
                                    const HistoryFileLayer& layer) {
    const HistoryRecord record{name, clock.today(), level, subject, score};
    const std::string line = format_history_line(record);
    if (line.size() > kHistoryMaxLineBytes)
        return failure(path, "Could not write to", "the player's name is too long to be stored");

    FileDescriptor fd(open_retrying(layer, path.c_str(), O_RDWR | O_CREAT | O_APPEND));
    if (fd.get() < 0) return failure(path, "Could not open", errno);

    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return failure(path, "Could not examine", errno);
    if (!S_ISREG(st.st_mode)) return failure(path, "Could not write to", kind_of_file(st.st_mode));

    if (const int err = lock_file(fd.get(), layer.lock_timeout); err != 0) {
        if (err == ETIMEDOUT)
            return failure(
                path, "Could not write to",
                "another copy of the game kept it locked for " + seconds_text(layer.lock_timeout));
        return failure(path, "Could not lock", err);
    }
    // From here on no other copy of the game appends; closing the descriptor drops the lock.
    if (layer.on_locked) layer.on_locked();

    if (::fstat(fd.get(), &st) != 0) return failure(path, "Could not examine", errno);
    const off_t start = st.st_size;
    std::string bytes;
    bytes.reserve(line.size() + 5);
    // A line cut off by an earlier crash must stay damaged and must not swallow this record.
    // A file that holds only a byte-order mark has no line to close.
    if (start > 0) {
        char tail[3] = {'\n', 0, 0};
        const std::size_t want = start == 3 ? 3 : 1;
        ssize_t got;
        do {
            got = ::pread(fd.get(), tail, want, start - static_cast<off_t>(want));
        } while (got < 0 && errno == EINTR);
        if (got < 0) return failure(path, "Could not read", errno);
        const bool only_bom = want == 3 && std::string_view(tail, 3) == kUtf8Bom;
        if (got == static_cast<ssize_t>(want) && !only_bom && !is_line_end(tail[want - 1]))
            bytes += kCutLineCloser;
    }
    bytes += line;
    bytes += "\r\n";

    // One write of the whole line. If it fails part way, what this call wrote is cut away
    // again so the file stays as it was; the size is checked first, so that bytes anyone else
    // wrote are never removed.
    std::size_t written = 0;
    if (const int err = write_all(layer, fd.get(), bytes.data(), bytes.size(), written); err != 0) {
        if (written > 0 && ::fstat(fd.get(), &st) == 0 &&
            st.st_size == start + static_cast<off_t>(written)) {
            if (::ftruncate(fd.get(), start) != 0) {
                // Nothing more to do: the next append closes the fragment as a cut line.
            }
        }
        return failure(path, "Could not write to", err);
    }
    int rc;
    do {
        rc = ::fsync(fd.get());
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) return failure(path, "Could not save", errno);
    unlock_file(fd.get());
    if (const int err = fd.close_now(); err != 0) return failure(path, "Could not save", err);
    return {};
}

namespace {

bool looks_like_utf16(std::string_view head) {
    if (head.size() < 2) return false;
    const auto b0 = static_cast<unsigned char>(head[0]), b1 = static_cast<unsigned char>(head[1]);
    if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) return true;
    // Without a byte-order mark: the first character is plain ASCII with a zero byte beside it.
    return (b0 == 0) != (b1 == 0) && (b0 | b1) < 0x80;
}

}  // namespace

bool read_history_records(const std::string& path,
                          const std::function<void(const HistoryRecord&)>& visit) {
    FileDescriptor fd(open_retrying(HistoryFileLayer{}, path.c_str(), O_RDONLY));
    if (fd.get() < 0) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;

    std::string chunk(kReadChunk, '\0');
    std::string carry;  // the start of a line that continues in the next chunk
    bool carry_too_long = false;
    bool first_chunk = true;
    bool after_cr = false;  // the last line ended with CR: an LF right after it belongs to it
    HistoryRecord record;

    auto finish_line = [&](std::string_view line) {
        if (parse_into(line, record)) visit(record);
    };

    while (true) {
        ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            break;  // a read error ends the file here; what was read stays valid
        }
        if (got == 0) break;
        std::string_view data(chunk.data(), static_cast<std::size_t>(got));
        if (first_chunk) {
            first_chunk = false;
            if (looks_like_utf16(data)) return false;
            if (data.substr(0, kUtf8Bom.size()) == kUtf8Bom) data.remove_prefix(kUtf8Bom.size());
        }
        while (!data.empty()) {
            if (after_cr) {
                after_cr = false;
                if (data.front() == '\n') {
                    data.remove_prefix(1);
                    continue;
                }
            }
            const std::size_t end = data.find_first_of("\r\n");
            if (end == std::string_view::npos) {
                if (!carry_too_long) {
                    if (carry.size() + data.size() > kMaxLineLength) {
                        carry_too_long = true;
                        carry.clear();
                    } else {
                        carry.append(data);
                    }
                }
                break;
            }
            const std::string_view piece = data.substr(0, end);
            if (carry_too_long) {
                // the end of an overlong line: skipped
            } else if (carry.empty()) {
                if (piece.size() <= kMaxLineLength) finish_line(piece);
            } else if (carry.size() + piece.size() <= kMaxLineLength) {
                carry.append(piece);
                finish_line(carry);
            }
            carry.clear();
            carry_too_long = false;
            after_cr = data[end] == '\r';
            data.remove_prefix(end + 1);
        }
    }
    // What is left has no line end: a write that was cut off, never a record.
    return true;
}

HistoryCheck prepare_history_file(const std::string& path, const HistoryFileLayer& layer) {
    const std::string where = "The score history file " + file_of(path) + " in " + folder_of(path);
    const std::string no_players =
        "No known players can be listed, and returning players cannot resume their last game.";
    const std::string no_saving = "You can play, but no score will be saved.";
    auto check = [](HistoryHealth health, std::string text) {
        return HistoryCheck{health, std::move(text)};
    };

    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return check(HistoryHealth::not_a_file,
                     where + " cannot be used: " + kind_of_file(st.st_mode) + ".\r" + no_players +
                         " " + no_saving + "\rRemove or rename it, then start the game again.");
    }
    if (const HistoryResult made = ensure_history_file(path, layer); !made.ok) {
        return check(HistoryHealth::cannot_create,
                     made.error + "\r" + no_saving +
                         "\rStart the game from a folder you can write to, or ask whoever looks "
                         "after this computer to give you write access to this one.");
    }

    FileDescriptor reader(open_retrying(layer, path.c_str(), O_RDONLY));
    if (reader.get() < 0) {
        return check(HistoryHealth::unreadable,
                     where + " cannot be read: " + describe_errno(errno) + ".\r" + no_players +
                         "\rAsk whoever looks after this computer to make it readable, then "
                         "start the game again.");
    }
    char head[2] = {};
    ssize_t got;
    do {
        got = ::read(reader.get(), head, sizeof head);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        return check(HistoryHealth::unreadable,
                     where + " cannot be read: " + describe_errno(errno) + ".\r" + no_players +
                         "\rAsk whoever looks after this computer to check the disk, then "
                         "start the game again.");
    }
    if (looks_like_utf16(std::string_view(head, static_cast<std::size_t>(got)))) {
        return check(HistoryHealth::utf16,
                     where + " is saved as UTF-16 text, which the game cannot read.\r" +
                         no_players + " " + no_saving +
                         "\rOpen it in a text editor, save it as UTF-8 text, then start the "
                         "game again.");
    }

    FileDescriptor writer(open_retrying(layer, path.c_str(), O_WRONLY | O_APPEND));
    if (writer.get() < 0) {
        const int err = errno;
        const std::string fix =
            err == EROFS ? "\rThe disk it is on is read-only: start the game from a folder on a "
                           "disk you can write to."
                         : "\rAsk whoever looks after this computer to let you write to it, then "
                           "start the game again.";
        return check(HistoryHealth::read_only, where + " cannot be written: " +
                                                   describe_errno(err) + ".\r" + no_saving + fix);
    }
    return {};
}

std::vector<std::string> collect_known_players(const std::string& path) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    read_history_records(path, [&](const HistoryRecord& r) {
        if (seen.insert(r.name).second) names.push_back(r.name);
    });
    return names;
}

std::optional<std::pair<int, int>> find_last_level_and_subject(const std::string& path,
                                                               const std::string& name) {
    std::optional<std::pair<int, int>> last;
    read_history_records(path, [&](const HistoryRecord& r) {
        // Only a level and subject the game can open: a record that names anything else
        // (written by hand or damaged) would leave the player with no screen to go to.
        const bool playable =
            (r.level == -1 || (r.level >= 1 && r.level <= 7)) && r.subject >= 0 && r.subject <= 3;
        if (playable && r.name == name) last = std::make_pair(r.level, r.subject);
    });
    return last;
}

std::vector<int> scores_at(const std::string& path, const std::string& name, int level,
                           int subject) {
    std::vector<int> scores;
    read_history_records(path, [&](const HistoryRecord& r) {
        if (r.level == level && r.subject == subject && r.name == name) scores.push_back(r.score);
    });
    return scores;
}

}  // namespace gm
