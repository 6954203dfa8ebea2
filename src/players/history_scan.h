#pragma once
// The one reader of the score history's bytes, shared by every reader of records. It reads
// large blocks into one buffer per thread, finds line ends sixteen bytes at a time (memchr
// where the processor has no vector instructions to count on) and hands each whole
// line to its caller as a view into that buffer, so a caller that looks at a line and passes
// it over allocates nothing. A reading can stop at the end of the file and go on later from
// where it stopped: what another copy of the game appends in between is then read, and
// nothing before it again.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_io.h"
#include "players/history.h"

namespace gm::history_scan {

// A record's fields as views into the line they were parsed from.
struct Fields {
    std::string_view name;
    std::string_view date;
    int level = 0;
    int subject = 0;
    int score = 0;
};

// Parses one line (without its line end) by the readers' rules; false for a damaged line.
bool parse_fields(std::string_view line, Fields& out);

// Splits a line into its fields: a field is either a double-quoted text (which may hold
// commas; blanks around the quotes are allowed) or a bare run of characters up to the next
// comma. Returns the number of fields found, or -1 when the line is not well formed.
// At most `max_fields` are stored; a line with more fields reports more than max_fields.
int split_fields(std::string_view line, std::string_view* fields, int max_fields, bool* quoted);

// A quoted name runs to the next quote, so a line that starts with a quote but not with this
// name between quotes is another player's, and needs no parse. False means "maybe this
// player's": the full parse decides.
inline bool other_players_line(std::string_view line, std::string_view name) {
    if (line.empty() || line[0] != '"') return false;
    return !(line.size() > name.size() + 1 && line[name.size() + 1] == '"' &&
             std::memcmp(line.data() + 1, name.data(), name.size()) == 0);
}

// The quick road for a line exactly as the writer writes it, starting at p, with its line end
// before `end`: fills `out` as parse_fields would and returns the CR or LF that ends the line.
// Null for any other line (damaged, hand-written, longer than a record, or not ended before
// `end`), which is then found and parsed the general way.
const char* parse_written_line(const char* p, const char* end, Fields& out);

// Where a reading stopped: the offset of the first byte not yet taken as part of a whole
// line, whether the last line taken ended with CR (an LF right after it belongs to it), and
// whether the bytes from the offset on continue a line too long to be a record.
struct Position {
    off_t offset = 0;
    bool after_cr = false;
    bool in_overlong = false;
};

enum class Status { ok, unreadable, utf16 };

// Distinct names in order of first appearance, looked up by a view into a line without
// making a string of it first. Open addressing over a power-of-two table: a lookup is one
// hash of the name's words and, nearly always, one comparison of two words in the slot. The
// hash (SipHash-1-3) is keyed with random bytes drawn once a run, so that names written into
// a shared history cannot be chosen to fall into one slot and make every reading quadratic.
class NameTable {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // The position of `name`, or kNone.
    std::uint32_t find(std::string_view name) const;
    // The position of `name`, added at the end when it is new.
    std::uint32_t find_or_add(std::string_view name);

    const std::vector<std::string>& names() const { return names_; }
    std::size_t size() const { return names_.size(); }
    void clear();

    // The longest run of occupied slots: how far the slowest lookup walks. For tests and
    // benchmarks.
    std::size_t longest_run() const;

private:
    // A name's first sixteen bytes, zero-padded, and its length: for the short names of
    // nearly every player, the key alone tells whether a slot holds the name, with no look
    // at the stored string.
    struct Key {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::uint32_t size = 0;
    };
    // Twenty-four bytes, so that the table of a few thousand players stays in the cache.
    struct Slot {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::uint32_t size = 0;
        std::uint32_t position = kNone;
    };
    static Key key_of(std::string_view name);
    static std::uint32_t hash_of(const Key& key, std::string_view name);
    bool holds(const Slot& slot, const Key& key, std::string_view name) const;
    void grow();

    std::vector<std::string> names_;
    std::vector<Slot> slots_;  // empty, or a power of two at least four times names_.size()
    std::size_t mask_ = 0;     // slots_.size() - 1
    std::size_t room_ = 0;     // names the slots take before they grow: a quarter of them
};

// True when the first bytes of a file look like UTF-16 text.
bool looks_like_utf16(std::string_view head);

// The block a reading reads into: the thread's own, allocated once and reused by every scan;
// a reading started while another one on the same thread holds it (from inside a line's
// callback) gets a block of its own.
class Buffer {
public:
    static constexpr std::size_t kSize = 256 * 1024;
    // Bytes after kSize that a search may load (and ignore) past the end of what was read.
    static constexpr std::size_t kPadding = 64;

    Buffer();
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    char* data() const { return data_; }

private:
    std::unique_ptr<char[]> own_;
    char* data_ = nullptr;
    bool holds_thread_block_ = false;
};

// The first CR or LF in [p, end), or end. May load up to 15 bytes past end, which the
// buffer's padding allows.
inline const char* find_line_end(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; p < end; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int hits =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr)));
        if (hits != 0) {
            const char* at = p + __builtin_ctz(static_cast<unsigned>(hits));
            return at < end ? at : end;
        }
    }
    return end;
#else
    const auto rest = static_cast<std::size_t>(end - p);
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', rest));
    const char* limit = lf ? lf : end;
    const char* cr =
        static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(limit - p)));
    return cr ? cr : limit;
#endif
}

// Reading to the end of the file, wherever that is when the reading gets there.
inline constexpr off_t kToEnd = -1;

// Does nothing: for a reading that has no use for overlong lines.
struct IgnoreOverlong {
    void operator()() const {}
};

// The reading behind read_lines and read_records. quick_line(p, end) may take the line at p
// itself: it returns the line's CR or LF, before end, or null to leave the line to on_line.
// Nothing at or after `stop` is read, unless stop is kToEnd. on_overlong() is called once for
// each whole line longer than kHistoryMaxLineBytes, in its place among the others.
template <typename Pread, typename QuickLine, typename OnLine, typename OnOverlong = IgnoreOverlong>
Status read_blocks(int fd, Position& pos, Pread&& pread, QuickLine&& quick_line, OnLine&& on_line,
                   off_t stop = kToEnd, OnOverlong&& on_overlong = OnOverlong{}) {
    const Buffer buffer;
    char* const buf = buffer.data();
    std::size_t kept = 0;        // bytes of an unfinished line moved to the front of the buffer
    off_t file_at = pos.offset;  // file offset of the byte after the buffer's contents
    while (true) {
        std::size_t want = Buffer::kSize - kept;
        if (stop != kToEnd) {
            if (file_at >= stop) break;
            want = std::min(want, static_cast<std::size_t>(stop - file_at));
        }
        ssize_t got;
        do {
            got = pread(fd, buf + kept, want, file_at);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) break;
        const bool at_start = file_at == 0;
        file_at += got;
        const char* p = buf;
        const char* const end = buf + kept + static_cast<std::size_t>(got);
        if (at_start) {
            const std::string_view head(p, static_cast<std::size_t>(end - p));
            if (looks_like_utf16(head)) return Status::utf16;
            if (head.substr(0, 3) == "\xEF\xBB\xBF") p += 3;
        }
        while (p < end) {
            if (pos.after_cr) {
                pos.after_cr = false;
                if (*p == '\n') {
                    ++p;
                    continue;
                }
            }
            const char* eol = pos.in_overlong ? nullptr : quick_line(p, end);
            if (!eol) {
                eol = find_line_end(p, end);
                if (eol == end) break;  // the line goes on past what was read
                const auto length = static_cast<std::size_t>(eol - p);
                if (!pos.in_overlong && length <= kHistoryMaxLineBytes)
                    on_line(std::string_view(p, length));
                else
                    on_overlong();
                pos.in_overlong = false;
            }
            if (*eol == '\r') {
                if (eol + 1 < end && eol[1] == '\n') {
                    p = eol + 2;
                } else {
                    p = eol + 1;
                    pos.after_cr = p == end;
                }
            } else {
                p = eol + 1;
            }
        }
        // What is left is the start of a line whose end was not read yet.
        const auto tail = static_cast<std::size_t>(end - p);
        if (pos.in_overlong || tail > kHistoryMaxLineBytes) {
            pos.in_overlong = true;
            kept = 0;
        } else {
            std::memmove(buf, p, tail);
            kept = tail;
        }
        pos.offset = file_at - static_cast<off_t>(kept);
    }
    return Status::ok;
}

// Reads `fd` from `pos` to its end and calls on_line(std::string_view) for every whole line
// of at most kHistoryMaxLineBytes bytes, without its line end; LF, CR LF and a lone CR end a
// line; a UTF-8 byte-order mark at offset 0 is skipped. A last line without its line end is
// left unread: `pos` then points at its start, so a later call reads it once it is whole.
// `pread` is called as ::pread. A read error ends the reading where it stands.
template <typename Pread, typename OnLine>
Status read_lines(int fd, Position& pos, Pread&& pread, OnLine&& on_line) {
    return read_blocks(
        fd, pos, std::forward<Pread>(pread), [](const char*, const char*) { return nullptr; },
        std::forward<OnLine>(on_line));
}

// Reads as read_lines does and calls on_record(const Fields&) for every line that parses as a
// record, in file order; the fields' views last until on_record returns. Lines as the writer
// writes them are found and parsed in one pass. With a `stop`, the reading ends there: `pos`
// then says whether it ended at a line's start.
template <typename Pread, typename OnRecord>
Status read_records(int fd, Position& pos, Pread&& pread, OnRecord&& on_record,
                    off_t stop = kToEnd) {
    Fields f;
    return read_blocks(
        fd, pos, std::forward<Pread>(pread),
        [&](const char* p, const char* end) {
            const char* const eol = parse_written_line(p, end, f);
            if (eol) on_record(std::as_const(f));
            return eol;
        },
        [&](std::string_view line) {
            if (parse_fields(line, f)) on_record(std::as_const(f));
        },
        stop);
}

inline ssize_t plain_pread(int fd, void* data, std::size_t size, off_t offset) {
    return ::pread(fd, data, size, offset);
}

// Opens the file at `path` as the history's readers do (open_history_file: its link rules,
// never waiting on a named pipe) and calls on_line(std::string_view) for each whole line, as
// read_lines does. False when the file cannot be opened, is not a regular file or is UTF-16
// text.
template <typename OnLine>
bool scan_file(const std::string& path, OnLine&& on_line) {
    FileDescriptor fd(open_history_file(path, O_RDONLY));
    if (fd.get() < 0) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    Position pos;
    return read_lines(fd.get(), pos, plain_pread, std::forward<OnLine>(on_line)) == Status::ok;
}

}  // namespace gm::history_scan
