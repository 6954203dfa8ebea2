#pragma once
// The record of presidents met, gavelmoor-presidents.txt beside the score history
// (presidents_path): one line for each president a player met in a finished game or IQ test,
//   "name","mm-dd-yyyy",president,right,wrong,"meeting" CR LF
// for example
//   "Ann Lee","12-15-2026",16,3,1,"level 4"
// says that Ann Lee, on 15 December 2026, met president record 16 in a game of level 4 and
// was right about him three times and wrong once. The meeting is "level N" for a game of
// level N, "practice N" for a practice game played on level N's board, or "IQ test". Right
// and wrong are counts from 0 to 32767, never both 0; the president is a record number of
// the content (1 to 50). Texts are quoted as in the score history and stored the same way
// (storable_history_text), bare integers carry no sign.
//
// The file shares the score history's folder, link rules, locking, durability, byte-order
// mark, line ends and longest line (history.h): every game's lines are appended in one
// locked write and flushed, or not at all. Readers skip damaged lines (a field missing or
// added, a number out of range, a date that is no date, a cut last line) and foreign ones (a
// meeting this game does not know); a score history line, with its five fields, is never
// read as one of these, nor one of these as a score history line.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/president_tally.h"
#include "players/history.h"

namespace gm {

class Clock;

enum class MeetingKind {
    game,      // a game of a level
    practice,  // a practice game, on a level's board
    iq_test,
};

struct Meeting {
    MeetingKind kind = MeetingKind::game;
    int level = 1;  // the game level (1..LevelTable::kMaxLevel); kIqTestLevel for the IQ test

    bool operator==(const Meeting&) const = default;
};

// The meeting's text in the file: "level 4", "practice 4", "IQ test".
std::string meeting_text(const Meeting& meeting);
// The meeting a text names; nothing for a text this game does not write.
std::optional<Meeting> parse_meeting(std::string_view text);

// The meeting a finished game or IQ test at `game_level` was.
inline Meeting meeting_for_level(int game_level) {
    return game_level == kIqTestLevel ? Meeting{MeetingKind::iq_test, kIqTestLevel}
                                      : Meeting{MeetingKind::game, game_level};
}

struct MeetingRecord {
    std::string name;
    std::string date;  // mm-dd-yyyy
    int president = 0;
    int right = 0;
    int wrong = 0;
    Meeting meeting;

    bool operator==(const MeetingRecord&) const = default;
};

// A line's fields as views into the line they were parsed from.
struct MeetingFields {
    std::string_view name;
    std::string_view date;
    int date_key = 0;  // yyyymmdd: later dates are larger
    int president = 0;
    int right = 0;
    int wrong = 0;
    Meeting meeting;
};

// yyyymmdd for a date written mm-dd-yyyy (month 1..12, day 1..31); 0 for anything else.
int date_key(std::string_view date);

// The line a record is written as, without its CR LF.
std::string format_president_line(const MeetingRecord& record);
// Parses one line (without its line end); false for a damaged or foreign line.
bool parse_president_fields(std::string_view line, MeetingFields& out);
std::optional<MeetingRecord> parse_president_line(std::string_view line);

// Appends one line for every president in `tally` (ascending record numbers), with today's
// date from the clock, in one locked, flushed write (append_locked). An empty tally writes
// nothing and leaves the file as it is. The file is created only when `may_create`: the
// game's end allows it beside a score history that exists, so that a folder that came loose
// is never replaced by a new file here. A name too long for a line is refused.
HistoryResult append_president_records(const std::string& path, Clock& clock,
                                       const std::string& name, const Meeting& meeting,
                                       const PresidentTally& tally, bool may_create,
                                       const HistoryFileLayer& layer = {});

// Calls `visit` for every well-formed, whole line in file order, streaming the file as the
// score history's readers do. False when the file cannot be opened (a missing file among
// them), is not a regular file (never waited on) or is UTF-16 text; nothing is visited then.
bool read_president_records(const std::string& path,
                            const std::function<void(const MeetingFields&)>& visit);
// The same for one player's lines only (the name compared exactly); other players' lines
// are passed over without a full parse.
bool read_president_records_of(const std::string& path, const std::string& name,
                               const std::function<void(const MeetingFields&)>& visit);

}  // namespace gm
