#include "players/name_rules.h"

#include <algorithm>
#include <numeric>

namespace gm {

namespace {

// Length of a blank at the front or back of `s`, or 0.
std::size_t leading_blank(std::string_view s) {
    if (s.starts_with(' ')) return 1;
    if (s.starts_with("\xC2\xA0")) return 2;      // no-break space
    if (s.starts_with("\xE3\x80\x80")) return 3;  // ideographic space
    return 0;
}
std::size_t trailing_blank(std::string_view s) {
    if (s.ends_with(' ')) return 1;
    if (s.ends_with("\xC2\xA0")) return 2;
    if (s.ends_with("\xE3\x80\x80")) return 3;
    return 0;
}

// The bytes of a character at the front of `s` that cannot be seen but changes how the text
// around it is shown, or 0: the marks and embeddings, overrides and isolates that turn the
// direction of text (U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069), and characters
// of no width (U+200B..U+200D, U+2060..U+2064, U+FEFF).
std::size_t hidden_character(std::string_view s) {
    if (s.size() >= 2 && s[0] == '\xD8' && s[1] == '\x9C') return 2;
    if (s.size() < 3) return 0;
    const auto b1 = static_cast<unsigned char>(s[1]), b2 = static_cast<unsigned char>(s[2]);
    if (s[0] == '\xE2' && b1 == 0x80 && ((b2 >= 0x8B && b2 <= 0x8F) || (b2 >= 0xAA && b2 <= 0xAE)))
        return 3;
    if (s[0] == '\xE2' && b1 == 0x81 && b2 >= 0xA0 && b2 <= 0xA9 && b2 != 0xA5) return 3;
    if (s[0] == '\xEF' && b1 == 0xBB && b2 == 0xBF) return 3;
    return 0;
}

}  // namespace

std::string trim_name(std::string_view name) {
    while (const std::size_t n = leading_blank(name)) name.remove_prefix(n);
    while (const std::size_t n = trailing_blank(name)) name.remove_suffix(n);
    return std::string(name);
}

std::size_t name_length(std::string_view name) {
    return static_cast<std::size_t>(std::count_if(name.begin(), name.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

NameProblem check_new_name(std::string_view trimmed) {
    if (trimmed.empty()) return NameProblem::empty;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const auto c = static_cast<unsigned char>(trimmed[i]);
        if (c < 0x20 || c == 0x7F) return NameProblem::control_character;
        // U+0080..U+009F, and the line and paragraph separators U+2028, U+2029.
        if (c == 0xC2 && i + 1 < trimmed.size() &&
            static_cast<unsigned char>(trimmed[i + 1]) <= 0x9F)
            return NameProblem::control_character;
        if (trimmed.substr(i, 3) == "\xE2\x80\xA8" || trimmed.substr(i, 3) == "\xE2\x80\xA9")
            return NameProblem::control_character;
    }
    for (std::size_t i = 0; i < trimmed.size(); ++i)
        if (hidden_character(trimmed.substr(i)) != 0) return NameProblem::hidden_character;
    if (trimmed.find('"') != std::string_view::npos) return NameProblem::double_quote;
    if (name_length(trimmed) > kMaxNameLength) return NameProblem::too_long;
    return NameProblem::none;
}

std::string lower_name(const std::string& name) {
    std::string out = name;
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + ('a' - 'A'));
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00C0..U+00DE (but U+00D7, the multiplication sign) lie 0x20 below their lower case.
            auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

std::vector<std::uint32_t> player_list_order(const std::vector<std::string>& names) {
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string& name : names) keys.push_back(lower_name(name));
    std::vector<std::uint32_t> order(names.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int by_key = keys[a].compare(keys[b]);
        return by_key != 0 ? by_key < 0 : names[a] < names[b];
    });
    return order;
}

namespace {
NameOrder reader_order = nullptr;
}  // namespace

void set_reader_name_order(NameOrder order) {
    reader_order = order;
}

std::vector<std::uint32_t> reader_name_order(const std::vector<std::string>& names) {
    return reader_order ? reader_order(names) : player_list_order(names);
}

std::vector<std::string> sorted_player_list(std::vector<std::string> names) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const std::uint32_t i : player_list_order(names)) out.push_back(std::move(names[i]));
    return out;
}

}  // namespace gm
