#include "boards/six/six_fixture.h"

#include <unistd.h>

#include <fstream>

namespace gm::test {

ContentTables six_fixture_content(int clues_per_president) {
    ContentTables t;
    t.records.resize(42);
    for (int p = 1; p <= 41; ++p) {
        PresidentRecord& r = t.records[static_cast<std::size_t>(p)];
        r.name = "Name " + std::to_string(p);
        for (int c = 1; c <= clues_per_president; ++c)
            r.lines.push_back(
                {"Clue " + std::to_string(c) + " of " + std::to_string(p) + ".", c, 2});
        r.clue_count = clues_per_president;
        for (int z = 1; z <= 2; ++z) {
            r.zany_question[static_cast<std::size_t>(z)] =
                "Question " + std::to_string(z) + " of " + std::to_string(p) + "?";
            r.zany_answer[static_cast<std::size_t>(z)] =
                "Answer " + std::to_string(z) + " of " + std::to_string(p) + ".";
        }
    }
    return t;
}

namespace {
std::string two_digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
}  // namespace

std::string six_fixture_content_file(int clues_per_president) {
    const ContentTables t = six_fixture_content(clues_per_president);
    std::string text;
    for (int p = 1; p <= 41; ++p) {
        const PresidentRecord& r = t.records[static_cast<std::size_t>(p)];
        text += r.name + "$\r\n";
        for (const ClueLine& line : r.lines)
            text += two_digits(line.code_1) + two_digits(line.code_2) + line.text + "\r\n";
        for (int z = 1; z <= 2; ++z)
            text += "0000" + r.zany_question[static_cast<std::size_t>(z)] + "\r\n0000" +
                    r.zany_answer[static_cast<std::size_t>(z)] + "\r\n";
    }
    // The field whose reading reaches the end of the file is not used.
    return text + "0000end\r\n";
}

std::string six_fixture_essay(int president) {
    std::string text;
    for (int k = 1; k <= 5; ++k) {
        if (k > 1) text += "\r\n\r\n";
        for (int s = 1; s <= 3; ++s) {
            if (s > 1) text += " ";
            text += "President " + std::to_string(president) + " paragraph " + std::to_string(k) +
                    " sentence " + std::to_string(s) + " ends here.";
        }
    }
    return text + "\r\n";
}

std::filesystem::path write_six_fixture_essays(const std::string& tag) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("gavelmoor_six_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int p = 1; p <= 41; ++p) {
        std::ofstream out(dir / ("presidents_" + std::to_string(p) + ".txt"), std::ios::binary);
        out << six_fixture_essay(p);
    }
    return dir;
}

}  // namespace gm::test
