#include "players/history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

#include "core/file_io.h"
#include "core/services.h"
#include "players/history_scan.h"
#include "players/locked_append.h"

namespace gm {

namespace {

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

void assign_record(const history_scan::Fields& f, HistoryRecord& out) {
    out.name.assign(f.name);
    out.date.assign(f.date);
    out.level = f.level;
    out.subject = f.subject;
    out.score = f.score;
}

// Every open is non-blocking: a named pipe at the history path must not hang the game. A new
// file is asked for with mode 0666 so that the user's umask and the folder decide who else may
// write to it: a classroom's folder with the group's set-group-ID bit and a umask of 002 (or a
// default ACL) gives every pupil of the group the right to append; elsewhere the usual umask
// of 022 gives 0644.
int open_retrying(const HistoryFileLayer& layer, const char* path, int flags) {
    flags |= O_CLOEXEC | O_NONBLOCK;
    int fd;
    do {
        fd = layer.open ? layer.open(path, flags) : ::open(path, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

constexpr const char* kSharedLink =
    "it is a link, and the game follows no link in a folder that others can write to";

// Opens the history as history_link_refusal allows: -1 with `refusal` set when it does not.
int open_history(const HistoryFileLayer& layer, const std::string& path, int flags,
                 std::string& refusal) {
    bool no_follow = false;
    refusal = history_link_refusal(path, no_follow);
    if (!refusal.empty()) {
        errno = ELOOP;
        return -1;
    }
    const int fd = open_retrying(layer, path.c_str(), flags | (no_follow ? O_NOFOLLOW : 0));
    if (fd < 0 && no_follow && errno == ELOOP) {
        refusal = kSharedLink;  // a link put there since the look
        errno = ELOOP;
    }
    return fd;
}

// Opens the history, creating it only when it is missing. An existing file is never opened
// with O_CREAT: where the kernel protects files in shared sticky folders (fs.protected_regular),
// such an open of a file that another pupil created fails even though the file's mode lets
// this pupil write to it. O_EXCL makes the creation itself refuse whatever appeared at the
// path meanwhile, a link included; the open then goes to the file that is there.
int open_or_create_history(const HistoryFileLayer& layer, const std::string& path, int flags,
                           bool may_create, std::string& refusal) {
    const int fd = open_history(layer, path, flags, refusal);
    if (fd >= 0 || !may_create || errno != ENOENT || !refusal.empty()) return fd;
    const int made = open_history(layer, path, flags | O_CREAT | O_EXCL, refusal);
    if (made >= 0 || errno != EEXIST || !refusal.empty()) return made;
    return open_history(layer, path, flags, refusal);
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

constexpr const char* kScoreHistoryFile = "the score history file";

// "<what> <file> <name> in <folder>: <reason>.", the file named as `file` says.
HistoryResult failure_of(const char* file, const std::string& path, const std::string& what,
                         const std::string& reason) {
    return {false, what + " " + file + " " + file_of(path) + " in " + folder_of(path) + ": " +
                       reason + "."};
}

HistoryResult failure(const std::string& path, const std::string& what, const std::string& reason) {
    return failure_of(kScoreHistoryFile, path, what, reason);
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

struct Origin {
    HistoryOrigin origin = HistoryOrigin::usual;
    std::string named_by;
    bool may_create = true;
};

std::mutex origins_lock;
std::map<std::string, Origin>& origins() {
    static std::map<std::string, Origin> noted;
    return noted;
}

Origin origin_of(const std::string& path) {
    const std::lock_guard<std::mutex> hold(origins_lock);
    const auto it = origins().find(path);
    return it == origins().end() ? Origin{} : it->second;
}

void allow_creating(const std::string& path, bool may) {
    const std::lock_guard<std::mutex> hold(origins_lock);
    const auto it = origins().find(path);
    if (it != origins().end()) it->second.may_create = may;
}

}  // namespace

std::string history_link_refusal(const std::string& path, bool& no_follow) {
    no_follow = false;
    struct stat folder {};
    const std::string dir = path.find('/') == std::string::npos ? "." : folder_of(path);
    // A folder others can write to, without the sticky bit that keeps them from replacing
    // what is not theirs: whatever stands at the path may have been put there by anyone.
    if (::stat(dir.c_str(), &folder) == 0 && (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0 &&
        (folder.st_mode & S_ISVTX) == 0)
        no_follow = true;
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return {};
    if (no_follow) return kSharedLink;
    if (link.st_uid != ::geteuid() && link.st_uid != 0)
        return "it is a link made by another user, which the game does not follow";
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0 && errno == ENOENT)
        return "it is a link to a file that does not exist";
    return {};
}

int open_history_file(const std::string& path, int flags) {
    std::string refusal;
    return open_history(HistoryFileLayer{}, path, flags, refusal);
}

HistoryResult ensure_history_file(const std::string& path, const HistoryFileLayer& layer) {
    struct stat st {};
    bool no_follow = false;
    if (const std::string refusal = history_link_refusal(path, no_follow); !refusal.empty())
        return failure(path, "Could not use", refusal);
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return failure(path, "Could not use", kind_of_file(st.st_mode));
        return {};
    }
    if (!origin_of(path).may_create) return failure(path, "Could not find", std::strerror(ENOENT));
    std::string refusal;
    FileDescriptor fd(open_or_create_history(layer, path, O_WRONLY | O_APPEND, true, refusal));
    if (!refusal.empty()) return failure(path, "Could not use", refusal);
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
    history_scan::Fields fields;
    if (!history_scan::parse_fields(line, fields)) return std::nullopt;
    HistoryRecord record;
    assign_record(fields, record);
    return record;
}

HistoryResult append_history_record(const std::string& path, Clock& clock, const std::string& name,
                                    int level, int subject, int score,
                                    const HistoryFileLayer& layer) {
    const HistoryRecord record{name, clock.today(), level, subject, score};
    const std::string line = format_history_line(record);
    if (line.size() > kHistoryMaxLineBytes)
        return failure(path, "Could not write to", "the player's name is too long to be stored");
    // A configured history is never made here: one that has gone (a network folder that came
    // loose) must not be replaced by a new file on this computer.
    return append_locked(path, line + "\r\n",
                         {kScoreHistoryFile, "the game's line is in the file but may not last",
                          origin_of(path).may_create},
                         layer);
}

HistoryResult append_locked(const std::string& path, std::string_view lines,
                            const LockedAppend& append, const HistoryFileLayer& layer) {
    auto fail = [&](const std::string& what, const std::string& reason) {
        return failure_of(append.file, path, what, reason);
    };
    auto fail_errno = [&](const std::string& what, int err) {
        return fail(what, describe_errno(err));
    };
    std::string refusal;
    FileDescriptor fd(
        open_or_create_history(layer, path, O_RDWR | O_APPEND, append.may_create, refusal));
    if (!refusal.empty()) return fail("Could not write to", refusal);
    if (fd.get() < 0) return fail_errno("Could not open", errno);

    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return fail_errno("Could not examine", errno);
    if (!S_ISREG(st.st_mode)) return fail("Could not write to", kind_of_file(st.st_mode));

    if (const int err = lock_file(fd.get(), layer.lock_timeout); err != 0) {
        if (err == ETIMEDOUT)
            return fail("Could not write to", "another copy of the game kept it locked for " +
                                                  seconds_text(layer.lock_timeout));
        return fail_errno("Could not lock", err);
    }
    // From here on no other copy of the game appends; closing the descriptor drops the lock.
    if (layer.on_locked) layer.on_locked();

    if (::fstat(fd.get(), &st) != 0) return fail_errno("Could not examine", errno);
    const off_t start = st.st_size;
    // UTF-8 lines added to UTF-16 text could never be read back.
    if (start >= 2) {
        char head[2] = {};
        ssize_t got;
        do {
            got = ::pread(fd.get(), head, sizeof head, 0);
        } while (got < 0 && errno == EINTR);
        if (got == 2 && history_scan::looks_like_utf16(std::string_view(head, 2)))
            return fail("Could not write to",
                        "it is saved as UTF-16 text, which the game cannot read back; open it "
                        "in a text editor and save it as UTF-8 text");
    }
    std::string bytes;
    bytes.reserve(lines.size() + 3);
    // A line cut off by an earlier crash must stay damaged and must not swallow this record.
    // A file that holds only a byte-order mark has no line to close.
    if (start > 0) {
        char tail[3] = {'\n', 0, 0};
        const std::size_t want = start == 3 ? 3 : 1;
        ssize_t got;
        do {
            got = ::pread(fd.get(), tail, want, start - static_cast<off_t>(want));
        } while (got < 0 && errno == EINTR);
        if (got < 0) return fail_errno("Could not read", errno);
        const bool only_bom = want == 3 && std::string_view(tail, 3) == kUtf8Bom;
        if (got == static_cast<ssize_t>(want) && !only_bom && !is_line_end(tail[want - 1]))
            bytes += kCutLineCloser;
    }
    bytes += lines;

    // One write of all the lines. If it fails part way, what this call wrote is cut away
    // again so the file stays as it was; the size is checked first, so that bytes anyone else
    // wrote are never removed.
    std::size_t written = 0;
    // Takes this call's bytes out again; false when they are still in the file.
    auto take_back = [&] {
        if (written == 0) return true;
        struct stat now {};
        if (::fstat(fd.get(), &now) != 0 || now.st_size != start + static_cast<off_t>(written))
            return false;
        if (::ftruncate(fd.get(), start) != 0) return false;
        ::fdatasync(fd.get());
        return true;
    };
    if (const int err = write_all(layer, fd.get(), bytes.data(), bytes.size(), written); err != 0) {
        // A fragment that stays is closed as a cut line by the next append.
        take_back();
        return fail_errno("Could not write to", err);
    }
    int rc;
    do {
        rc = layer.fsync ? layer.fsync(fd.get()) : ::fsync(fd.get());
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // The disk may not keep the lines: they go, as after a failed write, so that the game
        // is counted once, from the player's message, and never also from the file.
        const int err = errno;
        if (take_back()) return fail_errno("Could not save", err);
        HistoryResult kept =
            fail("Could not save", std::string(describe_errno(err)) + "; " + append.kept);
        kept.line_kept = true;
        return kept;
    }
    HistoryResult done;
    done.start = start;
    done.end = start + static_cast<off_t>(bytes.size());
    if (::fstat(fd.get(), &st) == 0 && st.st_size == done.end) {
        done.device = st.st_dev;
        done.inode = st.st_ino;
        done.modified = st.st_mtim;
        done.changed = st.st_ctim;
    }
    unlock_file(fd.get());
    if (const int err = fd.close_now(); err != 0) return fail_errno("Could not save", err);
    return done;
}

bool read_history_records(const std::string& path,
                          const std::function<void(const HistoryRecord&)>& visit) {
    HistoryRecord record;
    history_scan::Fields fields;
    // What is left without a line end is a write that was cut off, never a record.
    return history_scan::scan_file(path, [&](std::string_view line) {
        if (!history_scan::parse_fields(line, fields)) return;
        assign_record(fields, record);
        visit(record);
    });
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

    std::string refusal;
    FileDescriptor reader(open_history(layer, path, O_RDONLY, refusal));
    if (!refusal.empty()) {
        return check(HistoryHealth::not_a_file,
                     where + " cannot be used: " + refusal + ".\r" + no_players + " " + no_saving +
                         "\rRemove the link, then start the game again.");
    }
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
    if (history_scan::looks_like_utf16(std::string_view(head, static_cast<std::size_t>(got)))) {
        return check(HistoryHealth::utf16,
                     where + " is saved as UTF-16 text, which the game cannot read.\r" +
                         no_players + " " + no_saving +
                         "\rOpen it in a text editor, save it as UTF-8 text, then start the "
                         "game again.");
    }

    FileDescriptor writer(open_history(layer, path, O_WRONLY | O_APPEND, refusal));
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

void set_history_origin(const std::string& path, HistoryOrigin origin, std::string named_by) {
    const std::lock_guard<std::mutex> hold(origins_lock);
    origins()[path] = {origin, std::move(named_by), origin == HistoryOrigin::usual};
}

HistoryCheck prepare_history_at_start(const std::string& path, Dialogs& dialogs,
                                      const HistoryFileLayer& layer) {
    const Origin origin = origin_of(path);
    if (origin.origin == HistoryOrigin::usual) return prepare_history_file(path, layer);
    struct stat st {};
    const bool missing = ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
    if (!missing) {
        allow_creating(path, false);
        return prepare_history_file(path, layer);
    }
    const std::string file = "the score history file " + file_of(path) + " in " + folder_of(path);
    const std::string no_saving = "You can play, but no score will be saved.";
    if (origin.origin == HistoryOrigin::shared) {
        return {HistoryHealth::cannot_create,
                "The class's shared score history cannot be found: " + file + ", named in " +
                    origin.named_by +
                    ".\rThe folder it is in may not be connected to this computer.\r" + no_saving +
                    "\rAsk your teacher to check the shared folder, then start the "
                    "game again."};
    }
    MessageBox box;
    box.title = "Gavelmoor";
    box.text = "Cannot find " + file + ", named by " + origin.named_by +
               ".\rCreate it as a new, empty score history?\rChoose No if it should be there "
               "already (on a network folder that is not connected, for example): " +
               no_saving;
    box.buttons = Buttons::yes_no;
    box.icon = Icon::question;
    box.default_button = Answer::no;
    if (dialogs.show(box) != Answer::yes) return {HistoryHealth::cannot_create, {}};
    allow_creating(path, true);
    HistoryCheck made = prepare_history_file(path, layer);
    allow_creating(path, false);
    return made;
}

std::vector<std::string> collect_known_players(const std::string& path) {
    history_scan::NameTable seen;
    history_scan::Fields f;
    history_scan::scan_file(path, [&](std::string_view line) {
        if (history_scan::parse_fields(line, f)) seen.find_or_add(f.name);
    });
    return seen.names();
}

std::optional<std::pair<int, int>> find_last_level_and_subject(const std::string& path,
                                                               const std::string& name) {
    std::optional<std::pair<int, int>> last;
    history_scan::Fields f;
    history_scan::scan_file(path, [&](std::string_view line) {
        if (history_scan::other_players_line(line, name) || !history_scan::parse_fields(line, f))
            return;
        if (playable_level_and_subject(f.level, f.subject) && f.name == name)
            last = std::make_pair(f.level, f.subject);
    });
    return last;
}

std::vector<int> scores_at(const std::string& path, const std::string& name, int level,
                           int subject) {
    std::vector<int> scores;
    history_scan::Fields f;
    history_scan::scan_file(path, [&](std::string_view line) {
        if (history_scan::other_players_line(line, name) || !history_scan::parse_fields(line, f))
            return;
        if (f.level == level && f.subject == subject && f.name == name) scores.push_back(f.score);
    });
    return scores;
}

}  // namespace gm
