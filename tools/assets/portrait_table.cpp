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

struct Line {
    int number = 0;
    std::string key;
    std::vector<std::string> words;
    std::map<std::string, std::string> params;
};

class Reader {
public:
    explicit Reader(PortraitTable& table) : table_(table) {}

    bool fail(const Line& line, const std::string& what) {
        if (table_.error.empty())
            table_.error =
                "portrait_features.txt line " + std::to_string(line.number) + ": " + what;
        return false;
    }

    bool color(const Line& line, const std::string& text, Color& out) {
        if (text.size() != 7 || text[0] != '#') return fail(line, "bad colour '" + text + "'");
        char* end = nullptr;
        const unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
        if (!end || *end != '\0') return fail(line, "bad colour '" + text + "'");
        out = hex(static_cast<std::uint32_t>(v));
        return true;
    }

    bool number(const Line& line, const std::string& text, float lo, float hi, float& out) {
        char* end = nullptr;
        const float v = std::strtof(text.c_str(), &end);
        if (text.empty() || !end || *end != '\0' || !(v >= lo && v <= hi))
            return fail(line, "bad number '" + text + "' (expected " + std::to_string(lo) + " to " +
                                  std::to_string(hi) + ")");
        out = v;
        return true;
    }

    template <class E>
    bool choice(const Line& line, const std::string& text, const std::map<std::string, E>& options,
                E& out) {
        const auto it = options.find(text);
        if (it == options.end()) return fail(line, "unknown " + line.key + " '" + text + "'");
        out = it->second;
        return true;
    }

    // Applies the params of a line through a table of handlers; unknown params are errors.
    bool params(const Line& line,
                const std::map<std::string, std::function<bool(const std::string&)>>& handlers) {
        for (const auto& [name, value] : line.params) {
            const auto it = handlers.find(name);
            if (it == handlers.end()) return fail(line, "unknown setting '" + name + "'");
            if (!it->second(value)) return false;
        }
        return true;
    }

    bool apply(const Line& l, Sitter& p);

private:
    PortraitTable& table_;
};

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
const std::map<std::string, float> kBuild = {
    {"slim", 34.0f}, {"normal", 38.0f}, {"broad", 41.0f}, {"heavy", 44.0f}};

bool Reader::apply(const Line& l, Sitter& p) {
    const std::string first = l.words.empty() ? std::string() : l.words[0];
    if (l.words.size() > 1) return fail(l, "too many values for " + l.key);
    auto num = [&](float lo, float hi, float& out) {
        return [this, &l, lo, hi, &out](const std::string& v) { return number(l, v, lo, hi, out); };
    };
    auto col = [&](Color& out, bool* set = nullptr) {
        return [this, &l, &out, set](const std::string& v) {
            if (set) *set = true;
            return color(l, v, out);
        };
    };
    if (l.key == "background") {
        return color(l, first, p.background) && params(l, {});
    }
    if (l.key == "skin") {
        return color(l, first, p.skin) && params(l, {});
    }
    if (l.key == "face") {
        if (!first.empty()) {
            if (first != "hollow") return fail(l, "unknown face '" + first + "'");
            p.hollow_cheeks = true;
        }
        return params(l, {{"width", num(11.0f, 19.0f, p.face_width)},
                          {"length", num(0.85f, 1.2f, p.face_length)},
                          {"jaw", num(0.5f, 1.0f, p.jaw)},
                          {"chin", num(2.0f, 10.0f, p.chin)}});
    }
    if (l.key == "hair") {
        if (!choice(l, first, kHair, p.hair)) return false;
        return params(l, {{"colour", col(p.hair_color)},
                          {"volume", num(0.0f, 8.0f, p.hair_volume)},
                          {"part", [this, &l, &p](const std::string& v) {
                               if (v == "left")
                                   p.part_side = -1;
                               else if (v == "right")
                                   p.part_side = 1;
                               else if (v == "none")
                                   p.part_side = 0;
                               else
                                   return fail(l, "bad part '" + v + "'");
                               return true;
                           }}});
    }
    if (l.key == "brows") {
        if (!first.empty()) return fail(l, "brows take only settings");
        return params(l, {{"colour", col(p.brow_color, &p.brow_color_set)},
                          {"weight", num(0.4f, 2.5f, p.brow_weight)}});
    }
    if (l.key == "eyes") {
        return color(l, first, p.eye_color) && params(l, {});
    }
    if (l.key == "nose") {
        if (!choice(l, first, kNose, p.nose)) return false;
        return params(l, {{"size", num(0.7f, 1.5f, p.nose_size)}});
    }
    if (l.key == "mouth") {
        return choice(l, first, kMouth, p.mouth) && params(l, {});
    }
    if (l.key == "ears") {
        if (!first.empty()) return fail(l, "ears take only settings");
        return params(l, {{"size", num(0.6f, 1.6f, p.ear_size)}});
    }
    if (l.key == "age") {
        return number(l, first, 0.0f, 1.0f, p.age) && params(l, {});
    }
    if (l.key == "skin_marks") {
        if (!first.empty()) return fail(l, "skin_marks take only settings");
        return params(l, {{"jowls", num(0.0f, 1.0f, p.jowls)},
                          {"blush", num(0.0f, 1.0f, p.blush)},
                          {"stubble", num(0.0f, 1.0f, p.stubble)},
                          {"double_chin", num(0.0f, 1.0f, p.double_chin)}});
    }
    if (l.key == "beard") {
        if (!choice(l, first, kBeard, p.beard)) return false;
        return params(l, {{"colour", col(p.beard_color, &p.beard_color_set)},
                          {"length", num(0.0f, 24.0f, p.beard_length)}});
    }
    if (l.key == "whiskers") {
        if (!choice(l, first, kWhiskers, p.whiskers)) return false;
        return params(l, {{"colour", col(p.beard_color, &p.beard_color_set)},
                          {"bulk", num(0.0f, 6.0f, p.whisker_bulk)}});
    }
    if (l.key == "moustache") {
        if (!choice(l, first, kMoustache, p.moustache)) return false;
        return params(l, {{"colour", col(p.beard_color, &p.beard_color_set)}});
    }
    if (l.key == "glasses") {
        if (!choice(l, first, kGlasses, p.glasses)) return false;
        return params(l, {{"cord", [this, &l, &p](const std::string& v) {
                               if (v != "yes" && v != "no") return fail(l, "cord is yes or no");
                               p.glasses_cord = v == "yes";
                               return true;
                           }}});
    }
    if (l.key == "collar") {
        if (!choice(l, first, kCollar, p.collar)) return false;
        return params(l, {{"coat", col(p.coat)}, {"tie", col(p.tie)}, {"shirt", col(p.shirt)}});
    }
    if (l.key == "build") {
        return choice(l, first, kBuild, p.build) && params(l, {});
    }
    if (l.key == "extra") {
        if (first == "carnation")
            p.carnation = true;
        else if (first == "cigarette_holder")
            p.cigarette_holder = true;
        else if (first == "pipe")
            p.pipe = true;
        else
            return fail(l, "unknown extra '" + first + "'");
        return params(l, {});
    }
    return fail(l, "unknown key '" + l.key + "'");
}

}  // namespace

PortraitTable parse_portrait_table(const std::string& text) {
    PortraitTable table;
    Reader reader(table);
    std::istringstream in(text);
    std::string raw;
    int line_number = 0;
    Sitter* current = nullptr;
    while (std::getline(in, raw)) {
        ++line_number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream words(raw);
        Line line;
        line.number = line_number;
        if (!(words >> line.key) || line.key[0] == '#') continue;
        std::string w;
        while (words >> w) {
            const auto eq = w.find('=');
            if (eq == std::string::npos) {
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
            const long expected = static_cast<long>(table.portraits.size()) + 1;
            if (line.words.empty() || !end || *end != '\0' || n != expected) {
                reader.fail(line, "expected 'president " + std::to_string(expected) + " <name>'");
                return table;
            }
            Sitter sitter;
            sitter.number = static_cast<int>(n);
            for (std::size_t i = 1; i < line.words.size(); ++i)
                sitter.name += (i > 1 ? " " : "") + line.words[i];
            table.portraits.push_back(sitter);
            current = &table.portraits.back();
            continue;
        }
        if (!current) {
            reader.fail(line, "'" + line.key + "' before the first 'president' line");
            return table;
        }
        if (!reader.apply(line, *current)) return table;
    }
    for (Sitter& p : table.portraits) {
        if (!p.brow_color_set) p.brow_color = darken(p.hair_color, 0.15f);
        if (!p.beard_color_set) p.beard_color = p.hair_color;
    }
    return table;
}

PortraitTable read_portrait_table(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        PortraitTable t;
        t.error = "cannot read the portrait table " + path;
        return t;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return parse_portrait_table(s.str());
}

}  // namespace gm::assetgen
