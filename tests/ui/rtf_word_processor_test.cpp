// Documents as word processors save them, one fixture file per feature, read through the
// real reader.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/rtf_reader.h"

namespace gm::rtf {
namespace {

Document read_fixture(const std::string& name) {
    std::ifstream in(std::string(GM_RTF_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    std::ostringstream buf;
    buf << in.rdbuf();
    return parse(buf.str());
}

TEST(RtfWordProcessor, FixturesReadAsShown) {
    const std::pair<const char*, std::string> cases[] = {
        // cells separated by tabs, each row a line; an empty cell in a row's end adds nothing
        {"table.rtf", "Presidents\nName\tTerm\tParty\nAdams\t1797\nAfter the table.\n"},
        {"hidden.rtf", "Shown text, and visible end.\nPlain again."},
        {"spaces.rtf", "one two three four"},
        // a pair in negative and in positive form, then a lone high and a lone low half
        {"surrogates.rtf",
         "smile \xF0\x9F\x98\x80 and \xF0\x9F\x98\x80 end \xEF\xBF\xBDx \xEF\xBF\xBDy"},
        {"cp1250.rtf", "Dvo\xC5\x99\xC3\xA1k \xC5\xA1um\xC4\x9B\xC4\x8D"},
        {"cp1251.rtf", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80"},
        {"cp1252.rtf", "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D na\xC3\xAFve"},
        // Shift JIS through a font of charset 128, escaped and raw, then back to the page
        {"cp932.rtf", "Latin \xE3\x81\x82\xE3\x82\xA2\xE6\x97\xA5\xE6\xBC\xA2\xE5\xAD\x97\xC3\xA9"},
        {"charset_font.rtf", "\xC3\xA9 \xD0\x9F\xD0\xB0 \xC3\xA9"},
        // Symbol and Wingdings list bullets; Symbol's letters are Greek
        {"bullets.rtf",
         "\xE2\x80\xA2\tFirst item\n\xE2\x80\xA2\tSecond item\n\xE2\x80\xA2\tThird item\n"
         "\xE2\x80\xA2\tFourth item\n\xCE\xB1 \xCE\xB2\n"},
        {"footnote.rtf", "Lincoln spoke1 [1 At Gettysburg, 1863.] briefly."},
        {"object.rtf", "Before Result text after."},
        // a word of 37 letters goes whole with its number; one of 32 is a word, unknown
        {"long_word.rtf", "keepthis bolddone"},
    };
    for (const auto& [file, want] : cases) {
        const Document d = read_fixture(file);
        EXPECT_EQ(d.plain_text(), want) << file;
    }
}

TEST(RtfWordProcessor, HiddenTextAndTableCellsKeepTheFormatsAround) {
    const Document d = parse(R"({\rtf1 {\b A}\cell {\v\i x}B\cell\row})");
    EXPECT_EQ(d.plain_text(), "A\tB\n");
    const std::vector<rtf::Run> runs = d.runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_EQ(runs[0].text, "A");
    EXPECT_FALSE(runs[1].format.bold);
    EXPECT_FALSE(runs[1].format.italic);
}

TEST(RtfWordProcessor, DoubleByteTextCutOffOrBrokenShowsReplacementMarks) {
    const char* const prefix = R"({\rtf1\ansi\ansicpg932 )";
    const std::pair<std::string, std::string> cases[] = {
        {R"(\'82})", "\xEF\xBF\xBD"},                     // lead byte at a group's end
        {R"(\'82\'a0\'82)", "\xE3\x81\x82\xEF\xBF\xBD"},  // lead byte at the document's end
        {R"(\'82\par x})", "\xEF\xBF\xBD\nx"},            // a paragraph mark between the halves
    };
    for (const auto& [body, want] : cases)
        EXPECT_EQ(parse(prefix + body).plain_text(), want) << body;
}

}  // namespace
}  // namespace gm::rtf
