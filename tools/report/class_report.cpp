#include "class_report.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>

#include "core/numbers.h"
#include "players/history_lines.h"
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
    DateRange range;
    std::unordered_map<std::string, PlayerState> players;
    ClassReport report;
};

ClassReportBuilder::ClassReportBuilder(DateRange range) : impl_(new Impl) {
    impl_->range = range;
    impl_->report.range = range;
}

ClassReportBuilder::~ClassReportBuilder() {
    delete impl_;
}

void ClassReportBuilder::add(const HistoryRecord& record) {
    const int column = level_column(record.level);
    const std::optional<DayKey> day = history_day(record.date);
    if (column < 0 || record.subject < 0 || record.subject >= kSubjects || !day) {
        ++impl_->report.damaged;
        return;
    }
    if (!impl_->range.holds(*day)) {
        ++impl_->report.outside_range;
        return;
    }
    ClassReport& cls = impl_->report;
    ++cls.games;
    cls.class_levels[static_cast<std::size_t>(column)].add(record.score);
    if (!cls.first_day || *day < *cls.first_day) cls.first_day = day;
    if (!cls.last_day || *day > *cls.last_day) cls.last_day = day;

    PlayerState& p = impl_->players[record.name];
    ++p.report.games;
    p.report.levels[static_cast<std::size_t>(column)].add(record.score);
    p.recent[static_cast<std::size_t>(column)][static_cast<std::size_t>(record.subject)].add(
        record.score);
    if (column == 0) {
        p.last_iq_subject = record.subject;
        p.report.iq_trend.add(record.score);
    } else {
        p.last_game_column = column;
        p.last_game_subject = record.subject;
        p.report.game_trend.add(record.score);
    }
}

void ClassReportBuilder::add_damaged_line() {
    ++impl_->report.damaged;
}

ClassReport ClassReportBuilder::finish() {
    ClassReport out = std::move(impl_->report);
    out.players.reserve(impl_->players.size());
    for (auto& [name, state] : impl_->players) {
        PlayerReport r = std::move(state.report);
        r.name = name;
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
        out.players.push_back(std::move(r));
    }
    impl_->players.clear();
    std::sort(
        out.players.begin(), out.players.end(),
        [](const PlayerReport& a, const PlayerReport& b) { return name_before(a.name, b.name); });
    impl_->report = ClassReport{};
    impl_->report.range = impl_->range;
    return out;
}

namespace {

bool is_blank(std::string_view line) {
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r') return false;
    return true;
}

}  // namespace

ReadResult read_history_into(const std::string& path, ClassReportBuilder& builder) {
    std::string line;  // reused: parsing wants a string, and lines are short
    const HistoryLinesResult r =
        for_each_history_line(path, [&](std::string_view view, bool overlong) {
            if (overlong) {
                builder.add_damaged_line();
                return;
            }
            if (is_blank(view)) return;
            line.assign(view);
            if (const auto record = parse_history_line(line))
                builder.add(*record);
            else
                builder.add_damaged_line();
        });
    if (!r.ok) return {false, "cannot read " + path + ": " + std::strerror(r.error)};
    return {true, {}};
}

}  // namespace gm::report
