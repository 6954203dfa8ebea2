// Fuzz target: the rich-text reader on any bytes. Besides the sanitizers it checks what the
// view relies on: spans in order and inside the text, formats and fonts that exist, valid
// UTF-8, and output in proportion to the input.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/rtf_reader.h"

namespace {

bool valid_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80         ? 1
                              : (c >> 5) == 6  ? 2
                              : (c >> 4) == 14 ? 3
                              : (c >> 3) == 30 ? 4
                                               : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const gm::rtf::Document d = gm::rtf::parse(in);
    if (d.text.size() > 4 * size + 16) __builtin_trap();
    if (d.text.empty() != d.spans.empty()) __builtin_trap();
    for (std::size_t i = 0; i < d.spans.size(); ++i) {
        const gm::rtf::FormatSpan& s = d.spans[i];
        if (i == 0 && s.start != 0) __builtin_trap();
        if (s.start >= d.span_end(i) || d.span_end(i) > d.text.size()) __builtin_trap();
        if (s.format >= d.formats.size()) __builtin_trap();
        const int font = d.formats[s.format].font;
        if (font < -1 || font >= static_cast<int>(d.fonts.size())) __builtin_trap();
    }
    if (!valid_utf8(d.text)) __builtin_trap();
    for (const auto& f : d.fonts)
        if (!valid_utf8(f)) __builtin_trap();
    return 0;
}
