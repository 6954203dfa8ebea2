#pragma once
// Content for the six-board tests: 41 records with four clues each, whose names, clues and
// essay codes say where they come from, and essays whose sentences can be located.

#include <filesystem>
#include <string>

#include "content/content_tables.h"

namespace gm::test {

// "Name <p>"; clue c of p is "Clue <c> of <p>." with codes (c, 2): paragraph c, sentence 2.
ContentTables six_fixture_content(int clues_per_president = 4);

// The fixture content written as a content file (presidents_numb.txt) holds it.
std::string six_fixture_content_file(int clues_per_president = 4);

// The essay of president p: five paragraphs, each of three sentences naming p, paragraph
// and sentence ("President <p> paragraph <k> sentence <s> ends here."), CR LF line ends.
std::string six_fixture_essay(int president);

// A fresh temporary folder holding the 41 fixture essays (and no pictures).
std::filesystem::path write_six_fixture_essays(const std::string& tag);

}  // namespace gm::test
