#pragma once
// A class's progress, gathered from one pass over a score history: per player the games
// played, best and average per level, the current rank on both scales and a short trend;
// per level the class's average. The history is read by the game's own reader, so the report
// counts exactly the records the game counts. While reading, each record counted is kept as
// eight bytes and each player as a name; the players' figures are then worked out one
// player at a time and handed on, so memory stays within the size of the history.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/history.h"
#include "scores/ranks.h"

namespace gm::report {

// Columns of the report: the IQ test first, then levels 1 to 7.
inline constexpr int kLevelColumns = 8;
// The column of a recorded level (-1 or 1..7); -1 for anything else.
int level_column(int level);
// The level a column stands for.
int column_level(int column);
inline constexpr int kSubjects = 4;

// A calendar day as yyyymmdd, so that days compare as numbers.
using DayKey = int;

// A day as the history writes it: mm-dd-yyyy.
std::optional<DayKey> history_day(std::string_view text);
// A day given on the command line: yyyy-mm-dd, or mm-dd-yyyy as in the history.
std::optional<DayKey> option_day(std::string_view text);
// yyyy-mm-dd.
std::string day_text(DayKey day);

struct DateRange {
    std::optional<DayKey> since;  // first day included
    std::optional<DayKey> until;  // last day included
    bool holds(DayKey day) const { return (!since || day >= *since) && (!until || day <= *until); }
};

// Games at one level: count, total and best.
struct LevelStats {
    std::int64_t games = 0;
    std::int64_t total = 0;
    int best = 0;
    void add(int score);
    // Rounded half to even, as the game rounds its averages; 0 without games.
    int average() const;
};

// The last ten scores at one level and subject, oldest first: what the score summary
// averages to rank a player.
class RecentScores {
public:
    static constexpr int kSize = 10;
    void add(int score);
    std::vector<int> in_order() const;
    int count() const { return count_; }

private:
    std::array<std::int16_t, kSize> ring_{};
    int next_ = 0;
    int count_ = 0;
};

// A player's scores in the order played, squeezed into at most kPoints points: while there is
// room every game is a point of its own; when the points run out, neighbours are merged in
// pairs and each point from then on stands for twice as many games. Each point is the mean of
// its games, so the line keeps its shape however long the history grows.
class TrendSeries {
public:
    static constexpr int kPoints = 40;
    void add(int score);
    std::vector<double> points() const;
    std::int64_t games() const { return games_; }
    std::int64_t games_per_point() const { return width_; }

private:
    struct Bucket {
        std::int64_t total = 0;
        std::int64_t count = 0;
    };
    std::array<Bucket, kPoints> buckets_{};
    int used_ = 0;
    std::int64_t width_ = 1;
    std::int64_t games_ = 0;
};

struct PlayerReport {
    std::string name;
    std::int64_t games = 0;
    std::array<LevelStats, kLevelColumns> levels{};
    // The rank the score summary gave the average after the player's latest game at levels
    // 1 to 7 (game scale) and after his latest IQ test (IQ scale); nothing without such games.
    std::optional<Rank> game_rank;
    std::optional<Rank> iq_rank;
    int game_rank_average = 0;
    int iq_rank_average = 0;
    TrendSeries game_trend;  // levels 1 to 7
    TrendSeries iq_trend;
    DayKey last_played = 0;  // the latest day of the player's counted games
};

struct ClassReport {
    std::vector<PlayerReport> players;  // by name, in the builder's order
    std::array<LevelStats, kLevelColumns> class_levels{};
    std::int64_t games = 0;          // records counted in the report
    std::int64_t damaged = 0;        // lines skipped as damaged
    std::int64_t outside_range = 0;  // whole records left out by the date range
    DateRange range;
    std::optional<DayKey> first_day;  // of the records counted
    std::optional<DayKey> last_day;
};

// Puts the players' names in the report's order: positions into `names`.
using NameOrder = std::vector<std::uint32_t> (*)(const std::vector<std::string>& names);

// Collects the records one at a time.
class ClassReportBuilder {
public:
    // `order` sorts the players by name; without one, name_before's order. The tool gives the
    // reader's collation.
    explicit ClassReportBuilder(DateRange range = {}, NameOrder order = nullptr);
    ~ClassReportBuilder();
    ClassReportBuilder(const ClassReportBuilder&) = delete;
    ClassReportBuilder& operator=(const ClassReportBuilder&) = delete;

    // A record whose level, subject or date the game could not have written counts as damaged.
    void add(const HistoryRecord& record);
    void add(std::string_view name, std::string_view date, int level, int subject, int score);
    void add_damaged_line();

    // The class's figures so far; its players are not listed.
    const ClassReport& totals() const;
    std::size_t player_count() const;
    // Hands every player's figures to `each` in the report's order, one player at a time, and
    // returns the class's figures; the builder starts afresh.
    ClassReport finish(const std::function<void(const PlayerReport&)>& each);
    // As above, with the players listed in the result.
    ClassReport finish();

private:
    struct Impl;
    Impl* impl_;
};

// True when `a` comes before `b` in the report: letter case ignored, then byte order.
bool name_before(const std::string& a, const std::string& b);

struct ReadResult {
    bool ok = false;
    std::string error;  // one line: why the file could not be read
};

// Reads the file at `path` into `builder` as the game reads it: every whole line once, in
// file order (LF, CR LF or a lone CR end a line). Blank lines are passed over; lines that
// are not a record, and a last line cut off without its line end, are counted as damaged.
// Anything but a regular file (a folder, a named pipe) and UTF-16 text are refused.
ReadResult read_history_into(const std::string& path, ClassReportBuilder& builder);

}  // namespace gm::report
