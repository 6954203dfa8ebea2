// The four help documents: they read cleanly through our RTF reader, headings are bold,
// and the rules they state are the game's.

#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <string>

#include "content/rtf_reader.h"
#include "support/run_folder.h"
#include "support/temp_folder.h"
#include "ui/rich_text_view.h"

namespace gm {
namespace {

using gm::test::read_bytes;
using gm::test::run_dir;

// The names are opened as written, relative to run_dir(), so each must match its file on disk
// letter for letter. The two tests that loop over this list cover a new document once it is added
// here. Later tests repeat some of these names as literals, so a renamed file has to be changed
// there too.
const char* const kHelpDocuments[] = {"Deccription of Gavelmoor.rtf", "scoring for Gavelmoor.rtf",
                                      "gavelmoor features.rtf", "The Gavelmoor IQ Test.rtf"};

// The buffer lives only until this function returns, so the document handed back must hold its own
// text and not point into it.
rtf::Document read_document(const std::string& name) {
    const auto bytes = read_bytes(run_dir() / name);
    // The size is passed along, so the view spans the whole file and does not end at a zero byte.
    return rtf::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Paragraphs of the document with whether every character of each is bold.
struct Paragraph {
    std::string text;
    // Starts true and is only ever cleared, so a paragraph without text also counts as bold;
    // whoever counts headings must rule out empty text first.
    bool all_bold = true;
};

// Runs follow changes of format, not paragraphs: one paragraph may gather text from several runs,
// and one run may hold several line breaks. Starting with one empty paragraph keeps out.back()
// valid from the first character, and the result is never empty. "A\nB\n" gives "A", "B" and a
// last empty paragraph.
std::vector<Paragraph> paragraphs(const rtf::Document& doc) {
    std::vector<Paragraph> out(1);
    for (const rtf::Run& run : doc.runs())
        for (char c : run.text) {
            if (c == '\n') {
                out.emplace_back();
                continue;
            }
            out.back().text += c;
            // A plain space between two bold words does not show, so it does not stop a paragraph
            // from being a heading.
            if (c != ' ' && !run.format.bold) out.back().all_bold = false;
        }
    return out;
}

TEST(HelpDocuments, ReadCleanlyWithBoldHeadingsInTheirTwoFonts) {
    for (const char* name : kHelpDocuments) {
        SCOPED_TRACE(name);
        const rtf::Document doc = read_document(name);
        const std::string text = doc.plain_text();
        // A failed ASSERT leaves the whole test, so the documents after this one go unchecked,
        // while the EXPECT lines below let the loop go on.
        ASSERT_GT(text.size(), 600u) << "missing or nearly empty";
        // A stray control character in the text means the markup is broken.
        EXPECT_EQ(text.find_first_of("\\{}"), std::string::npos);
        // The sets are compared whole: a third font fails the check, and so does a document that
        // uses only one of the two.
        std::set<std::string> fonts;
        for (const rtf::Run& run : doc.runs()) fonts.insert(std::string(doc.font_name(run.format)));
        EXPECT_EQ(fonts, (std::set<std::string>{"Arial", "Times New Roman"}));
        const auto paras = paragraphs(doc);
        ASSERT_FALSE(paras.empty());
        EXPECT_TRUE(paras.front().all_bold) << "the title is not bold: " << paras.front().text;
        // The title is counted as well, so a document with a title and three bold headings reaches
        // the four asked for.
        int headings = 0;
        for (const Paragraph& p : paras)
            if (!p.text.empty() && p.all_bold) ++headings;
        EXPECT_GE(headings, 4);
    }
}

TEST(HelpDocuments, LoadIntoTheHelpViewWithTheTitleInBold) {
    for (const char* name : kHelpDocuments) {
        SCOPED_TRACE(name);
        // A new view for each document, so no text or bold span of the one before can satisfy the
        // checks.
        RichTextView view(nullptr);
        ASSERT_TRUE(view.load_rtf_file(QString::fromStdString((run_dir() / name).string())));
        const auto bold = view.bold_spans();
        ASSERT_FALSE(bold.empty());
        // Position 0 is the first character, so the text has to open in bold; how far that span
        // reaches is not checked here.
        EXPECT_EQ(bold.front().first, 0);
        EXPECT_GT(view.toPlainText().size(), 600);
    }
}

// Both parts must stand in the same paragraph, in either order. The search is by plain substring
// and minds upper and lower case, so "5 points" is also found within "15 points"; choose parts
// that single out the line meant.
bool has_line_with(const std::vector<Paragraph>& paras, const std::string& a,
                   const std::string& b) {
    for (const Paragraph& p : paras)
        if (p.text.find(a) != std::string::npos && p.text.find(b) != std::string::npos) return true;
    return false;
}

// The numbers a player reads must be the ones the game applies.
TEST(HelpDocuments, ScoringStatesThePointsBonusesAndRankThresholds) {
    const auto paras = paragraphs(read_document("scoring for Gavelmoor.rtf"));
    // The expected wording is typed in here, not taken from the game's code, so a changed rule
    // needs a change both here and in the document. Rank names come twice because there are two
    // scales, one with its top rank from 125 and one from 99; a map keyed by name would lose one
    // of them. Within each scale the ranges join without a gap, as in 114 and 115, or 98 and 99.
    const std::pair<const char*, const char*> lines[] = {{"right pair", "33 points"},
                                                         {"wrong pair", "minus 33"},
                                                         {"right pair", "16 points"},
                                                         {"wrong pair", "minus 16"},
                                                         {"sixth pair", "20 points"},
                                                         {"third pair", "100 points"},
                                                         {"Level 1:", "under 15"},
                                                         {"Level 2:", "under 23"},
                                                         {"Level 3:", "under 18"},
                                                         {"Level 6:", "under 35"},
                                                         {"Levels 4 and 5:", "under 45"},
                                                         {"Level 7:", "under 90"},
                                                         {"right answer", "5 points"},
                                                         {"86.5", "86"},
                                                         {"87.5", "88"},
                                                         {"Novice", "79 and below"},
                                                         {"Learner:", "80 to 89"},
                                                         {"Advanced Learner", "90 to 99"},
                                                         {"Junior Historian", "100 to 109"},
                                                         {"Historian:", "110 to 114"},
                                                         {"Senior Historian", "115 to 119"},
                                                         {"Master Historian", "120 to 124"},
                                                         {"Brainiax", "125 and above"},
                                                         {"Novice", "19 and below"},
                                                         {"Learner:", "20 to 39"},
                                                         {"Master Learner", "40 to 59"},
                                                         {"Junior Historian", "60 to 69"},
                                                         {"Historian:", "70 to 79"},
                                                         {"Senior Historian", "80 to 89"},
                                                         {"Master Historian", "90 to 98"},
                                                         {"Brainiax", "99 and above"},
                                                         {"last 10 games", "10 games before"}};
    // EXPECT rather than ASSERT, so one run names every pair that is absent.
    for (const auto& [a, b] : lines) EXPECT_TRUE(has_line_with(paras, a, b)) << a << " ... " << b;
}

// The second count of rounds is half the first, rounded up: 15 and 8, 4 and 2, 7 and 4.
TEST(HelpDocuments, InstructionsGiveTheRoundsOfEverySubject) {
    const auto paras = paragraphs(read_document("Deccription of Gavelmoor.rtf"));
    EXPECT_TRUE(has_line_with(paras, "All Presidents", "15 rounds"));
    EXPECT_TRUE(has_line_with(paras, "All Presidents", "8 rounds"));
    // Here both counts sit in one string, so their order, the comma and the plain hyphens in the
    // range must match the document exactly.
    EXPECT_TRUE(has_line_with(paras, "1 - 12 or 13 - 25", "4 rounds, or 2 rounds"));
    EXPECT_TRUE(has_line_with(paras, "26 - 47", "7 rounds, or 4 rounds"));
    for (int level = 1; level <= 7; ++level)
        EXPECT_TRUE(has_line_with(paras, "Level " + std::to_string(level) + " - ", "Match"));
}

// A player without a mouse finds how to play in the help.
TEST(HelpDocuments, InstructionsAndTheIqTestTellHowToPlayByKeyboard) {
    // Each key has to share a paragraph with what it is paired with; naming the two in separate
    // paragraphs is not enough.
    const auto game = paragraphs(read_document("Deccription of Gavelmoor.rtf"));
    EXPECT_TRUE(has_line_with(game, "Tab", "card to card"));
    EXPECT_TRUE(has_line_with(game, "Space", "Enter"));
    EXPECT_TRUE(has_line_with(game, "Page Down", "essay"));
    EXPECT_TRUE(has_line_with(game, "Alt", "Escape"));
    const auto iq = paragraphs(read_document("The Gavelmoor IQ Test.rtf"));
    EXPECT_TRUE(has_line_with(iq, "keyboard", "Space"));
}

}  // namespace
}  // namespace gm
