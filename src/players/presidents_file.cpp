#include "players/presidents_file.h"

#include <charconv>
#include <string>

#include "core/levels.h"
#include "core/services.h"
#include "players/history_scan.h"
#include "players/locked_append.h"

namespace gm {

namespace {

constexpr std::string_view kLevelWord = "level ";
constexpr std::string_view kPracticeWord = "practice ";
constexpr std::string_view kIqTestText = "IQ test";

// Digits only, from `least` to `most`; no sign, no blanks.
bool parse_count(std::string_view field, int least, int most, int& out) {
    if (field.empty() || field.size() > 5) return false;
    int value = 0;
    const char* const end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc() || ptr != end || value < least || value > most) return false;
    out = value;
    return true;
}

int clamp_count(int v) {
    return v < 0 ? 0 : (v > 32767 ? 32767 : v);
}

}  // namespace

std::string meeting_text(const Meeting& meeting) {
    switch (meeting.kind) {
        case MeetingKind::iq_test:
            return std::string(kIqTestText);
        case MeetingKind::practice:
            return std::string(kPracticeWord) + std::to_string(meeting.level);
        case MeetingKind::game:
            break;
    }
    return std::string(kLevelWord) + std::to_string(meeting.level);
}

std::optional<Meeting> parse_meeting(std::string_view text) {
    if (text == kIqTestText) return Meeting{MeetingKind::iq_test, kIqTestLevel};
    MeetingKind kind;
    if (text.starts_with(kLevelWord)) {
        kind = MeetingKind::game;
        text.remove_prefix(kLevelWord.size());
    } else if (text.starts_with(kPracticeWord)) {
        kind = MeetingKind::practice;
        text.remove_prefix(kPracticeWord.size());
    } else {
        return std::nullopt;
    }
    int level = 0;
    if (!parse_count(text, 1, LevelTable::kMaxLevel, level)) return std::nullopt;
    return Meeting{kind, level};
}

int date_key(std::string_view date) {
    if (date.size() != 10 || date[2] != '-' || date[5] != '-') return 0;
    int month = 0, day = 0, year = 0;
    if (!parse_count(date.substr(0, 2), 1, 12, month) ||
        !parse_count(date.substr(3, 2), 1, 31, day) ||
        !parse_count(date.substr(6, 4), 0, 9999, year))
        return 0;
    return year * 10000 + month * 100 + day;
}

std::string format_president_line(const MeetingRecord& record) {
    std::string line;
    line.reserve(record.name.size() + 48);
    line += '"';
    line += storable_history_text(record.name);
    line += "\",\"";
    line += storable_history_text(record.date);
    line += "\",";
    line += std::to_string(record.president);
    line += ',';
    line += std::to_string(clamp_count(record.right));
    line += ',';
    line += std::to_string(clamp_count(record.wrong));
    line += ",\"";
    line += meeting_text(record.meeting);
    line += '"';
    return line;
}

bool parse_president_fields(std::string_view line, MeetingFields& out) {
    // Six fields: a score history line, with five, is never taken for one of these.
    std::string_view f[6];
    bool quoted[6] = {};
    if (history_scan::split_fields(line, f, 6, quoted) != 6) return false;
    if (!quoted[0] || !quoted[1] || quoted[2] || quoted[3] || quoted[4] || !quoted[5]) return false;
    const int date = date_key(f[1]);
    if (date == 0) return false;
    int president = 0, right = 0, wrong = 0;
    if (!parse_count(f[2], 1, kPresidentSlots - 1, president) ||
        !parse_count(f[3], 0, 32767, right) || !parse_count(f[4], 0, 32767, wrong))
        return false;
    // A line says the president was met: at least one answer about him.
    if (right == 0 && wrong == 0) return false;
    const std::optional<Meeting> meeting = parse_meeting(f[5]);
    if (!meeting) return false;
    out.name = f[0];
    out.date = f[1];
    out.date_key = date;
    out.president = president;
    out.right = right;
    out.wrong = wrong;
    out.meeting = *meeting;
    return true;
}

std::optional<MeetingRecord> parse_president_line(std::string_view line) {
    MeetingFields f;
    if (!parse_president_fields(line, f)) return std::nullopt;
    return MeetingRecord{
        std::string(f.name), std::string(f.date), f.president, f.right, f.wrong, f.meeting};
}

HistoryResult append_president_records(const std::string& path, Clock& clock,
                                       const std::string& name, const Meeting& meeting,
                                       const PresidentTally& tally, bool may_create,
                                       const HistoryFileLayer& layer) {
    const std::vector<int> met = tally.met();
    if (met.empty()) return {};
    MeetingRecord record{name, clock.today(), 0, 0, 0, meeting};
    std::string lines;
    for (const int p : met) {
        record.president = p;
        record.right = tally.rights(p);
        record.wrong = tally.wrongs(p);
        const std::string line = format_president_line(record);
        if (line.size() > kHistoryMaxLineBytes)
            return {false,
                    "Could not write to the presidents file: the player's name is too long "
                    "to be stored."};
        lines += line;
        lines += "\r\n";
    }
    return append_locked(path, lines,
                         {"the presidents file",
                          "the game's lines are in the file but may "
                          "not last",
                          may_create},
                         layer);
}

bool read_president_records(const std::string& path,
                            const std::function<void(const MeetingFields&)>& visit) {
    MeetingFields fields;
    return history_scan::scan_file(path, [&](std::string_view line) {
        if (parse_president_fields(line, fields)) visit(fields);
    });
}

bool read_president_records_of(const std::string& path, const std::string& name,
                               const std::function<void(const MeetingFields&)>& visit) {
    MeetingFields fields;
    return history_scan::scan_file(path, [&](std::string_view line) {
        if (history_scan::other_players_line(line, name)) return;
        if (parse_president_fields(line, fields) && fields.name == name) visit(fields);
    });
}

}  // namespace gm
