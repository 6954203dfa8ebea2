#include "players/history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "core/services.h"

namespace gm {

namespace {

// A history line is short (a name and four small fields). Anything longer than this is
// damage; it is skipped without being held in memory, so a file of garbage cannot make a
// reader grow.
constexpr std::size_t kMaxLineLength = 4096;
constexpr std::size_t kReadChunk = 256 * 1024;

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

// Text fields are written between double quotes that are never escaped, and a line ends at
// CR or LF: a quote would cut the field and a line break would cut the record, so both are
// replaced.
std::string storable_text(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c == '"') c = '\'';
        if (c == '\r' || c == '\n') c = ' ';
    }
    return out;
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

int open_retrying(const char* path, int flags, mode_t mode = 0644) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes all bytes; returns 0 or the errno of the failure.
int write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

HistoryResult failure(const std::string& path, const std::string& what, int err) {
    return {false, what + " the score history file " + file_of(path) + " in " + folder_of(path) +
                       ": " + describe_errno(err) + "."};
}

}  // namespace

std::string history_path(const std::string& folder) {
    if (folder.empty() || folder == ".") return kHistoryFileName;
    if (folder.back() == '/') return folder + kHistoryFileName;
    return folder + "/" + kHistoryFileName;
}

HistoryResult ensure_history_file(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return failure(path, "Could not use", EISDIR);
        return {};
    }
    FileDescriptor fd(open_retrying(path.c_str(), O_WRONLY | O_CREAT | O_APPEND));
    if (fd.get() < 0) return failure(path, "Could not create", errno);
    if (const int err = fd.close_now(); err != 0) return failure(path, "Could not create", err);
    return {};
}

std::string format_history_line(const HistoryRecord& record) {
    std::string line;
    line.reserve(record.name.size() + 32);
    line += '"';
    line += storable_text(record.name);
    line += "\",\"";
    line += storable_text(record.date);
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
                                    int level, int subject, int score) {
    const HistoryRecord record{name, clock.today(), level, subject, score};
    std::string line = format_history_line(record);
    line += "\r\n";

    FileDescriptor fd(open_retrying(path.c_str(), O_RDWR | O_CREAT | O_APPEND));
    if (fd.get() < 0) return failure(path, "Could not open", errno);

    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return failure(path, "Could not examine", errno);
    if (!S_ISREG(st.st_mode)) return failure(path, "Could not write to", EINVAL);

    // A line cut off by an earlier crash must not swallow this record: start a new line.
    if (st.st_size > 0) {
        char last = '\n';
        ssize_t got;
        do {
            got = ::pread(fd.get(), &last, 1, st.st_size - 1);
        } while (got < 0 && errno == EINTR);
        if (got < 0) return failure(path, "Could not read", errno);
        if (got == 1 && last != '\n') line.insert(0, "\r\n");
    }

    // One write of the whole line; if it fails halfway, the partial line is cut away again so
    // the file stays as it was.
    if (const int err = write_all(fd.get(), line.data(), line.size()); err != 0) {
        if (::ftruncate(fd.get(), st.st_size) != 0) {
            // Nothing more to do: the next append starts a fresh line after the fragment.
        }
        return failure(path, "Could not write to", err);
    }
    int rc;
    do {
        rc = ::fsync(fd.get());
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) return failure(path, "Could not save", errno);
    if (const int err = fd.close_now(); err != 0) return failure(path, "Could not save", err);
    return {};
}

bool read_history_records(const std::string& path,
                          const std::function<void(const HistoryRecord&)>& visit) {
    FileDescriptor fd(open_retrying(path.c_str(), O_RDONLY));
    if (fd.get() < 0) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode)) return false;

    std::string chunk(kReadChunk, '\0');
    std::string carry;  // the start of a line that continues in the next chunk
    bool carry_too_long = false;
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
        while (!data.empty()) {
            const std::size_t lf = data.find('\n');
            if (lf == std::string_view::npos) {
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
            const std::string_view piece = data.substr(0, lf);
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
            data.remove_prefix(lf + 1);
        }
    }
    // The last line may lack its line end (a hand-edited file); it counts when it is whole.
    if (!carry_too_long && !carry.empty()) finish_line(carry);
    return true;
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
