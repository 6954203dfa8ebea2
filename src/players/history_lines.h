#pragma once
// The score history line by line, for readers that want to look at a line before paying for
// its parse (a search for one player) or that count what they skip (a report's damaged
// lines). The file is read in chunks of a fixed size: memory does not grow with the file.

#include <functional>
#include <string>
#include <string_view>

namespace gm {

struct HistoryLinesResult {
    bool ok = true;
    int error = 0;  // errno of the failure when not ok
};

// Calls `on_line` for every line in file order, without its LF (a CR before it is kept). A
// line longer than any record could be (4,096 bytes) is never held: it is passed once as an
// empty view with `overlong` set. A last line without its line end is passed like any other.
// Fails when the file cannot be opened, is a folder, or a read fails part way.
HistoryLinesResult for_each_history_line(
    const std::string& path,
    const std::function<void(std::string_view line, bool overlong)>& on_line);

}  // namespace gm
