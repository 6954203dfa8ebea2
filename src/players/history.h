#pragma once
// The score history file gavelmoor.txt: one line per finished game or IQ test,
//   "name","mm-dd-yyyy",level,subject,score CR LF
// with quoted texts, bare integers and a leading minus only. It is the only thing the game
// must never lose: appends are written whole and flushed before they return, and report
// failure; readers skip damaged lines and go on.
//
// Text is stored as UTF-8, byte for byte as the player typed it; readers also take a file
// that starts with a UTF-8 byte-order mark and lines ended by LF or a lone CR (the writer
// always ends a line with CR LF). A line counts only when it is whole: a last line without
// its line end is a write that was cut off, never a record.
//
// Several copies of the game may append to one file at once (two sessions on one machine,
// a classroom sharing a network folder). Each append holds an exclusive POSIX record lock
// on the whole file (an open-file-description lock where the kernel has them): the kernel
// drops it when its holder dies, so a crashed game never blocks the others, and network
// file systems pass it on to the server. Readers never lock; they only ever see whole lines
// or a cut last line, which they skip.

#include <sys/types.h>
#include <time.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/history_path.h"
#include "core/levels.h"

namespace gm {

class Clock;
class Dialogs;

struct HistoryRecord {
    std::string name;
    std::string date;
    int level = 0;
    int subject = 0;
    int score = 0;
};

struct HistoryResult {
    bool ok = true;
    std::string error;  // a sentence for the player: what failed and why
    // After a successful append: the file's size before it and the offset just past the
    // record, so a reader that had read up to `start` can take the record without reading it.
    off_t start = 0;
    off_t end = 0;
    // After a successful append: the file as it stood then, so that the run's memory knows
    // the change was its own.
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};
    // After a failed append: the record's line is in the file all the same (it could not be
    // taken out again), so readers count the game from the file.
    bool line_kept = false;
};

// The longest line, without its line end, that the writer writes and every reader accepts.
// Longer lines are damage to a reader, so the writer refuses to write one.
inline constexpr std::size_t kHistoryMaxLineBytes = 4096;

// How long an append waits for another copy of the game to finish its own.
inline constexpr std::chrono::milliseconds kHistoryLockTimeout{10'000};

// The system calls that touch the file, and the lock wait. The defaults are the real ones;
// tests replace them to make a write fail part way, an open fail as on a read-only mount, or
// to hold the lock while another process tries to append.
struct HistoryFileLayer {
    std::function<int(const char* path, int flags)> open;  // as ::open, mode 0666
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    // As ::fsync: a disk that cannot take the line reports its failure here.
    std::function<int(int fd)> fsync;
    std::chrono::milliseconds lock_timeout = kHistoryLockTimeout;
    // Called with the lock held, just before the record is written.
    std::function<void()> on_locked;
    // Reads as ::pread; the run's memory of the history (HistoryMemory) reads through it, from
    // two threads at once when the file is long.
    std::function<ssize_t(int fd, void* data, std::size_t size, off_t offset)> pread;
};

// Symbolic links at the history's path. In a folder that others can write to and that lacks
// the sticky bit, the history is opened without following links (no_follow is set), and a
// link there is refused: another user could have pointed it at a file of his own. Elsewhere
// a link is followed only when it belongs to the user or to root and names a file that
// exists: a link to nothing would make the game create a file wherever it points. Returns
// why a link there is refused (for "Could not use the score history file ...: <why>."), or
// nothing.
std::string history_link_refusal(const std::string& path, bool& no_follow);

// Opens the history for reading as the rules above allow, without waiting on a named pipe;
// -1 with errno set (ELOOP for a refused link) when it cannot.
int open_history_file(const std::string& path, int flags);

// Creates the file empty when it is missing; an existing regular file is left untouched.
// Anything else at the path (a folder, a named pipe, a device) is refused without waiting
// on it.
HistoryResult ensure_history_file(const std::string& path, const HistoryFileLayer& layer = {});

// What the start-up found the history to be.
enum class HistoryHealth {
    usable,
    cannot_create,  // missing, and the folder does not take a new file
    not_a_file,     // a folder, named pipe or device stands at the path
    unreadable,     // cannot be opened for reading
    utf16,          // UTF-16 text, which this format is not
    read_only,      // readable, but appends would fail (permissions, read-only mount)
};

struct HistoryCheck {
    HistoryHealth health = HistoryHealth::usable;
    // For the player, lines broken by CR: the file, what is wrong, what it means for the
    // game and what to do. Empty when the history is usable.
    std::string message;
};

// The start-up's one look at the history: creates it when missing, then makes sure it is a
// regular file that can be read as this format and opened for appending. Writes nothing.
HistoryCheck prepare_history_file(const std::string& path, const HistoryFileLayer& layer = {});

// Where the history's path came from, which decides whether the game may create the file.
enum class HistoryOrigin {
    usual,       // the game's own choice (the user's data folder, the run folder): made on
                 // first use, and again should it go
    configured,  // the player's: --history, the environment or the user's configuration
    shared,      // the system-wide configuration, set up for a class by whoever runs it
};

// Notes, for this run, where the history at `path` came from and what named it (for
// messages: "--history", a variable's or a configuration file's name). Called once at
// launch; a path never noted is a usual one.
void set_history_origin(const std::string& path, HistoryOrigin origin, std::string named_by);

// The start-up's look at the history as its origin allows. A usual history is created when
// missing (prepare_history_file). A configured one that is missing is never created without
// asking: `dialogs` asks the player whether to create it, and without a yes the game goes on
// without saving. A shared one that is missing is never created by a player's game: the
// check says it cannot be found, to ask the teacher, and that no score will be saved. From
// then on no append creates a configured or shared history that has gone (a network folder
// that came loose must not be replaced by a new file on this computer): it fails and says so.
HistoryCheck prepare_history_at_start(const std::string& path, Dialogs& dialogs,
                                      const HistoryFileLayer& layer = {});

// The text a name is stored as: a double quote cannot be stored in this format and is
// replaced by an apostrophe, a control character (a line break would cut the record) by a
// blank. The sign-in refuses both, so for a name it accepted this is the name itself.
std::string storable_history_text(const std::string& text);

// Appends one record with today's date from the clock, names stored as
// storable_history_text gives them. Numbers outside 16 bits are stored at the nearest limit.
// Under the file's exclusive lock (waited for up to layer.lock_timeout): a last line cut off
// by an earlier crash is closed so that it stays damaged and the new record starts a line of
// its own; the line is written in one piece and flushed to disk. A failed write is cut away
// again, only when the file still ends with exactly the bytes this call wrote. A record whose
// line would exceed kHistoryMaxLineBytes is refused, as is a file that is not a regular file.
// A flush that fails takes the line out again under the lock, as a failed write does; when it
// cannot, the result says the line stayed (line_kept).
HistoryResult append_history_record(const std::string& path, Clock& clock, const std::string& name,
                                    int level, int subject, int score,
                                    const HistoryFileLayer& layer = {});

// Calls `visit` for every well-formed, whole record in file order; damaged lines (wrong field
// count, text where a number belongs, a number outside 16 bits, an overlong line, a last line
// without its line end) are skipped. The file is streamed: memory does not grow with its
// size. Returns false when the file cannot be opened, is not a regular file or is UTF-16
// text; nothing is visited then.
bool read_history_records(const std::string& path,
                          const std::function<void(const HistoryRecord&)>& visit);

// Names in order of first appearance, compared exactly (letter case counts).
std::vector<std::string> collect_known_players(const std::string& path);

// Level and subject of the last record of `name` whose level and subject the game can open
// (playable_level_and_subject); nothing when the name has no such record.
std::optional<std::pair<int, int>> find_last_level_and_subject(const std::string& path,
                                                               const std::string& name);

// True for a level (the IQ test, or a level a board registered) and subject (0..3) the game
// can open: a record that names anything else (written by hand or damaged) would leave the
// player with no screen to go to.
inline bool playable_level_and_subject(int level, int subject) {
    return (level == kIqTestLevel || game_levels().plays(level)) && subject >= 0 && subject <= 3;
}

// Scores of every record of `name` at `level` and `subject`, in file order.
std::vector<int> scores_at(const std::string& path, const std::string& name, int level,
                           int subject);

// The line a record is written as, without its CR LF.
std::string format_history_line(const HistoryRecord& record);
// Parses one line (without its line end); nothing for a damaged line.
std::optional<HistoryRecord> parse_history_line(const std::string& line);

}  // namespace gm
