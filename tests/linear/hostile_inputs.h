#pragma once
// Generated documents of the shapes that once made the readers slow or greedy, at any size.
// Shared by the growth tests and the reader benchmark.

#include <cstddef>
#include <string>

namespace gm::hostile {

// A font table whose one font name fills half the document, then groups that select it.
inline std::string rtf_long_font_name(std::size_t size) {
    std::string s = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss ";
    s.append(size / 2, 'A');
    s += ";}}";
    while (s.size() < size) s += "{\\f0 x}";
    s += "}";
    return s;
}

// Bold and italic switched on and off around every letter.
inline std::string rtf_format_toggles(std::size_t size) {
    std::string s = "{\\rtf1\\ansi ";
    while (s.size() < size) s += "\\b a\\b0 b\\i c\\i0 d";
    s += "}";
    return s;
}

// The same toggles with no text between them.
inline std::string rtf_bare_toggles(std::size_t size) {
    std::string s = "{\\rtf1\\ansi ";
    while (s.size() < size) s += "\\b\\b0\\i\\i0";
    s += " end}";
    return s;
}

// A content file of nothing but short name fields.
inline std::string content_many_names(std::size_t size) {
    std::string s;
    while (s.size() < size) s += "N$\r\n";
    return s;
}

}  // namespace gm::hostile
