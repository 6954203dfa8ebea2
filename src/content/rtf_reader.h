#pragma once
// A small reader for the rich-text documents the game shows (the help pages). It knows
// groups, paragraphs and line breaks, tabs, bold, italic and underline with their off
// forms, font sizes, font and colour tables, skipped destinations, \'hh in Windows-1252
// and \uN with \ucN. Malformed input never throws: what could be read is returned.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gm::rtf {

struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int half_points = 24;   // \fs: font size in half points (24 = 12 pt)
    std::string font_name;  // empty: the view's own font
    bool has_color = false;
    std::uint32_t color = 0;  // 0xRRGGBB when has_color

    bool operator==(const CharFormat&) const = default;
};

// A piece of text in one format. Paragraph ends are '\n'; tabs are '\t'. UTF-8.
struct Run {
    std::string text;
    CharFormat format;
};

struct Document {
    std::vector<Run> runs;
    // All text without formatting.
    std::string plain_text() const;
};

Document parse(std::string_view data);

// Windows-1252 byte to UTF-8.
std::string cp1252_to_utf8(unsigned char byte);
void append_utf8(std::string& out, std::uint32_t code_point);

}  // namespace gm::rtf
