#include "players/history_scan.h"

#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <memory>

namespace gm::history_scan {

namespace {

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool parse_int16(std::string_view field, int& out) {
    field = trim_blanks(field);
    if (field.empty()) return false;
    // Digits with an optional leading minus; from_chars refuses a plus sign and blanks.
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc() || ptr != end) return false;
    if (value < -32768 || value > 32767) return false;
    out = value;
    return true;
}

}  // namespace

int split_fields(std::string_view line, std::string_view* fields, int max_fields, bool* quoted) {
    int count = 0;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::string_view field;
        bool was_quoted = false;
        if (i < n && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return -1;  // an unclosed quote
            field = line.substr(i + 1, close - i - 1);
            was_quoted = true;
            i = close + 1;
            while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i < n && line[i] != ',') return -1;  // text after the closing quote
        } else {
            const std::size_t comma = line.find(',', i);
            const std::size_t stop = comma == std::string_view::npos ? n : comma;
            field = line.substr(i, stop - i);
            i = stop;
        }
        if (count < max_fields) {
            fields[count] = field;
            quoted[count] = was_quoted;
        }
        ++count;
        if (i >= n) break;
        ++i;  // past the comma
    }
    return count;
}

namespace {

// The 16-bit number at p: an optional minus and one to five digits, followed by `stop`, or
// by anything when `stop` is NUL. False for anything else, which the general parse judges.
[[gnu::always_inline]] inline bool plain_int16(const char*& p, const char* end, char stop,
                                               int& out) {
    bool negative = false;
    if (p < end && *p == '-') {
        negative = true;
        ++p;
    }
    const char* const first = p;
    int value = 0;
    while (p < end && *p >= '0' && *p <= '9' && p - first < 5) value = value * 10 + (*p++ - '0');
    if (p == first) return false;
    // The score is the last field: what follows it is judged by the caller.
    if (stop != '\0' && (p == end || *p != stop)) return false;
    if (negative) value = -value;
    if (value < -32768 || value > 32767) return false;
    out = value;
    return true;
}

// plain_int16 up to a comma, quicker for the commonest fields, a level or subject of one
// digit with or without a minus; the same result for any field.
[[gnu::always_inline]] inline bool small_int16(const char*& p, const char* end, int& out) {
    if (end - p >= 3) {
        const bool negative = p[0] == '-';
        const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(p[negative]) - '0');
        if (d < 10 && p[negative + 1] == ',') {
            out = negative ? -static_cast<int>(d) : static_cast<int>(d);
            p += negative + 1;
            return true;
        }
    }
    return plain_int16(p, end, ',', out);
}

// plain_int16 for the score, the last field, quicker for a score of one to three digits
// without a minus, as nearly every score is; the same result for any field.
[[gnu::always_inline]] inline bool score_int16(const char*& p, const char* end, int& out) {
    if (end - p >= 4) {
        auto digit = [](char c) {
            return static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
        };
        const unsigned d0 = digit(p[0]), d1 = digit(p[1]), d2 = digit(p[2]), d3 = digit(p[3]);
        if (d0 < 10 && d1 >= 10) {
            out = static_cast<int>(d0);
            p += 1;
            return true;
        }
        if (d0 < 10 && d2 >= 10) {
            out = static_cast<int>(d0 * 10 + d1);
            p += 2;
            return true;
        }
        if (d0 < 10 && d1 < 10 && d3 >= 10) {
            out = static_cast<int>(d0 * 100 + d1 * 10 + d2);
            p += 3;
            return true;
        }
    }
    return plain_int16(p, end, '\0', out);
}

// True when [a, b) holds no CR or LF.
bool no_line_end(const char* a, const char* b) {
    const auto n = static_cast<std::size_t>(b - a);
    return !std::memchr(a, '\r', n) && !std::memchr(a, '\n', n);
}

// A record as the writer writes it, "name","date",level,subject,score, starting at p and read
// no further than end: the fields, and the byte after the score's last digit; null when the
// bytes are not that shape or a CR or LF comes before the score. Whatever follows the score
// is the caller's to judge.
const char* written_fields(const char* p, const char* const end, Fields& out) {
    if (p == end || *p != '"') return nullptr;
    const char* name_end = nullptr;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    // A name of up to fifteen bytes ends within one load of sixteen.
    int name_stops = 0;
    if (end - p > 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        const int quotes = _mm_movemask_epi8(_mm_cmpeq_epi8(block, quote));
        const int line_ends =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        name_stops = quotes | line_ends;
        if (name_stops != 0) {
            const int first = __builtin_ctz(static_cast<unsigned>(name_stops));
            if (((quotes >> first) & 1) == 0) return nullptr;
            name_end = p + 1 + first;
        }
    }
    if (name_stops == 0)
#endif
    {
        name_end = static_cast<const char*>(
            std::memchr(p + 1, '"', static_cast<std::size_t>(end - p - 1)));
        if (name_end && !no_line_end(p + 1, name_end)) return nullptr;
    }
    if (!name_end || end - name_end < 3 || name_end[1] != ',' || name_end[2] != '"') return nullptr;
    const char* date = name_end + 3;
    // The writer's dates are ten characters long; any other is looked for.
    const char* date_end = nullptr;
#if defined(__SSE2__)
    if (end - date >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(date));
        const int quotes = _mm_movemask_epi8(_mm_cmpeq_epi8(block, quote));
        const int line_ends =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if ((quotes & 0x7FF) == 0x400 && (line_ends & 0x3FF) == 0) date_end = date + 10;
    }
#endif
    if (!date_end) {
        date_end =
            static_cast<const char*>(std::memchr(date, '"', static_cast<std::size_t>(end - date)));
        if (date_end && !no_line_end(date, date_end)) return nullptr;
    }
    if (!date_end || end - date_end < 2 || date_end[1] != ',') return nullptr;
    const char* q = date_end + 2;
    int level = 0, subject = 0, score = 0;
    if (!small_int16(q, end, level)) return nullptr;
    ++q;
    if (!small_int16(q, end, subject)) return nullptr;
    ++q;
    if (!score_int16(q, end, score)) return nullptr;
    out.name = std::string_view(p + 1, static_cast<std::size_t>(name_end - p - 1));
    out.date = std::string_view(date, static_cast<std::size_t>(date_end - date));
    out.level = level;
    out.subject = subject;
    out.score = score;
    return q;
}

// The line exactly as the writer writes it. True only when the line has that shape, and then
// the fields are those the general parse would give.
bool parse_written_shape(std::string_view line, Fields& out) {
    const char* const end = line.data() + line.size();
    return written_fields(line.data(), end, out) == end;
}

}  // namespace

bool parse_fields(std::string_view line, Fields& out) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (parse_written_shape(line, out)) return true;
    std::string_view f[5];
    bool quoted[5] = {};
    if (split_fields(line, f, 5, quoted) != 5) return false;
    if (quoted[2] || quoted[3] || quoted[4]) return false;
    int level = 0, subject = 0, score = 0;
    if (!parse_int16(f[2], level) || !parse_int16(f[3], subject) || !parse_int16(f[4], score))
        return false;
    out.name = quoted[0] ? f[0] : trim_blanks(f[0]);
    out.date = quoted[1] ? f[1] : trim_blanks(f[1]);
    out.level = level;
    out.subject = subject;
    out.score = score;
    return true;
}

const char* parse_written_line(const char* p, const char* end, Fields& out) {
    const char* const q = written_fields(p, end, out);
    if (!q || q == end || (*q != '\r' && *q != '\n')) return nullptr;
    if (static_cast<std::size_t>(q - p) > kHistoryMaxLineBytes) return nullptr;
    return q;
}

bool looks_like_utf16(std::string_view head) {
    if (head.size() < 2) return false;
    const auto b0 = static_cast<unsigned char>(head[0]), b1 = static_cast<unsigned char>(head[1]);
    if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) return true;
    // Without a byte-order mark: the first character is plain ASCII with a zero byte beside it.
    return (b0 == 0) != (b1 == 0) && (b0 | b1) < 0x80;
}

namespace {
struct ThreadBlock {
    std::unique_ptr<char[]> data{new char[Buffer::kSize + Buffer::kPadding]()};
    bool in_use = false;
};
thread_local ThreadBlock thread_block;
}  // namespace

Buffer::Buffer() {
    if (!thread_block.in_use) {
        thread_block.in_use = true;
        holds_thread_block_ = true;
        data_ = thread_block.data.get();
    } else {
        own_.reset(new char[kSize + kPadding]());
        data_ = own_.get();
    }
}

Buffer::~Buffer() {
    if (holds_thread_block_) thread_block.in_use = false;
}

namespace {

[[gnu::always_inline]] inline std::uint64_t load64(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

[[gnu::always_inline]] inline std::uint64_t load32(const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// The first `n` (at most eight) bytes at p as a little-endian word, zero above them, read
// without touching a byte past p + n: overlapping loads, whose shared bytes agree.
[[gnu::always_inline]] inline std::uint64_t word_of(const char* p, std::size_t n) {
    if (n >= 8) return load64(p);
    if (n >= 4) return load32(p) | (load32(p + n - 4) << (8 * (n - 4)));
    if (n == 0) return 0;
    const auto byte = [p](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    };
    return byte(0) | byte(n / 2) | byte(n - 1);
}

}  // namespace

[[gnu::always_inline]] inline NameTable::Key NameTable::key_of(std::string_view name) {
    const char* p = name.data();
    const std::size_t n = name.size();
    Key key;
    key.size = static_cast<std::uint32_t>(n);
    if (n > 8 && n <= 16) {
        // The common name of nine to sixteen bytes: its last word shifted down over the
        // bytes it shares with the first.
        key.head = load64(p);
        key.tail = load64(p + n - 8) >> (8 * (16 - n));
        return key;
    }
    key.head = word_of(p, n);
    if (n > 8) key.tail = load64(p + 8);
    return key;
}

namespace {

[[gnu::always_inline]] inline std::uint64_t rotl(std::uint64_t x, int b) {
    return (x << b) | (x >> (64 - b));
}

// SipHash-1-3 state: one round per word, three to finish.
struct Sip {
    std::uint64_t v0, v1, v2, v3;
    Sip(std::uint64_t k0, std::uint64_t k1)
        : v0(k0 ^ 0x736F6D6570736575ull),
          v1(k1 ^ 0x646F72616E646F6Dull),
          v2(k0 ^ 0x6C7967656E657261ull),
          v3(k1 ^ 0x7465646279746573ull) {}
    [[gnu::always_inline]] void round() {
        v0 += v1;
        v1 = rotl(v1, 13);
        v1 ^= v0;
        v0 = rotl(v0, 32);
        v2 += v3;
        v3 = rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotl(v1, 17);
        v1 ^= v2;
        v2 = rotl(v2, 32);
    }
    [[gnu::always_inline]] void take(std::uint64_t m) {
        v3 ^= m;
        round();
        v0 ^= m;
    }
    [[gnu::always_inline]] std::uint64_t finish() {
        v2 ^= 0xFF;
        round();
        round();
        round();
        return v0 ^ v1 ^ v2 ^ v3;
    }
};

// The run's key, drawn once from the kernel: names written into a shared history cannot be
// chosen to land in one slot, since nobody knows where any name lands in this run.
struct HashKey {
    std::uint64_t k0 = 0, k1 = 0;
    HashKey() {
        std::uint64_t words[2] = {};
        std::size_t have = 0;
        while (have < sizeof words) {
            const ssize_t got =
                ::getrandom(reinterpret_cast<char*>(words) + have, sizeof words - have, 0);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            have += static_cast<std::size_t>(got);
        }
        if (have < sizeof words) {
            // No random bytes to be had: the next best thing no file can know beforehand.
            words[0] ^= static_cast<std::uint64_t>(
                std::chrono::steady_clock::now().time_since_epoch().count());
            words[1] ^= reinterpret_cast<std::uintptr_t>(&have) ^
                        (static_cast<std::uint64_t>(::getpid()) << 32);
        }
        k0 = words[0];
        k1 = words[1];
    }
};

const HashKey& hash_key() {
    static const HashKey key;
    return key;
}

}  // namespace

[[gnu::always_inline]] inline std::uint32_t NameTable::hash_of(const Key& key,
                                                               std::string_view name) {
    // The key's words as they stand (they hold the first sixteen bytes and the length), then
    // the bytes past the sixteenth eight at a time, through a hash keyed for this run.
    const HashKey& k = hash_key();
    Sip sip(k.k0, k.k1);
    sip.take(key.head);
    sip.take(key.tail);
    for (std::size_t i = 16; i < name.size(); i += 8)
        sip.take(word_of(name.data() + i, std::min<std::size_t>(name.size() - i, 8)));
    sip.take(key.size);
    const std::uint64_t h = sip.finish();
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

[[gnu::always_inline]] inline bool NameTable::holds(const Slot& slot, const Key& key,
                                                    std::string_view name) const {
    if (slot.head != key.head || slot.tail != key.tail || slot.size != key.size) return false;
    return key.size <= 16 || std::string_view(names_[slot.position]).substr(16) == name.substr(16);
}

std::uint32_t NameTable::find(std::string_view name) const {
    if (slots_.empty()) return kNone;
    const Key key = key_of(name);
    const std::uint32_t hash = hash_of(key, name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.position == kNone) return kNone;
        if (holds(slot, key, name)) return slot.position;
    }
}

std::uint32_t NameTable::find_or_add(std::string_view name) {
    // A quarter full at most: a lookup nearly always ends at its first slot.
    if (names_.size() >= room_) [[unlikely]]
        grow();
    const Key key = key_of(name);
    const std::uint32_t hash = hash_of(key, name);
    const std::size_t mask = mask_;
    Slot* const slots = slots_.data();
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        if (slot.position == kNone) {
            slot = {key.head, key.tail, key.size, static_cast<std::uint32_t>(names_.size())};
            names_.emplace_back(name);
            return slot.position;
        }
        if (holds(slot, key, name)) return slot.position;
    }
}

void NameTable::grow() {
    std::vector<Slot> bigger(slots_.empty() ? 64 : slots_.size() * 2);
    const std::size_t mask = bigger.size() - 1;
    for (const Slot& slot : slots_) {
        if (slot.position == kNone) continue;
        const std::string& name = names_[slot.position];
        std::size_t i = hash_of(key_of(name), name) & mask;
        while (bigger[i].position != kNone) i = (i + 1) & mask;
        bigger[i] = slot;
    }
    slots_ = std::move(bigger);
    mask_ = slots_.size() - 1;
    room_ = slots_.size() / 4;
}

std::size_t NameTable::longest_run() const {
    std::size_t longest = 0, run = 0;
    // Twice round, so that a run that wraps past the end is counted whole.
    for (std::size_t i = 0; i < 2 * slots_.size(); ++i) {
        run = slots_[i & mask_].position == kNone ? 0 : run + 1;
        longest = std::max(longest, std::min(run, slots_.size()));
    }
    return longest;
}

void NameTable::clear() {
    names_.clear();
    slots_.clear();
    mask_ = 0;
    room_ = 0;
}

}  // namespace gm::history_scan
