#include "players/history_memory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/file_io.h"

namespace gm {

namespace {
// A short record line: a short name, the date and small numbers.
constexpr std::size_t kShortRecordBytes = 24;
}  // namespace

HistoryMemory::HistoryMemory(std::string path, HistoryFileLayer layer)
    : path_(std::move(path)), layer_(std::move(layer)) {
    catch_up();
}

void HistoryMemory::forget() {
    names_.clear();
    last_.clear();
    record_players_.clear();
    records_.clear();
    read_to_ = {};
    readable_ = false;
}

// Inlined into the reading loop: it runs once a record.
[[gnu::always_inline]] inline void HistoryMemory::take(std::string_view name, int level,
                                                       int subject, int score) {
    const std::uint32_t position = names_.find_or_add(name);
    if (position == last_.size()) last_.emplace_back();
    // The readers keep 16-bit fields only, so these always fit.
    const auto level16 = static_cast<std::int16_t>(level);
    const auto subject16 = static_cast<std::int16_t>(subject);
    record_players_.push_back(position);
    records_.push_back({level16, subject16, static_cast<std::int16_t>(score)});
    if (playable_level_and_subject(level, subject)) last_[position] = {level16, subject16, true};
}

void HistoryMemory::catch_up() {
    struct stat st {};
    const bool known_file = readable_ && ::stat(path_.c_str(), &st) == 0 && st.st_dev == device_ &&
                            st.st_ino == inode_ && st.st_size >= read_to_.offset;
    if (known_file && st.st_size == read_to_.offset) return;  // nothing new
    if (!known_file) forget();

    const FileDescriptor file(open_retrying(path_.c_str(), O_RDONLY | O_NONBLOCK));
    const int fd = file.get();
    if (fd < 0) {
        forget();
        return;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        forget();
        return;
    }
    if (readable_ && (st.st_dev != device_ || st.st_ino != inode_)) forget();
    device_ = st.st_dev;
    inode_ = st.st_ino;

    // Room for the records the new bytes can hold, at the length of a short record line, so
    // that a big history is not copied again and again as it is read. Pages never written
    // cost no memory.
    // Growth stays geometric, so that many small looks never copy the records each time.
    const auto fresh = static_cast<std::size_t>(st.st_size - std::min(st.st_size, read_to_.offset));
    const std::size_t wanted = records_.size() + fresh / kShortRecordBytes;
    if (wanted > records_.capacity()) {
        const std::size_t room = std::max(wanted, 2 * records_.capacity());
        records_.reserve(room);
        record_players_.reserve(room);
    }
    auto on_record = [this](const history_scan::Fields& f) {
        take(f.name, f.level, f.subject, f.score);
    };
    history_scan::Status status;
    if (layer_.pread) {
        status = history_scan::read_records(fd, read_to_, layer_.pread, on_record);
    } else {
        status = history_scan::read_records(
            fd, read_to_,
            [](int d, void* data, std::size_t size, off_t offset) {
                return ::pread(d, data, size, offset);
            },
            on_record);
    }
    if (status != history_scan::Status::ok) {
        forget();
        return;
    }
    readable_ = true;
}

std::optional<std::pair<int, int>> HistoryMemory::last_level_and_subject(
    const std::string& name) const {
    const std::uint32_t position = names_.find(name);
    if (position == history_scan::NameTable::kNone) return std::nullopt;
    const Last& last = last_[position];
    if (!last.known) return std::nullopt;
    return std::make_pair(int{last.level}, int{last.subject});
}

std::vector<int> HistoryMemory::scores_at(const std::string& name, int level, int subject) const {
    std::vector<int> scores;
    const std::uint32_t position = names_.find(name);
    if (position == history_scan::NameTable::kNone) return scores;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (record_players_[i] != position) continue;
        const Entry& e = records_[i];
        if (e.level == level && e.subject == subject) scores.push_back(e.score);
    }
    return scores;
}

void HistoryMemory::appended(const HistoryRecord& record, const HistoryResult& result) {
    // Taken only when it follows straight on the last whole line read; anything else (another
    // copy's lines before it, a cut line it had to close) is left to the next look.
    if (!result.ok || !readable_ || read_to_.in_overlong || result.start != read_to_.offset) return;
    // As the readers would read it back: the name as stored, the numbers kept within 16 bits.
    const HistoryRecord stored{
        storable_history_text(record.name), record.date, std::clamp(record.level, -32768, 32767),
        std::clamp(record.subject, -32768, 32767), std::clamp(record.score, -32768, 32767)};
    const std::string line = format_history_line(stored);
    history_scan::Fields f;
    if (history_scan::parse_fields(line, f)) take(f.name, f.level, f.subject, f.score);
    read_to_.offset = result.end;
    read_to_.after_cr = false;
}

}  // namespace gm
