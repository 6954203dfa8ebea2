// Reader of the portrait feature table.
//
//   president <n> <name...>        starts the entry of record n (entries in order 1, 2, ...)
//   <key> [value...] [param=value...]
//
// Lines whose first visible character is '#' are comments. Colours are #rrggbb.

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "portrait.h"

namespace gm::assetgen {

namespace {

// Turns the text of the portrait feature table into a list of sitters. `read_portrait_table` loads
// the file and hands its text to `parse_portrait_table`, which splits each line into key, values
// and name=value settings, opens a new sitter at a "president" line and passes other lines to
// `Reader::apply`. That looks the key up in `setters()`, whose lambdas check each value through
// `Reader` and write it into the current sitter. Checks report by returning false, and the first
// failure stops the parse with its message in the table's `error`. Colours borrowed from the hair
// are filled in after the last line.
struct Line {
    int number = 0;
    std::string key;
    // On a "president" line this holds the number and then the words of the name; on other lines
    // `apply` accepts at most one entry.
    std::vector<std::string> words;
    // Keyed by setting name, so a setting repeated on one line keeps its last value, and the
    // settings are applied in name order, not in the order written.
    std::map<std::string, std::string> params;
};

// Checks and converts the pieces of a line. Checks return true on success; on failure they record
// a message through `fail` and return false, so setters can chain them with && and stop at the
// first problem. It keeps a reference to the table, which must outlive it.
class Reader {
public:
    using Handler = std::function<bool(const std::string&)>;

    explicit Reader(PortraitTable& table) : table_(table) {}

    // Keeps the first message only, so a later failure cannot hide the cause. It returns false
    // whatever happens, which lets callers write `return fail(...)`.
    bool fail(const Line& line, const std::string& what) {
        if (table_.error.empty())
            table_.error =
                "portrait_features.txt line " + std::to_string(line.number) + ": " + what;
        return false;
    }

    // Leaves `out` untouched on failure. "#1a2b3c" has the needed seven characters, so the part
    // after '#' is read in base 16 and `hex` receives 0x1a2b3c.
    bool color(const Line& line, const std::string& text, Color& out) {
        if (text.size() != 7 || text[0] != '#') return fail(line, "bad colour '" + text + "'");
        char* end = nullptr;
        const unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
        // `strtoul` stops at the first character it cannot use, so "#12345g" leaves `end` on the
        // 'g' and is refused instead of being read as 0x12345.
        if (!end || *end != '\0') return fail(line, "bad colour '" + text + "'");
        out = hex(static_cast<std::uint32_t>(v));
        return true;
    }

    // Both bounds are inclusive, and `out` keeps its earlier value when the text is refused.
    bool number(const Line& line, const std::string& text, float lo, float hi, float& out) {
        char* end = nullptr;
        const float v = std::strtof(text.c_str(), &end);
        // The empty test is needed because `strtof` gives 0 for empty text with `end` on the
        // terminator, so a bare "age" would otherwise pass as 0. The range test is written as a
        // negation so that "nan", which fails every comparison, is refused too.
        if (text.empty() || !end || *end != '\0' || !(v >= lo && v <= hi))
            return fail(line, "bad number '" + text + "' (expected " + std::to_string(lo) + " to " +
                                  std::to_string(hi) + ")");
        out = v;
        return true;
    }

    // Looks the word up exactly, case included. The message is built from the line's key, so one
    // template serves every table, including `kBuild`, whose values are floats and not an enum. An
    // omitted value arrives as an empty string and fails here as unknown.
    template <class E>
    bool choice(const Line& line, const std::string& text, const std::map<std::string, E>& options,
                E& out) {
        const auto it = options.find(text);
        if (it == options.end()) return fail(line, "unknown " + line.key + " '" + text + "'");
        out = it->second;
        return true;
    }

    // Applies the params of a line through a table of handlers; unknown params are errors.
    bool params(const Line& line, const std::map<std::string, Handler>& handlers) {
        // Settings before the failing one have already been written to the sitter; that does not
        // matter to the parse, which stops at the first false.
        for (const auto& [name, value] : line.params) {
            const auto it = handlers.find(name);
            if (it == handlers.end()) return fail(line, "unknown setting '" + name + "'");
            // The handler has already recorded its own message, so none is added here.
            if (!it->second(value)) return false;
        }
        return true;
    }

    // Handlers for a setting: a number within [lo, hi], or a colour (marking it set).
    Handler num(const Line& l, float lo, float hi, float& out) {
        // The closure holds references to the line and to the sitter's field, so it must not be
        // kept beyond the setter call that builds it. The setters pass it straight to `params`,
        // which runs it at once.
        return [this, &l, lo, hi, &out](const std::string& v) { return number(l, v, lo, hi, out); };
    }
    // `set` is for colours that have a fallback: it records that the table gave one, so the final
    // pass in `parse_portrait_table` leaves it alone.
    Handler col(const Line& l, Color& out, bool* set = nullptr) {
        return [this, &l, &out, set](const std::string& v) {
            // Raised before the colour is checked, which is harmless: a bad colour ends the parse
            // before the flag is consulted.
            if (set) *set = true;
            return color(l, v, out);
        };
    }

    bool apply(const Line& l, Sitter& p);

private:
    // Touched only by `fail`, which writes `error`; the portraits themselves are added by
    // `parse_portrait_table`.
    PortraitTable& table_;
};

// The words the table file may use, mapped to styles. Words and enumerators can differ: "short"
// maps to `short_cut`, since `short` is a C++ keyword. A new style needs an entry here before the
// file can name it.
const std::map<std::string, HairStyle> kHair = {{"bald", HairStyle::bald},
                                                {"fringe", HairStyle::fringe},
                                                {"puffs", HairStyle::puffs},
                                                {"thin", HairStyle::thin},
                                                {"short", HairStyle::short_cut},
                                                {"side_part", HairStyle::side_part},
                                                {"middle_part", HairStyle::middle_part},
                                                {"wavy", HairStyle::wavy},
                                                {"pompadour", HairStyle::pompadour},
                                                {"swept_back", HairStyle::swept_back},
                                                {"upswept", HairStyle::upswept},
                                                {"crest", HairStyle::crest},
                                                {"forward", HairStyle::forward},
                                                {"curly", HairStyle::curly},
                                                {"tousled", HairStyle::tousled},
                                                {"receding", HairStyle::receding},
                                                {"wig_rolls", HairStyle::wig_rolls},
                                                {"queue", HairStyle::queue}};
const std::map<std::string, Beard> kBeard = {
    {"none", Beard::none}, {"chin_curtain", Beard::chin_curtain}, {"full", Beard::full}};
const std::map<std::string, Whiskers> kWhiskers = {
    {"none", Whiskers::none}, {"side", Whiskers::side}, {"joined", Whiskers::joined}};
const std::map<std::string, Moustache> kMoustache = {{"none", Moustache::none},
                                                     {"small", Moustache::small},
                                                     {"bushy", Moustache::bushy},
                                                     {"walrus", Moustache::walrus},
                                                     {"handlebar", Moustache::handlebar}};
const std::map<std::string, Glasses> kGlasses = {
    {"none", Glasses::none}, {"pince_nez", Glasses::pince_nez}, {"round", Glasses::round}};
const std::map<std::string, Collar> kCollar = {
    {"jabot", Collar::jabot},       {"cravat", Collar::cravat},
    {"stock", Collar::stock},       {"bow_black", Collar::bow_black},
    {"wing_tie", Collar::wing_tie}, {"bow_tie", Collar::bow_tie},
    {"suit_tie", Collar::suit_tie}, {"epaulettes", Collar::epaulettes},
    {"uniform", Collar::uniform},   {"ike_jacket", Collar::ike_jacket}};
const std::map<std::string, Mouth> kMouth = {{"neutral", Mouth::neutral},
                                             {"stern", Mouth::stern},
                                             {"smile", Mouth::smile},
                                             {"grin", Mouth::grin},
                                             {"pursed", Mouth::pursed}};
const std::map<std::string, Nose> kNose = {{"straight", Nose::straight},
                                           {"long", Nose::long_nose},
                                           {"ski", Nose::ski},
                                           {"bulbous", Nose::bulbous},
                                           {"broad", Nose::broad}};
// Maps a word straight to the number stored in `Sitter::build`, so "slim" stores 34. The file
// cannot give a figure of its own.
const std::map<std::string, float> kBuild = {{"small", 31.0f}, {"slim", 34.0f},  {"normal", 38.0f},
                                             {"broad", 41.0f}, {"heavy", 44.0f}, {"stout", 47.0f}};

// One setter per key: it reads the line's value and settings into the sitter. Every value
// and setting is checked, so a typo names its line instead of quietly changing a face.
using Setter = bool (*)(Reader& r, const Line& l, const std::string& first, Sitter& p);

// Built on the first call and kept for the rest of the run. The outer lambdas capture nothing, so
// they convert to plain function pointers and get the reader, line and sitter as arguments. A key
// given twice for one sitter runs its setter twice, and the second line changes only what it
// mentions.
const std::map<std::string, Setter>& setters() {
    static const std::map<std::string, Setter> table = {
        {"background",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             // The empty handler map means the key takes no settings: "background #102030 width=3"
             // fails with "unknown setting 'width'".
             return r.color(l, first, p.background) && r.params(l, {});
         }},
        {"skin", [](Reader& r, const Line& l, const std::string& first,
                    Sitter& p) { return r.color(l, first, p.skin) && r.params(l, {}); }},
        {"face",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             if (!first.empty()) {
                 // The value is optional here, but if present it must be "hollow"; a face line may
                 // consist of settings alone.
                 if (first != "hollow") return r.fail(l, "unknown face '" + first + "'");
                 p.hollow_cheeks = true;
             }
             // The handlers for all settings are built for every face line, but `params` runs only
             // those the line names, so omitted ones keep the sitter's current value. "length=1.4"
             // is refused because the limit is 1.32.
             return r.params(l, {{"width", r.num(l, 10.0f, 21.0f, p.face_width)},
                                 {"length", r.num(l, 0.8f, 1.32f, p.face_length)},
                                 {"temples", r.num(l, 0.75f, 1.2f, p.temples)},
                                 {"forehead", r.num(l, -1.0f, 1.0f, p.forehead)},
                                 {"midface", r.num(l, -1.0f, 1.0f, p.midface)},
                                 {"square", r.num(l, 0.0f, 1.0f, p.square)},
                                 {"jaw", r.num(l, 0.5f, 1.0f, p.jaw)},
                                 {"chin", r.num(l, 2.0f, 10.0f, p.chin)},
                                 {"dimple", r.num(l, 0.0f, 1.0f, p.chin_dimple)},
                                 {"jut", r.num(l, -1.0f, 1.0f, p.chin_jut)},
                                 {"cheekbones", r.num(l, 0.0f, 1.0f, p.cheekbones)},
                                 {"tilt", r.num(l, -15.0f, 15.0f, p.head_tilt)}});
         }},
        {"hair",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             // The style is required on every hair line: "hair volume=3" fails because the empty
             // value matches no style.
             if (!r.choice(l, first, kHair, p.hair)) return false;
             return r.params(l, {{"colour", r.col(l, p.hair_color)},
                                 {"volume", r.num(l, 0.0f, 8.0f, p.hair_volume)},
                                 {"length", r.num(l, 0.0f, 12.0f, p.hair_length)},
                                 {"forelock", r.num(l, 0.0f, 1.0f, p.forelock)},
                                 {"part", [&r, &l, &p](const std::string& v) {
                                      // Stored as a sign, -1 for left, 1 for right and 0 for no
                                      // part; any other word is an error.
                                      if (v == "left")
                                          p.part_side = -1;
                                      else if (v == "right")
                                          p.part_side = 1;
                                      else if (v == "none")
                                          p.part_side = 0;
                                      else
                                          return r.fail(l, "bad part '" + v + "'");
                                      return true;
                                  }}});
         }},
        {"brows",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             // Refuses a stray word such as "brows thick", which would otherwise be dropped
             // without notice.
             if (!first.empty()) return r.fail(l, "brows take only settings");
             return r.params(l, {{"colour", r.col(l, p.brow_color, &p.brow_color_set)},
                                 {"weight", r.num(l, 0.4f, 2.5f, p.brow_weight)},
                                 {"arch", r.num(l, 0.0f, 1.0f, p.brow_arch)},
                                 {"slope", r.num(l, -1.0f, 1.0f, p.brow_slope)},
                                 {"height", r.num(l, -2.0f, 2.0f, p.brow_height)}});
         }},
        {"eyes",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             // The colour is not optional: "eyes size=1.2" fails on an empty colour before its
             // settings are looked at.
             return r.color(l, first, p.eye_color) &&
                    r.params(l, {{"open", r.num(l, 0.5f, 1.5f, p.eye_open)},
                                 {"size", r.num(l, 0.7f, 1.4f, p.eye_size)},
                                 {"spacing", r.num(l, -2.0f, 2.0f, p.eye_spacing)},
                                 {"tilt", r.num(l, -1.0f, 1.0f, p.eye_tilt)},
                                 {"lids", r.num(l, 0.0f, 1.0f, p.lids)},
                                 {"deep", r.num(l, 0.0f, 1.0f, p.deep_set)},
                                 {"bags", r.num(l, 0.0f, 1.0f, p.eye_bags)}});
         }},
        {"nose",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             if (!r.choice(l, first, kNose, p.nose)) return false;
             return r.params(l, {{"size", r.num(l, 0.7f, 1.8f, p.nose_size)},
                                 {"length", r.num(l, 0.0f, 4.0f, p.nose_length)},
                                 {"bridge", r.num(l, 0.5f, 1.8f, p.nose_bridge)},
                                 {"tip", r.num(l, 0.6f, 1.8f, p.nose_tip)},
                                 {"hook", r.num(l, 0.0f, 1.0f, p.nose_hook)}});
         }},
        {"mouth",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             if (!r.choice(l, first, kMouth, p.mouth)) return false;
             return r.params(l, {{"width", r.num(l, 0.7f, 1.8f, p.mouth_width)},
                                 {"lips", r.num(l, 0.3f, 2.0f, p.lips)},
                                 {"set", r.num(l, -1.0f, 1.0f, p.mouth_set)},
                                 {"skew", r.num(l, -1.0f, 1.0f, p.mouth_skew)}});
         }},
        {"ears",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             if (!first.empty()) return r.fail(l, "ears take only settings");
             return r.params(l, {{"size", r.num(l, 0.6f, 2.0f, p.ear_size)},
                                 {"stick", r.num(l, 0.0f, 1.0f, p.ear_stick)}});
         }},
        {"age", [](Reader& r, const Line& l, const std::string& first,
                   Sitter& p) { return r.number(l, first, 0.0f, 1.0f, p.age) && r.params(l, {}); }},
        {"skin_marks",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             if (!first.empty()) return r.fail(l, "skin_marks take only settings");
             return r.params(l, {{"jowls", r.num(l, 0.0f, 1.0f, p.jowls)},
                                 {"blush", r.num(l, 0.0f, 1.0f, p.blush)},
                                 {"stubble", r.num(l, 0.0f, 1.0f, p.stubble)},
                                 {"double_chin", r.num(l, 0.0f, 1.0f, p.double_chin)},
                                 {"sag", r.num(l, 0.0f, 1.0f, p.sag)},
                                 {"furrow", r.num(l, 0.0f, 1.0f, p.furrow)},
                                 {"crows", r.num(l, 0.0f, 1.0f, p.crows)}});
         }},
        {"beard",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             if (!r.choice(l, first, kBeard, p.beard)) return false;
             // Beard, whiskers and moustache share one colour and one flag, so if several of these
             // lines give a colour, the last in the file wins for all three.
             return r.params(l, {{"colour", r.col(l, p.beard_color, &p.beard_color_set)},
                                 {"length", r.num(l, 0.0f, 24.0f, p.beard_length)},
                                 {"ragged", r.num(l, 0.0f, 1.0f, p.beard_ragged)},
                                 {"split", r.num(l, 0.0f, 1.0f, p.beard_split)}});
         }},
        {"whiskers",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             if (!r.choice(l, first, kWhiskers, p.whiskers)) return false;
             return r.params(l, {{"colour", r.col(l, p.beard_color, &p.beard_color_set)},
                                 {"bulk", r.num(l, 0.0f, 6.0f, p.whisker_bulk)}});
         }},
        {"moustache",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             if (!r.choice(l, first, kMoustache, p.moustache)) return false;
             return r.params(l, {{"colour", r.col(l, p.beard_color, &p.beard_color_set)}});
         }},
        {"glasses",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             if (!r.choice(l, first, kGlasses, p.glasses)) return false;
             return r.params(l, {{"cord", [&r, &l, &p](const std::string& v) {
                                      // Checked before the comparison below, so that a typo such
                                      // as "cord=yse" is reported and not taken for "no".
                                      if (v != "yes" && v != "no")
                                          return r.fail(l, "cord is yes or no");
                                      p.glasses_cord = v == "yes";
                                      return true;
                                  }}});
         }},
        {"collar",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             if (!r.choice(l, first, kCollar, p.collar)) return false;
             return r.params(l, {{"coat", r.col(l, p.coat)},
                                 {"tie", r.col(l, p.tie)},
                                 {"shirt", r.col(l, p.shirt)},
                                 {"height", r.num(l, 0.0f, 1.0f, p.collar_height)}});
         }},
        {"build", [](Reader& r, const Line& l, const std::string& first,
                     Sitter& p) { return r.choice(l, first, kBuild, p.build) && r.params(l, {}); }},
        {"extra",
         [](Reader& r, const Line& l, const std::string& first, Sitter& p) {
             // Each line names one extra and only ever switches a flag on, so a sitter with two
             // extras needs two "extra" lines.
             if (first == "carnation")
                 p.carnation = true;
             else if (first == "cigarette_holder")
                 p.cigarette_holder = true;
             else if (first == "pipe")
                 p.pipe = true;
             else if (first == "mole")
                 p.mole = true;
             else
                 return r.fail(l, "unknown extra '" + first + "'");
             return r.params(l, {});
         }},
    };
    return table;
}

// Checks common to all keys come first, then the key's own setter takes over. The count limit also
// catches trailing remarks: "skin #aabbcc # pale" has three values, because '#' starts a comment
// only at the head of a line.
bool Reader::apply(const Line& l, Sitter& p) {
    if (l.words.size() > 1) return fail(l, "too many values for " + l.key);
    const auto it = setters().find(l.key);
    if (it == setters().end()) return fail(l, "unknown key '" + l.key + "'");
    // A missing value is passed as an empty string, and each setter decides whether that is
    // allowed.
    return it->second(*this, l, l.words.empty() ? std::string() : l.words[0], p);
}

}  // namespace

// On an error the table comes back at once, with the sitters read so far and without the colour
// fallbacks, so callers should look at `error` before using the portraits. Empty text gives no
// portraits and records no error.
PortraitTable parse_portrait_table(const std::string& text) {
    PortraitTable table;
    Reader reader(table);
    std::istringstream in(text);
    std::string raw;
    int line_number = 0;
    Sitter* current = nullptr;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in the file.
        ++line_number;
        // `read_portrait_table` opens the file in binary mode, so the carriage return of a CRLF
        // line end can still be here.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream words(raw);
        Line line;
        line.number = line_number;
        if (!(words >> line.key) || line.key[0] == '#') continue;
        std::string w;
        while (words >> w) {
            // Splits at the first '=' only, so a value may itself contain one: "a=b=c" gives the
            // setting "a" the value "b=c".
            const auto eq = w.find('=');
            if (eq == std::string::npos) {
                // On feature lines the value must come before the settings: "hair volume=3 wavy"
                // is refused at "wavy".
                if (!line.params.empty() && line.key != "president") {
                    reader.fail(line, "value '" + w + "' after a setting");
                    return table;
                }
                line.words.push_back(w);
            } else {
                line.params[w.substr(0, eq)] = w.substr(eq + 1);
            }
        }
        if (line.key == "president") {
            char* end = nullptr;
            const long n = line.words.empty() ? 0 : std::strtol(line.words[0].c_str(), &end, 10);
            // Entries must run 1, 2, 3 without gaps or repeats, so the next number is one more
            // than the sitters already held: with two stored, only 3 is accepted.
            const long expected = static_cast<long>(table.portraits.size()) + 1;
            // The test for no words comes first because `end` is still null in that case. Text
            // after the digits, as in "2x", is refused through `*end`.
            if (line.words.empty() || !end || *end != '\0' || n != expected) {
                reader.fail(line, "expected 'president " + std::to_string(expected) + " <name>'");
                return table;
            }
            Sitter sitter;
            sitter.number = static_cast<int>(n);
            // Joins the words after the number with single spaces, so extra spacing in the file
            // does not reach the name.
            for (std::size_t i = 1; i < line.words.size(); ++i)
                sitter.name += (i > 1 ? " " : "") + line.words[i];
            table.portraits.push_back(sitter);
            // Points into the vector, which may move its elements when it grows, so it must be
            // taken again after every `push_back`.
            current = &table.portraits.back();
            continue;
        }
        if (!current) {
            reader.fail(line, "'" + line.key + "' before the first 'president' line");
            return table;
        }
        if (!reader.apply(line, *current)) return table;
    }
    // Done after all lines are read because a sitter's hair line may follow the brows or beard
    // line. Brows without a colour of their own take the hair colour darkened by 0.15; the beard
    // colour takes it unchanged.
    for (Sitter& p : table.portraits) {
        if (!p.brow_color_set) p.brow_color = darken(p.hair_color, 0.15f);
        if (!p.beard_color_set) p.beard_color = p.hair_color;
    }
    return table;
}

PortraitTable read_portrait_table(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file is reported through `error`, the same way as a bad line, so callers have
    // one place to check.
    if (!in) {
        PortraitTable t;
        t.error = "cannot read the portrait table " + path;
        return t;
    }
    std::ostringstream s;
    // Copies the whole file in one go. An empty file sets the fail state on `s`, but `str()` still
    // returns an empty string, which parses to an empty table.
    s << in.rdbuf();
    return parse_portrait_table(s.str());
}

}  // namespace gm::assetgen
