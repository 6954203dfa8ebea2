// The Leitner rule of mastery: the box after a run of meetings, the weakest-first order, and
// the book read from a presidents file of several players.

#include "mastery/mastery.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/history_path.h"
#include "support/temp_folder.h"

namespace gm {
namespace {

// A meeting: answers right and wrong.
struct Answers {
    int right = 0;
    int wrong = 0;
};

TEST(MasteryBox, FollowsTheRunOfMeetings) {
    struct Case {
        const char* what;
        std::vector<Answers> meetings;
        int box;
    };
    const Case cases[] = {
        {"never met", {}, 0},
        {"first meeting with a wrong answer", {{2, 1}}, 1},
        {"first meeting with none", {{1, 0}}, 2},
        {"rises one box a meeting", {{1, 0}, {3, 0}, {1, 0}}, 4},
        {"stops at the top", {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}, 5},
        {"any wrong answer drops to box 1", {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {9, 1}}, 1},
        {"and it climbs again from there", {{1, 0}, {1, 0}, {0, 2}, {1, 0}}, 2},
        {"wrong again in box 1 stays in box 1", {{0, 1}, {0, 1}}, 1},
        {"a meeting with no answers is no fault", {{0, 0}}, 2},
    };
    for (const Case& c : cases) {
        MasteryBook book;
        int day = 1;
        for (const Answers& a : c.meetings) book.meet(7, 20250100 + day++, a.right, a.wrong);
        const PresidentMastery& m = book.of(7);
        EXPECT_EQ(m.box, c.box) << c.what;
        EXPECT_EQ(m.meetings, static_cast<int>(c.meetings.size())) << c.what;
        EXPECT_EQ(m.last_met, c.meetings.empty() ? 0 : 20250100 + day - 1) << c.what;
    }
}

TEST(MasteryBox, AddsUpAnswersAndIgnoresNumbersOutsideTheRecords) {
    MasteryBook book;
    book.meet(3, 20250101, 2, 1);
    book.meet(3, 20250102, 4, 0);
    book.meet(0, 20250101, 1, 0);
    book.meet(kPresidentSlots, 20250101, 1, 0);
    EXPECT_EQ(book.of(3).right, 6);
    EXPECT_EQ(book.of(3).wrong, 1);
    EXPECT_FALSE(book.of(0).met());
    EXPECT_FALSE(book.of(kPresidentSlots).met());
    EXPECT_FALSE(book.of(-4).met());
}

TEST(WeakestFirst, MissedThenNeverMetThenTheRestByBoxAndAge) {
    struct Meet {
        int president;
        int date;
        Answers answers;
    };
    struct Case {
        const char* what;
        std::vector<Meet> meetings;
        std::vector<int> presidents;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"nobody met: content order", {}, {4, 1, 3, 2}, {4, 1, 3, 2}},
        {"missed before never met before known",
         {{1, 20250101, {1, 0}}, {2, 20250101, {0, 1}}},
         {1, 2, 3},
         {2, 3, 1}},
        {"missed: longest unmet first, then the lower number",
         {{1, 20250105, {0, 1}}, {2, 20250103, {0, 1}}, {3, 20250105, {0, 1}}},
         {3, 2, 1},
         {2, 1, 3}},
        {"the rest: lowest box first",
         {{1, 20250101, {1, 0}}, {1, 20250102, {1, 0}}, {2, 20250103, {1, 0}}},
         {1, 2},
         {2, 1}},
        {"the rest, one box: longest unmet first",
         {{1, 20250109, {1, 0}}, {2, 20250102, {1, 0}}},
         {1, 2},
         {2, 1}},
        {"a president the content lacks is left out",
         {{60, 20250101, {0, 1}}},
         {1, 0, 60, 2},
         {1, 2}},
    };
    for (const Case& c : cases) {
        MasteryBook book;
        for (const Meet& m : c.meetings)
            book.meet(m.president, m.date, m.answers.right, m.answers.wrong);
        EXPECT_EQ(book.weakest_first(c.presidents), c.order) << c.what;
    }
}

TEST(ReadMastery, TakesOnePlayersLinesInFileOrder) {
    test::TempFolder folder;
    const std::string path = presidents_path(history_path(folder.path()));
    EXPECT_FALSE(read_mastery(path, "Ann").of(5).met()) << "no file yet";

    std::ofstream(path, std::ios::binary) << "\"Ann\",\"01-02-2025\",5,1,0,\"level 1\"\r\n"
                                             "\"Annabel\",\"01-03-2025\",5,0,1,\"level 1\"\r\n"
                                             "\"ann\",\"01-03-2025\",5,0,1,\"level 1\"\r\n"
                                             "\"Ann\",\"01-03-2025\",5,2,0,\"IQ test\"\r\n"
                                             "\"Ann\",\"01-03-2025\",6,0,1,\"practice 2\"\r\n"
                                             "\"Ann\",\"01-04-2025\",6,1,0,\"level 9\"\r\n"
                                             "\"Ann\",\"01-05-2025\",5,0,1,\"someday 1\"\r\n"
                                             "\"Ann\",\"01-05-2025\",7,0,1,\"level 1\"";  // cut off
    const MasteryBook ann = read_mastery(path, "Ann");
    EXPECT_EQ(ann.of(5).box, 3);
    EXPECT_EQ(ann.of(5).last_met, 20250103);
    EXPECT_EQ(ann.of(6).box, 2);
    EXPECT_EQ(ann.of(6).meetings, 2);
    EXPECT_FALSE(ann.of(7).met());
    EXPECT_EQ(read_mastery(path, "Annabel").of(5).box, 1);
}

}  // namespace
}  // namespace gm
