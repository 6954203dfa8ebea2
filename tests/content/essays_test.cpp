#include "content/essays.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gm {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

TEST(EssayFiles, NamesByRecordNumber) {
    EXPECT_EQ(essay_file_name(7), "presidents_7.txt");
    EXPECT_EQ(essay_file_name(41), "presidents_41.txt");
    EXPECT_EQ(picture_file_name(7), "pres_7.bmp");
    EXPECT_EQ(picture_file_name(12), "pres_12.bmp");
}

TEST(SplitParagraphs, Cases) {
    struct Case {
        const char* what;
        std::string text;
        Strings paragraphs;
    };
    const std::string long1 = "A paragraph of more than fifteen characters.";
    const std::string long2 = "Another paragraph, also long enough.";
    const Case cases[] = {
        {"a short title joins the paragraph after it",
         "Title\r\n\r\n" + long1 + "\r\n",
         {"Title" + long1}},
        {"runs of empty lines make no empty paragraphs",
         long1 + "\r\n\r\n\r\n\r\n" + long2 + "\r\n",
         {long1, long2}},
        {"a line break inside a paragraph is removed without a blank",
         "It reached the end of\r\nline and went on.\r\n",
         {"It reached the end ofline and went on."}},
        {"after a final empty line the last paragraph is empty",
         long1 + "\r\n\r\n\r\n",
         {long1, ""}},
        {"the last two characters are not looked at", long1 + "XY", {long1}},
        {"exactly fifteen characters do not close a paragraph",
         "123456789012345\r\n\r\n" + long1 + "\r\n",
         {"123456789012345" + long1}},
        {"sixteen characters do",
         "1234567890123456\r\n\r\n" + long1 + "\r\n",
         {"1234567890123456", long1}},
        {"a lone LF is dropped like a CR",
         "first part\nsecond part of it\r\n",
         {"first partsecond part of it"}},
        {"tiny texts", "ab", {""}},
        {"empty", "", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(split_paragraphs(c.text), c.paragraphs) << c.what;
}

TEST(SplitSentences, Cases) {
    struct Case {
        const char* what;
        std::string paragraph;
        Strings sentences;
    };
    const Case cases[] = {
        {"two sentences; the blank starts the second, the final period is dropped",
         "The first sentence ends here. The second follows.",
         {"The first sentence ends here.", " The second follows"}},
        {"a short sentence does not end",
         "It was 5 p.m. when he spoke.",
         {"It was 5 p.m. when he spoke"}},
        {"a question mark ends one; a quote may follow",
         "Who could have known? \"Nobody,\" he said. He smiled.",
         {"Who could have known?", " \"Nobody,\" he said.", " He smiled"}},
        {"a period before a quote",
         "He wrote: \"It is done.\" Then he slept well.",
         {"He wrote: \"It is done.", "\" Then he slept well"}},
        {"an exclamation mark does not end a sentence",
         "What a day it was! And then more came.",
         {"What a day it was! And then more came"}},
        {"a period not followed by a blank or quote does not end one",
         "The number was 3.14159 exactly, or so. Next.",
         {"The number was 3.14159 exactly, or so.", " Next"}},
        {"a boundary before the last character leaves an empty last sentence",
         "Sixteen chars ok. ",
         {"Sixteen chars ok.", ""}},
        {"empty", "", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(split_sentences(c.paragraph), c.sentences) << c.what;
}

TEST(EssayForms, WholeAndExcerptJoinWithBlankLines) {
    const Strings p = {"First paragraph.", "Second one here.", "Third and last."};
    EXPECT_EQ(whole_essay(p), "First paragraph.\r\n\r\nSecond one here.\r\n\r\nThird and last.");
    EXPECT_EQ(essay_excerpt(p, 2), "Second one here.\r\n\r\nThird and last.");
    EXPECT_EQ(essay_excerpt(p, 3), "Third and last.");
    EXPECT_EQ(essay_excerpt(p, 4), "");
}

TEST(LocateClueSentence, FindsTheSpanInEachForm) {
    const std::string s1 = "The opening sentence is here.";
    const std::string s2 = " The second sentence follows.";
    const std::string s3 = " A third closes it";  // the final period is not in a sentence
    const Strings paragraphs = {"Paragraph number one is this.", "Paragraph two, also long.",
                                s1 + s2 + s3 + "."};
    const std::string whole = whole_essay(paragraphs);
    const std::string excerpt = essay_excerpt(paragraphs, 3);

    // In the whole essay the third paragraph starts after paragraphs 1 and 2 plus 8.
    const int third = static_cast<int>(paragraphs[0].size() + paragraphs[1].size()) + 8;
    TextSpan span = locate_clue_sentence(paragraphs, 3, 1, EssayForm::whole);
    EXPECT_EQ(span.offset, third);
    EXPECT_EQ(whole.substr(span.offset, span.length), s1);

    span = locate_clue_sentence(paragraphs, 3, 2, EssayForm::whole);
    EXPECT_EQ(whole.substr(span.offset, span.length), s2);
    span = locate_clue_sentence(paragraphs, 3, 2, EssayForm::excerpt);
    EXPECT_EQ(span.offset, static_cast<int>(s1.size()));
    EXPECT_EQ(excerpt.substr(span.offset, span.length), s2);

    // The last sentence stops one character before the end of the paragraph.
    span = locate_clue_sentence(paragraphs, 3, 3, EssayForm::excerpt);
    EXPECT_EQ(excerpt.substr(span.offset, span.length), s3);
    EXPECT_EQ(span.offset + span.length, static_cast<int>(excerpt.size()) - 1);

    span = locate_clue_sentence(paragraphs, 1, 1, EssayForm::whole);
    EXPECT_EQ(span.offset, 0);
    EXPECT_EQ(span.length, static_cast<int>(paragraphs[0].size()) - 1);
}

TEST(LocateClueSentence, CodesPastTheTextMarkNothing) {
    const Strings paragraphs = {"One sentence only, long enough.",
                                "Two here, the first one. And then a second."};
    const std::pair<int, int> codes[] = {{2, 3}, {2, 5},   {3, 1},  {0, 1},
                                         {1, 0}, {-1, -1}, {99, 99}};
    for (auto [p, s] : codes) {
        for (EssayForm form : {EssayForm::whole, EssayForm::excerpt})
            EXPECT_EQ(locate_clue_sentence(paragraphs, p, s, form).length, 0) << p << "," << s;
    }
    EXPECT_EQ(locate_clue_sentence({}, 1, 1, EssayForm::whole).length, 0);
}

TEST(SplitParagraphs, NoFixedLimits) {
    // Far beyond 32,767 bytes, 30 paragraphs and 20 sentences: still read whole.
    std::string text;
    std::string big_paragraph;
    for (int s = 0; s < 200; ++s) big_paragraph += "This sentence is long enough. ";
    for (int p = 0; p < 100; ++p) text += big_paragraph + "\r\n\r\n";
    ASSERT_GT(text.size(), 32767u * 10);
    const Strings paragraphs = split_paragraphs(text);
    ASSERT_EQ(paragraphs.size(), 101u);  // the final empty line leaves an empty last one
    EXPECT_EQ(split_sentences(paragraphs[99]).size(), 201u);  // the last one empty
    const TextSpan span = locate_clue_sentence(paragraphs, 100, 200, EssayForm::whole);
    EXPECT_GT(span.length, 0);
    EXPECT_EQ(whole_essay(paragraphs).substr(span.offset, span.length),
              " This sentence is long enough.");
}

class EssayFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("gm_essays_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(EssayFolder, ReadsTheFileUnchanged) {
    const std::string bytes = "Line one\r\n\r\nLine \xe9two; with \"quotes\"\r\n";
    std::ofstream(dir_ / "presidents_7.txt", std::ios::binary) << bytes;
    const EssayText e = read_essay_text(dir_.string(), 7);
    ASSERT_TRUE(e.ok) << e.error;
    EXPECT_EQ(e.text, bytes);
}

TEST_F(EssayFolder, AMissingEssayNamesTheFile) {
    EssayText e = read_essay_text(dir_.string(), 12);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.error.find("presidents_12.txt"), std::string::npos) << e.error;
    fs::create_directory(dir_ / "presidents_13.txt");  // not a file
    e = read_essay_text(dir_.string(), 13);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.error.find("presidents_13.txt"), std::string::npos) << e.error;
}

}  // namespace
}  // namespace gm
