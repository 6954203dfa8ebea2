#include "class_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/bulk_array.h"
#include "core/file_io.h"
#include "core/numbers.h"
#include "players/history_scan.h"
#include "scores/score_summary.h"

namespace gm::report {

int level_column(int level) {
    if (level == -1) return 0;
    if (level >= 1 && level <= 7) return level;
    return -1;
}

int column_level(int column) {
    return column == 0 ? -1 : column;
}

namespace {

bool two_digits(std::string_view s, std::size_t at, int& out) {
    if (at + 2 > s.size()) return false;
    const char a = s[at], b = s[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    out = (a - '0') * 10 + (b - '0');
    return true;
}

bool four_digits(std::string_view s, std::size_t at, int& out) {
    int hi = 0, lo = 0;
    if (!two_digits(s, at, hi) || !two_digits(s, at + 2, lo)) return false;
    out = hi * 100 + lo;
    return true;
}

bool is_leap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::optional<DayKey> make_day(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return std::nullopt;
    const int last = kDays[month - 1] + (month == 2 && is_leap(year) ? 1 : 0);
    if (day > last) return std::nullopt;
    return year * 10000 + month * 100 + day;
}

std::optional<DayKey> month_first_day(std::string_view text) {
    int month = 0, day = 0, year = 0;
    if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
    if (!two_digits(text, 0, month) || !two_digits(text, 3, day) || !four_digits(text, 6, year))
        return std::nullopt;
    return make_day(year, month, day);
}

}  // namespace

std::optional<DayKey> history_day(std::string_view text) {
    return month_first_day(text);
}

std::optional<DayKey> option_day(std::string_view text) {
    int year = 0, month = 0, day = 0;
    if (text.size() == 10 && text[4] == '-' && text[7] == '-' && four_digits(text, 0, year) &&
        two_digits(text, 5, month) && two_digits(text, 8, day))
        return make_day(year, month, day);
    return month_first_day(text);
}

std::string day_text(DayKey day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", day / 10000, day / 100 % 100, day % 100);
    return buf;
}

void LevelStats::add(int score) {
    best = games == 0 ? score : std::max(best, score);
    ++games;
    total += score;
}

int LevelStats::average() const {
    if (games == 0) return 0;
    return round_half_even(static_cast<double>(total) / static_cast<double>(games));
}

void RecentScores::add(int score) {
    ring_[static_cast<std::size_t>(next_)] = static_cast<std::int16_t>(score);
    next_ = (next_ + 1) % kSize;
    if (count_ < kSize) ++count_;
}

std::vector<int> RecentScores::in_order() const {
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(count_));
    const int first = count_ < kSize ? 0 : next_;
    for (int i = 0; i < count_; ++i)
        out.push_back(ring_[static_cast<std::size_t>((first + i) % kSize)]);
    return out;
}

void TrendSeries::add(int score) {
    ++games_;
    if (used_ > 0 && buckets_[static_cast<std::size_t>(used_ - 1)].count < width_) {
        Bucket& last = buckets_[static_cast<std::size_t>(used_ - 1)];
        last.total += score;
        ++last.count;
        return;
    }
    if (used_ == kPoints) {
        // Full: merge neighbours in pairs; each point now stands for twice as many games.
        for (int i = 0; i < kPoints / 2; ++i) {
            const Bucket& a = buckets_[static_cast<std::size_t>(2 * i)];
            const Bucket& b = buckets_[static_cast<std::size_t>(2 * i + 1)];
            buckets_[static_cast<std::size_t>(i)] = {a.total + b.total, a.count + b.count};
        }
        used_ = kPoints / 2;
        width_ *= 2;
    }
    buckets_[static_cast<std::size_t>(used_++)] = {score, 1};
}

std::vector<double> TrendSeries::points() const {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(used_));
    for (int i = 0; i < used_; ++i) {
        const Bucket& b = buckets_[static_cast<std::size_t>(i)];
        out.push_back(static_cast<double>(b.total) / static_cast<double>(b.count));
    }
    return out;
}

bool name_before(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb) return ca < cb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

namespace {

struct PlayerState {
    PlayerReport report;
    std::array<std::array<RecentScores, kSubjects>, kLevelColumns> recent{};
    int last_game_column = -1;  // of the latest game at levels 1 to 7
    int last_game_subject = 0;
    int last_iq_subject = -1;  // of the latest IQ test
};

// The average the score summary ranks: of the last ten games at that level and subject.
int recent_average(const RecentScores& recent) {
    return summarize_scores(recent.in_order()).recent_average;
}

}  // namespace

struct ClassReportBuilder::Impl {
    // A record counted in the report: its player's position and its numbers.
    struct Entry {
        std::uint32_t player;
        std::int8_t column;
        std::int8_t subject;
        std::int16_t score;
    };
    DateRange range;
    NameOrder order = nullptr;
    history_scan::NameTable names;
    BulkArray<Entry> entries;
    std::vector<DayKey> last_played;  // by player position
    ClassReport report;

    void start_afresh() {
        names.clear();
        entries.clear();
        last_played.clear();
        report = ClassReport{};
        report.range = range;
    }
};

ClassReportBuilder::ClassReportBuilder(DateRange range, NameOrder order) : impl_(new Impl) {
    impl_->range = range;
    impl_->order = order;
    impl_->report.range = range;
}

ClassReportBuilder::~ClassReportBuilder() {
    delete impl_;
}

void ClassReportBuilder::add(const HistoryRecord& record) {
    add(record.name, record.date, record.level, record.subject, record.score);
}

void ClassReportBuilder::add(std::string_view name, std::string_view date, int level, int subject,
                             int score) {
    const int column = level_column(level);
    const std::optional<DayKey> day = history_day(date);
    ClassReport& cls = impl_->report;
    if (column < 0 || subject < 0 || subject >= kSubjects || !day) {
        ++cls.damaged;
        return;
    }
    if (!impl_->range.holds(*day)) {
        ++cls.outside_range;
        return;
    }
    ++cls.games;
    cls.class_levels[static_cast<std::size_t>(column)].add(score);
    if (!cls.first_day || *day < *cls.first_day) cls.first_day = day;
    if (!cls.last_day || *day > *cls.last_day) cls.last_day = day;
    const std::uint32_t player = impl_->names.find_or_add(name);
    impl_->entries.push_back({player, static_cast<std::int8_t>(column),
                              static_cast<std::int8_t>(subject), static_cast<std::int16_t>(score)});
    if (player >= impl_->last_played.size()) impl_->last_played.resize(player + 1, 0);
    impl_->last_played[player] = std::max(impl_->last_played[player], *day);
}

void ClassReportBuilder::add_damaged_line() {
    ++impl_->report.damaged;
}

const ClassReport& ClassReportBuilder::totals() const {
    return impl_->report;
}

std::size_t ClassReportBuilder::player_count() const {
    return impl_->names.size();
}

ClassReport ClassReportBuilder::finish(const std::function<void(const PlayerReport&)>& each) {
    const std::vector<std::string>& names = impl_->names.names();
    const BulkArray<Impl::Entry>& entries = impl_->entries;
    const std::size_t players = names.size();
    // The records grouped by player, each player's in file order: where each player's run
    // starts, then the records' positions.
    std::vector<std::uint32_t> first(players + 1, 0);
    for (std::size_t i = 0; i < entries.size(); ++i) ++first[entries[i].player + 1];
    for (std::size_t p = 0; p < players; ++p) first[p + 1] += first[p];
    std::vector<std::uint32_t> grouped(entries.size());
    {
        std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
        for (std::size_t i = 0; i < entries.size(); ++i)
            grouped[next[entries[i].player]++] = static_cast<std::uint32_t>(i);
    }
    std::vector<std::uint32_t> order;
    if (impl_->order) {
        order = impl_->order(names);
    } else {
        order.resize(players);
        for (std::size_t p = 0; p < players; ++p) order[p] = static_cast<std::uint32_t>(p);
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return name_before(names[a], names[b]);
        });
    }

    PlayerState state;
    for (const std::uint32_t p : order) {
        state = PlayerState{};
        PlayerReport& r = state.report;
        r.name = names[p];
        r.last_played = p < impl_->last_played.size() ? impl_->last_played[p] : 0;
        for (std::uint32_t k = first[p]; k < first[p + 1]; ++k) {
            const Impl::Entry& e = entries[grouped[k]];
            const auto column = static_cast<std::size_t>(e.column);
            ++r.games;
            r.levels[column].add(e.score);
            state.recent[column][static_cast<std::size_t>(e.subject)].add(e.score);
            if (column == 0) {
                state.last_iq_subject = e.subject;
                r.iq_trend.add(e.score);
            } else {
                state.last_game_column = static_cast<int>(column);
                state.last_game_subject = e.subject;
                r.game_trend.add(e.score);
            }
        }
        if (state.last_game_column > 0) {
            r.game_rank_average =
                recent_average(state.recent[static_cast<std::size_t>(state.last_game_column)]
                                           [static_cast<std::size_t>(state.last_game_subject)]);
            r.game_rank = rank_of(game_scale(), r.game_rank_average);
        }
        if (state.last_iq_subject >= 0) {
            r.iq_rank_average =
                recent_average(state.recent[0][static_cast<std::size_t>(state.last_iq_subject)]);
            r.iq_rank = rank_of(iq_scale(), r.iq_rank_average);
        }
        each(r);
    }
    ClassReport out = std::move(impl_->report);
    impl_->start_afresh();
    return out;
}

ClassReport ClassReportBuilder::finish() {
    std::vector<PlayerReport> players;
    players.reserve(player_count());
    ClassReport out = finish([&](const PlayerReport& p) { players.push_back(p); });
    out.players = std::move(players);
    return out;
}

namespace {

bool is_blank(std::string_view line) {
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r') return false;
    return true;
}

ssize_t plain_pread(int fd, void* data, std::size_t size, off_t offset) {
    return ::pread(fd, data, size, offset);
}

}  // namespace

ReadResult read_history_into(const std::string& path, ClassReportBuilder& builder) {
    // Opened as the game opens it: a named pipe must not hold the reading up.
    const FileDescriptor file(open_retrying(path.c_str(), O_RDONLY | O_NONBLOCK));
    const int fd = file.get();
    if (fd < 0) return {false, "cannot read " + path + ": " + std::strerror(errno)};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {false, "cannot read " + path + ": " + std::strerror(errno)};
    if (S_ISDIR(st.st_mode)) return {false, "cannot read " + path + ": " + std::strerror(EISDIR)};
    if (!S_ISREG(st.st_mode)) return {false, "cannot read " + path + ": it is not a regular file"};

    history_scan::Position pos;
    history_scan::Fields f;
    const history_scan::Status status = history_scan::read_blocks(
        fd, pos, plain_pread,
        [&](const char* p, const char* end) {
            const char* const eol = history_scan::parse_written_line(p, end, f);
            if (eol) builder.add(f.name, f.date, f.level, f.subject, f.score);
            return eol;
        },
        [&](std::string_view line) {
            if (history_scan::parse_fields(line, f))
                builder.add(f.name, f.date, f.level, f.subject, f.score);
            else if (!is_blank(line))
                builder.add_damaged_line();
        },
        history_scan::kToEnd, [&] { builder.add_damaged_line(); });
    if (status == history_scan::Status::utf16)
        return {false, "cannot read " + path + ": it is UTF-16 text, not the history's UTF-8"};
    if (status != history_scan::Status::ok)
        return {false, "cannot read " + path + ": " + std::strerror(errno)};
    // A last line without its line end is a write that was cut off: damaged, never a game.
    if (::fstat(fd, &st) == 0 && (pos.in_overlong || st.st_size > pos.offset))
        builder.add_damaged_line();
    return {true, {}};
}

}  // namespace gm::report
