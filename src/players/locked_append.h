#pragma once
// The append that every saved file of the game shares: the score history and the record of
// presidents met are both written through it, so both have the same link rules, locking,
// durability and repair of a line cut off by a crash (see history.h for each rule).

#include <string>
#include <string_view>

#include "players/history.h"

namespace gm {

// What differs from one file to the other.
struct LockedAppend {
    // How the player's messages name the file: "the score history file" gives "Could not
    // open the score history file gavelmoor.txt in <folder>: <why>."
    const char* file = "";
    // What stays after a flush that failed and could not be taken back, after "<why>; ".
    const char* kept = "";
    // False: a file that is missing is not created, and the append fails.
    bool may_create = true;
};

// Appends `lines` (whole lines, each ended by CR LF) to the file at `path` in one write,
// under the file's exclusive lock (waited for up to layer.lock_timeout), and flushes them to
// disk. A last line cut off by an earlier crash is closed first so that it stays damaged. A
// write or flush that fails takes this call's bytes out again when the file still ends with
// them; when a failed flush cannot, the result says so (line_kept). A file that is not a
// regular file, or is UTF-16 text, is refused.
HistoryResult append_locked(const std::string& path, std::string_view lines,
                            const LockedAppend& append, const HistoryFileLayer& layer = {});

}  // namespace gm
