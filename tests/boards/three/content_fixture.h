#pragma once
// Generated content for board tests: 41 president records with a few clue lines each, and
// matching essays, so tests never depend on the wording of the real essays.
//
// Clue k of president p is "Clue k of president p." with codes paragraph k, sentence 2;
// its essay has one paragraph per clue whose second sentence is that clue's fact.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/content_file.h"
#include "content/essays.h"

namespace gm::test {

inline std::string two_digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

inline std::string fixture_content_text(int clues_per_president = 4) {
    std::string t;
    for (int p = 1; p <= 41; ++p) {
        t += "President " + std::to_string(p) + "$\r\n";
        for (int k = 1; k <= clues_per_president; ++k)
            t += two_digits(k) + "02Clue " + std::to_string(k) + " of president " +
                 std::to_string(p) + ".\r\n";
        for (int z = 1; z <= 2; ++z) {
            t += "0000Question " + std::to_string(z) + " about president " + std::to_string(p) +
                 "?\r\n";
            t += "0000Answer " + std::to_string(z) + " about president " + std::to_string(p) +
                 ".\r\n";
        }
    }
    t += "END$\r\n";  // the field that reaches the end of the file is not read
    return t;
}

inline ContentTables fixture_tables(int clues_per_president = 4) {
    return parse_content(fixture_content_text(clues_per_president)).tables;
}

inline std::string fixture_essay(int president, int paragraphs) {
    std::string t;
    for (int k = 1; k <= paragraphs; ++k) {
        if (k > 1) t += "\r\n\r\n";
        t += "Paragraph " + std::to_string(k) + " of essay " + std::to_string(president) +
             " begins here. The fact of clue " + std::to_string(k) +
             " stands in this sentence. The end.";
    }
    return t + "\r\n";
}

// A fresh empty folder under the system's temporary folder.
inline std::filesystem::path fresh_folder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("gavelmoor_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void write_file(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Content file and essays (no pictures) in `dir`.
inline void write_fixture_data(const std::filesystem::path& dir, int clues_per_president = 4) {
    write_file(dir / kContentFileName, fixture_content_text(clues_per_president));
    for (int p = 1; p <= 41; ++p)
        write_file(dir / essay_file_name(p), fixture_essay(p, clues_per_president));
}

}  // namespace gm::test
