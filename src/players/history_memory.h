#pragma once
// What one scan of the score history learnt, kept for one run: the known players in order of
// first appearance, and per player the level, subject and score of each record. The sign-in
// and the score summary ask this instead of reading the whole file again.
//
// The file stays the only saved state; this is never written anywhere. It follows the file:
// before each question it looks at the file's size and reads only what was appended since
// it last read (by another copy of the game sharing the file), so it answers exactly as a
// full scan would. This run's own appends are taken without reading them back. A file that
// shrank or was replaced by another one is read again from its start.
//
// Memory is ten bytes per record and the names. A long file is read by two threads, each
// reading one half. Not thread-safe: one thread at a time.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bulk_array.h"
#include "players/history.h"
#include "players/history_scan.h"

namespace gm {

class HistoryMemory {
public:
    // Reads the whole file at `path` through `layer` (its pread only).
    explicit HistoryMemory(std::string path, HistoryFileLayer layer = {});

    const std::string& path() const { return path_; }
    // False when the file could not be read at the last look (missing, not a file, UTF-16);
    // it then answers as an empty history.
    bool readable() const { return readable_; }

    // Reads what was appended since the last look; reads nothing when the file has not grown.
    void catch_up();

    // As collect_known_players, find_last_level_and_subject and scores_at over the file as it
    // was at the last look.
    const std::vector<std::string>& known_players() const { return learnt_.names.names(); }
    std::optional<std::pair<int, int>> last_level_and_subject(const std::string& name) const;
    std::vector<int> scores_at(const std::string& name, int level, int subject) const;

    // This run appended `record` as the bytes from result.start to result.end. When it
    // follows straight on what was read, it is taken as it is; otherwise the next look reads
    // it with whatever else came before it.
    void appended(const HistoryRecord& record, const HistoryResult& result);

private:
    struct Entry {
        std::int16_t level;
        std::int16_t subject;
        std::int16_t score;
    };
    struct Last {
        std::int16_t level = 0;
        std::int16_t subject = 0;
        bool known = false;
    };
    // Records in file order, as their player's position and their numbers.
    struct Run {
        BulkArray<std::uint32_t> players;
        BulkArray<Entry> entries;
    };
    // What a reading of some part of the file learnt.
    struct Learnt {
        history_scan::NameTable names;
        std::vector<Last> last;  // by position in names
        // Every record in file order: the runs of the parts joined so far, then the run that
        // new records go to. A few runs, not one allocation per player.
        std::vector<Run> earlier;
        Run current;

        // The position of the player `name`, known from now on.
        std::uint32_t player(std::string_view name);
        void take(std::string_view name, int level, int subject, int score);
        // Room for the records `bytes` more of the file can hold.
        void reserve_for(std::size_t bytes);
        // Adds what a reading of the part of the file just after this one learnt, taking its
        // records over as they are.
        void join(Learnt&& later);
        void clear();
    };

    void forget();
    // Reads from read_to_ to the end of the open file `fd`, of `size` bytes when looked at.
    history_scan::Status read(int fd, off_t size);
    template <typename Pread>
    history_scan::Status read_part(int fd, history_scan::Position& pos, Learnt& into,
                                   Pread&& pread, off_t stop);

    std::string path_;
    HistoryFileLayer layer_;
    Learnt learnt_;
    history_scan::Position read_to_;
    bool readable_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace gm
