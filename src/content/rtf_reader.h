#pragma once
// A small reader for the rich-text documents the game shows (the help pages, which a teacher
// may replace with a file saved from a word processor). It knows groups, paragraphs and line
// breaks, tabs, table cells and rows, bold, italic and underline with their off forms, font
// sizes, font and colour tables, hidden text, skipped destinations, footnotes, the shown
// result of an embedded object, \'hh and raw 8-bit text in the code page the document or
// its font names (\ansicpg, \fcharset, \cpg), \uN with \ucN and surrogate pairs, and the
// bullets of Symbol and Wingdings fonts.
//
// Malformed input never throws: what could be read is returned. Time and memory grow in
// proportion to the input: formats are stored once each and referred to by number, font
// names and the font and colour tables are bounded, and a document larger than
// kMaxDocumentBytes is refused whole.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gm::rtf {

// Far beyond any help page, even one saved with pictures (whose hex data is most of such a
// file); a larger file is refused rather than read.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{16} << 20;

struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool has_color = false;
    int half_points = 24;     // \fs: font size in half points (24 = 12 pt)
    int font = -1;            // index into Document::fonts; -1: the view's own font
    std::uint32_t color = 0;  // 0xRRGGBB when has_color

    bool operator==(const CharFormat&) const = default;
};

// Where a stretch of text in one format begins; it lasts until the next span's start.
struct FormatSpan {
    std::uint32_t start = 0;   // byte offset into Document::text
    std::uint32_t format = 0;  // index into Document::formats
};

// A piece of text in one format, copied out for callers that want them one by one.
struct Run {
    std::string text;
    CharFormat format;
};

struct Document {
    // All shown text, UTF-8. Paragraph and row ends are '\n'; tabs and cell ends are '\t'.
    std::string text;
    std::vector<FormatSpan> spans;    // in text order; empty when text is empty
    std::vector<CharFormat> formats;  // each distinct format once
    std::vector<std::string> fonts;   // names of the fonts the formats use
    // Why the document was not read (too large); empty when it was.
    std::string error;

    const std::string& plain_text() const { return text; }
    // The name of a format's font; empty for the view's own font.
    std::string_view font_name(const CharFormat& format) const;
    // End (exclusive) of span i in text.
    std::size_t span_end(std::size_t i) const;
    // The text cut into runs; for tests and small documents.
    std::vector<Run> runs() const;
};

Document parse(std::string_view data);

// Windows-1252 byte to UTF-8.
std::string cp1252_to_utf8(unsigned char byte);
void append_utf8(std::string& out, std::uint32_t code_point);

}  // namespace gm::rtf
