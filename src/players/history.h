#pragma once
// The score history file gavelmoor.txt: one line per finished game or IQ test,
//   "name","mm-dd-yyyy",level,subject,score CR LF
// with quoted texts, bare integers and a leading minus only. It is the only thing the game
// must never lose: appends are written whole and flushed before they return, and report
// failure; readers skip damaged lines and go on.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gm {

class Clock;

inline constexpr const char* kHistoryFileName = "gavelmoor.txt";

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
};

// Path of the history file in a folder.
std::string history_path(const std::string& folder);

// Creates the file empty when it is missing; an existing file is left untouched.
HistoryResult ensure_history_file(const std::string& path);

// Appends one record with today's date from the clock. A double quote in the name cannot be
// stored in this format and is never written (it is replaced by an apostrophe; a CR or LF by a
// blank). Numbers outside 16 bits are stored at the nearest limit. A file whose last line was
// cut off gets a line end first, so the new record starts a line of its own. The line is
// written in one piece and flushed to disk before this returns; a failed write is cut away
// again and reported.
HistoryResult append_history_record(const std::string& path, Clock& clock, const std::string& name,
                                    int level, int subject, int score);

// Calls `visit` for every well-formed record in file order; damaged lines (wrong field count,
// text where a number belongs, a number outside 16 bits, an overlong line) are skipped. The
// file is streamed: memory does not grow with its size. Returns false when the file cannot be
// opened.
bool read_history_records(const std::string& path,
                          const std::function<void(const HistoryRecord&)>& visit);

// Names in order of first appearance, compared exactly (letter case counts).
std::vector<std::string> collect_known_players(const std::string& path);

// Level and subject of the last record of `name` whose level (-1 or 1..7) and subject (0..3)
// the game can open; nothing when the name has no such record.
std::optional<std::pair<int, int>> find_last_level_and_subject(const std::string& path,
                                                               const std::string& name);

// Scores of every record of `name` at `level` and `subject`, in file order.
std::vector<int> scores_at(const std::string& path, const std::string& name, int level,
                           int subject);

// The line a record is written as, without its CR LF.
std::string format_history_line(const HistoryRecord& record);
// Parses one line (without its line end); nothing for a damaged line.
std::optional<HistoryRecord> parse_history_line(const std::string& line);

}  // namespace gm
