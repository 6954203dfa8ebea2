#pragma once
// The content tables: presidents' names, clue lines with their essay codes, and the two
// zany bonus questions of every record, read once at start-up and never changed.
//
// Presidents are numbered from 1 in the order of the content file; clues from 1. Every
// accessor is safe for any number: outside the tables it gives an empty text or 0.

#include <array>
#include <string>
#include <vector>

namespace gm {

struct ClueLine {
    std::string text;      // semicolons already turned into commas
    int code_1 = 0;        // paragraph of the essay that states the clue
    int code_2 = 0;        // sentence within that paragraph
    int field_length = 0;  // characters of the line as read, codes included
};

struct PresidentRecord {
    std::string name;
    // Every clue line of the record in file order, the four zany lines included at the end.
    std::vector<ClueLine> lines;
    int clue_count = 0;                        // lines without the four zany lines
    std::array<std::string, 3> zany_question;  // [1] and [2]
    std::array<std::string, 3> zany_answer;
};

class ContentTables {
public:
    static constexpr int kPresidentCount = 41;
    static constexpr int kEraCount = 3;

    ContentTables();

    int president_count() const { return kPresidentCount; }
    int era_count() const { return kEraCount; }
    // 12, 12, 17 for eras 1..3; 0 otherwise.
    static int era_size(int era);
    // Records 1-12 are era 1, 13-24 era 2, 25-41 era 3; 0 for any other number.
    static int era_of(int president);

    const std::string& president_name(int president) const;
    int clue_count(int president) const;
    const std::string& clue_text(int clue, int president) const;
    int clue_code_1(int clue, int president) const;
    int clue_code_2(int clue, int president) const;
    const std::string& zany_question(int pair, int president) const;
    const std::string& zany_answer(int pair, int president) const;

    // Records as read, index 0 is record 0 (clue lines met before the first name).
    std::vector<PresidentRecord> records;

private:
    const PresidentRecord* record(int president) const;
    const ClueLine* line(int clue, int president) const;
};

// The loaded tables, or an empty set when none was loaded: a screen opened without content
// shows empty cards and texts instead of failing.
const ContentTables& tables_or_empty(const ContentTables* tables);

}  // namespace gm
