#include "content/rtf_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

namespace gm::rtf {

namespace {

// Code points of Windows-1252 0x80..0x9F; 0 where the code page has no character.
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Destinations whose text is never shown.
const std::set<std::string, std::less<>> kSkipped = {
    "info",         "stylesheet", "pict",
    "header",       "footer",     "headerl",
    "headerr",      "headerf",    "footerl",
    "footerr",      "footerf",    "generator",
    "xmlnstbl",     "listtable",  "listoverridetable",
    "rsidtbl",      "themedata",  "colorschememapping",
    "latentstyles", "datastore",  "filetbl",
    "revtbl",       "object",     "fldinst",
    "footnote",     "annotation", "bkmkstart",
    "bkmkend",      "mmathPr",    "pgdsctbl"};

constexpr int kMaxDepth = 256;

enum class Dest { text, skip, font_table, color_table };

struct GroupState {
    CharFormat format;
    Dest dest = Dest::text;
    int uc = 1;     // characters to skip after \uN
    int font = -1;  // \fN inside the font table
};

class Parser {
public:
    explicit Parser(std::string_view d) : data_(d) { stack_.push_back(GroupState{}); }

    Document run() {
        while (pos_ < data_.size()) step();
        return std::move(doc_);
    }

private:
    GroupState& cur() { return stack_.back(); }

    void emit(std::string_view utf8) {
        GroupState& g = cur();
        if (g.dest == Dest::skip) return;
        if (g.dest == Dest::font_table) {
            for (char c : utf8) {
                if (c == ';') {
                    if (g.font >= 0) fonts_[g.font] = trim(font_name_);
                    font_name_.clear();
                } else {
                    font_name_ += c;
                }
            }
            return;
        }
        if (g.dest == Dest::color_table) {
            for (char c : utf8)
                if (c == ';') {
                    colors_.push_back(pending_color_);
                    pending_color_ = 0;
                }
            return;
        }
        if (skip_chars_ > 0) {
            --skip_chars_;
            return;
        }
        if (doc_.runs.empty() || !(doc_.runs.back().format == g.format)) {
            doc_.runs.push_back(Run{{}, g.format});
        }
        doc_.runs.back().text.append(utf8);
    }

    static std::string trim(const std::string& s) {
        const auto b = s.find_first_not_of(" \t\r\n");
        if (b == std::string::npos) return {};
        const auto e = s.find_last_not_of(" \t\r\n");
        return s.substr(b, e - b + 1);
    }

    void step() {
        const unsigned char c = static_cast<unsigned char>(data_[pos_]);
        if (c == '{') {
            ++pos_;
            skip_chars_ = 0;
            if (stack_.size() < kMaxDepth) stack_.push_back(stack_.back());
            ++depth_;
            return;
        }
        if (c == '}') {
            ++pos_;
            skip_chars_ = 0;
            if (depth_ > 0) --depth_;
            if (stack_.size() > 1 && depth_ < static_cast<int>(stack_.size()) - 1) {
                if (cur().dest == Dest::font_table && !font_name_.empty() && cur().font >= 0) {
                    fonts_[cur().font] = trim(font_name_);
                    font_name_.clear();
                }
                stack_.pop_back();
            }
            return;
        }
        if (c == '\\') {
            control();
            return;
        }
        ++pos_;
        if (c == '\r' || c == '\n' || c == 0) return;
        if (c < 0x20 && c != '\t') return;  // control bytes are noise
        if (c < 0x80) {
            emit(std::string_view(reinterpret_cast<const char*>(&c), 1));
        } else {
            emit(cp1252_to_utf8(c));
        }
    }

    void control() {
        ++pos_;  // the backslash
        if (pos_ >= data_.size()) return;
        const char c = data_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            switch (c) {
                case '\\':
                    emit("\\");
                    break;
                case '{':
                    emit("{");
                    break;
                case '}':
                    emit("}");
                    break;
                case '~':
                    emit("\xC2\xA0");
                    break;
                case '_':
                    emit("-");
                    break;
                case '*':
                    cur().dest = Dest::skip;
                    break;
                case '\'':
                    hex_char();
                    break;
                case '\r':
                case '\n':
                    emit("\n");
                    break;
                default:
                    break;  // \- and unknown symbols
            }
            return;
        }
        std::string word;
        while (pos_ < data_.size() && std::isalpha(static_cast<unsigned char>(data_[pos_])) &&
               word.size() < 32)
            word += data_[pos_++];
        bool has_param = false;
        long param = 0;
        bool negative = false;
        if (pos_ < data_.size() && data_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < data_.size() && std::isdigit(static_cast<unsigned char>(data_[pos_]))) {
            if (digits < 9) param = param * 10 + (data_[pos_] - '0');
            ++digits;
            ++pos_;
            has_param = true;
        }
        if (negative) param = -param;
        if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
        keyword(word, has_param, param);
    }

    void hex_char() {
        int value = 0;
        int n = 0;
        while (n < 2 && pos_ < data_.size() &&
               std::isxdigit(static_cast<unsigned char>(data_[pos_]))) {
            const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(data_[pos_])));
            value = value * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
            ++pos_;
            ++n;
        }
        if (n == 0 || (value < 0x20 && value != '\t')) return;  // cut short, or a control byte
        if (value < 0x80) {
            const char ch = static_cast<char>(value);
            emit(std::string_view(&ch, 1));
        } else {
            emit(cp1252_to_utf8(static_cast<unsigned char>(value)));
        }
    }

    void keyword(const std::string& w, bool has_param, long p) {
        GroupState& g = cur();
        const bool on = !has_param || p != 0;
        if (w == "par" || w == "line" || w == "sect" || w == "page") {
            emit("\n");
        } else if (w == "tab") {
            emit("\t");
        } else if (w == "b") {
            g.format.bold = on;
        } else if (w == "i") {
            g.format.italic = on;
        } else if (w == "ul") {
            g.format.underline = on;
        } else if (w == "ulnone") {
            g.format.underline = false;
        } else if (w == "fs") {
            if (has_param && p > 0 && p < 1000) g.format.half_points = static_cast<int>(p);
        } else if (w == "plain") {
            g.format = CharFormat{};
        } else if (w == "f") {
            if (g.dest == Dest::font_table) {
                g.font = static_cast<int>(p);
                font_name_.clear();
            } else if (auto it = fonts_.find(static_cast<int>(p)); it != fonts_.end()) {
                g.format.font_name = it->second;
            }
        } else if (w == "cf") {
            if (p > 0 && static_cast<std::size_t>(p) < colors_.size()) {
                g.format.has_color = true;
                g.format.color = colors_[static_cast<std::size_t>(p)];
            } else {
                g.format.has_color = false;
            }
        } else if (w == "red" || w == "green" || w == "blue") {
            const std::uint32_t v = static_cast<std::uint32_t>(std::clamp(p, 0L, 255L));
            const int shift = w == "red" ? 16 : w == "green" ? 8 : 0;
            pending_color_ = (pending_color_ & ~(0xFFu << shift)) | (v << shift);
        } else if (w == "fonttbl") {
            g.dest = Dest::font_table;
        } else if (w == "colortbl") {
            g.dest = Dest::color_table;
            colors_.clear();
        } else if (w == "uc") {
            if (has_param && p >= 0 && p < 10) g.uc = static_cast<int>(p);
        } else if (w == "u") {
            long cp = p < 0 ? p + 65536 : p;
            std::string s;
            append_utf8(s, static_cast<std::uint32_t>(cp > 0 ? cp : 0xFFFD));
            emit(s);
            skip_chars_ = g.uc;
        } else if (w == "bin") {
            const std::size_t n = has_param && p > 0 ? static_cast<std::size_t>(p) : 0;
            pos_ = std::min(data_.size(), pos_ + n);
        } else if (kSkipped.count(w)) {
            g.dest = Dest::skip;
        } else if (w == "emdash") {
            emit("\xE2\x80\x94");
        } else if (w == "endash") {
            emit("\xE2\x80\x93");
        } else if (w == "bullet") {
            emit("\xE2\x80\xA2");
        } else if (w == "lquote") {
            emit("\xE2\x80\x98");
        } else if (w == "rquote") {
            emit("\xE2\x80\x99");
        } else if (w == "ldblquote") {
            emit("\xE2\x80\x9C");
        } else if (w == "rdblquote") {
            emit("\xE2\x80\x9D");
        }
        // every other control word changes nothing we show
    }

    std::string_view data_;
    std::size_t pos_ = 0;
    std::vector<GroupState> stack_;
    int depth_ = 0;
    int skip_chars_ = 0;
    std::map<int, std::string> fonts_;
    std::string font_name_;
    std::vector<std::uint32_t> colors_;
    std::uint32_t pending_color_ = 0;
    Document doc_;
};

}  // namespace

void append_utf8(std::string& out, std::uint32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string cp1252_to_utf8(unsigned char byte) {
    std::string out;
    std::uint32_t cp = byte;
    if (byte >= 0x80 && byte < 0xA0)
        cp = kCp1252High[byte - 0x80] ? kCp1252High[byte - 0x80] : 0xFFFD;
    append_utf8(out, cp);
    return out;
}

std::string Document::plain_text() const {
    std::string s;
    for (const auto& r : runs) s += r.text;
    return s;
}

Document parse(std::string_view data) {
    return Parser(data).run();
}

}  // namespace gm::rtf
