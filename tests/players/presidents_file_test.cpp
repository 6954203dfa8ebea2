// The presidents file beside the score history: its lines, its name beside any history, its
// append (one locked, flushed write that a failure takes back) and its readers, which skip
// damaged and foreign lines, and the game's end writing it with the history.

#include "players/presidents_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/history_path.h"
#include "core/session.h"
#include "players/game_record.h"
#include "players/history.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

// The suffix goes before the last extension of the file name alone: the dot in the folder
// "class.d" does not count, "a.b.txt" keeps its "a.b", and the leading dot of ".gavelmoor" starts
// no extension, so there the suffix goes at the end.
TEST(PresidentsPath, LiesBesideTheHistoryNamedAfterIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"gavelmoor.txt", "gavelmoor-presidents.txt"},
        {"run/gavelmoor.txt", "run/gavelmoor-presidents.txt"},
        {"/srv/class 7/scores.txt", "/srv/class 7/scores-presidents.txt"},
        {"/srv/class.d/history", "/srv/class.d/history-presidents"},
        {"home/.gavelmoor", "home/.gavelmoor-presidents"},
        {"a.b.txt", "a.b-presidents.txt"},
    };
    for (const auto& [history, presidents] : cases) EXPECT_EQ(presidents_path(history), presidents);
}

TEST(PresidentLine, TheDocumentedExampleReadsAndWritesBack) {
    const std::string line = "\"Ann Lee\",\"12-15-2026\",16,3,1,\"level 4\"";
    const auto record = parse_president_line(line);
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, (MeetingRecord{"Ann Lee", "12-15-2026", 16, 3, 1, {MeetingKind::game, 4}}));
    EXPECT_EQ(format_president_line(*record), line);

    // Round trips at the edges: 31 is the highest level that reads back and 50 the highest
    // president, since 32 and 51 are refused in DamagedAndForeignLinesAreNotRead. Zero right
    // answers are fine as long as the other count is not zero too.
    for (const Meeting m : {Meeting{MeetingKind::iq_test, kIqTestLevel},
                            Meeting{MeetingKind::practice, 2}, Meeting{MeetingKind::game, 31}}) {
        const MeetingRecord r{"Bo", "01-02-2025", 50, 0, 7, m};
        EXPECT_EQ(parse_president_line(format_president_line(r)), r) << meeting_text(m);
    }
    EXPECT_EQ(meeting_text({MeetingKind::iq_test, kIqTestLevel}), "IQ test");
    EXPECT_EQ(meeting_text({MeetingKind::practice, 2}), "practice 2");
}

TEST(PresidentLine, ANameIsStoredAsTheHistoryStoresIt) {
    // Double quotes inside the name become single ones and the tab a space, so the name cannot end
    // its own quoted field early. The stored name therefore differs from the one given, and the
    // line is only checked to parse, not to equal r. The empty Meeting is written as "level 1".
    const MeetingRecord r{"Jo \"JJ\"\tSmith", "01-02-2025", 3, 1, 0, {}};
    const std::string line = format_president_line(r);
    EXPECT_EQ(line, "\"Jo 'JJ' Smith\",\"01-02-2025\",3,1,0,\"level 1\"");
    ASSERT_TRUE(parse_president_line(line));
}

TEST(PresidentLine, DamagedAndForeignLinesAreNotRead) {
    // Nearly every entry is a good line with a single fault, so a rule that is dropped from the
    // parser shows up as one named line. Counts stop at 32767, which makes 32768 the first one
    // refused, and 0 right with 0 wrong is refused because such a line records no answer.
    const char* const lines[] = {
        // A score history line: five fields.
        "\"Ann\",\"12-15-2026\",4,0,85",
        // A field missing or one too many.
        "\"Ann\",\"12-15-2026\",16,3,\"level 4\"",
        "\"Ann\",\"12-15-2026\",16,3,1,\"level 4\",9",
        // Quotes where numbers belong, numbers where texts belong.
        "\"Ann\",\"12-15-2026\",\"16\",3,1,\"level 4\"",
        "Ann,\"12-15-2026\",16,3,1,\"level 4\"",
        "\"Ann\",12-15-2026,16,3,1,\"level 4\"",
        "\"Ann\",\"12-15-2026\",16,3,1,level 4",
        // Dates that are no date.
        "\"Ann\",\"2026-12-15\",16,3,1,\"level 4\"",
        "\"Ann\",\"13-15-2026\",16,3,1,\"level 4\"",
        "\"Ann\",\"12-32-2026\",16,3,1,\"level 4\"",
        "\"Ann\",\"\",16,3,1,\"level 4\"",
        // A president outside the records, counts out of range or signed, no answer at all.
        "\"Ann\",\"12-15-2026\",0,3,1,\"level 4\"",
        "\"Ann\",\"12-15-2026\",51,3,1,\"level 4\"",
        "\"Ann\",\"12-15-2026\",16,-3,1,\"level 4\"",
        "\"Ann\",\"12-15-2026\",16,+3,1,\"level 4\"",
        "\"Ann\",\"12-15-2026\",16,32768,1,\"level 4\"",
        "\"Ann\",\"12-15-2026\",16,0,0,\"level 4\"",
        "\"Ann\",\"12-15-2026\",16,,1,\"level 4\"",
        // Meetings this game does not write.
        "\"Ann\",\"12-15-2026\",16,3,1,\"level 0\"",
        "\"Ann\",\"12-15-2026\",16,3,1,\"level 32\"",
        "\"Ann\",\"12-15-2026\",16,3,1,\"level -1\"",
        "\"Ann\",\"12-15-2026\",16,3,1,\"Level 4\"",
        "\"Ann\",\"12-15-2026\",16,3,1,\"iq test\"",
        "\"Ann\",\"12-15-2026\",16,3,1,\"review 4\"",
        "\"Ann\",\"12-15-2026\",16,3,1,\"\"",
        // Cut short.
        "\"Ann\",\"12-15-2026\",16,3,1,\"level 4",
        "",
    };
    for (const char* line : lines) EXPECT_FALSE(parse_president_line(line)) << line;
}

// Six fields against the history's five keep the two formats apart in both directions; the first
// entry of the list above covers the other one.
TEST(PresidentLine, NeverReadAsAScoreHistoryLine) {
    EXPECT_FALSE(parse_history_line("\"Ann Lee\",\"12-15-2026\",16,3,1,\"level 4\""));
    EXPECT_FALSE(parse_history_line("\"Ann Lee\",\"12-15-2026\",16,3,1,\"IQ test\""));
}

// The key is the date as the number yyyymmdd, so comparing integers compares days. The texts
// themselves would not do: they start with the month, and "12-31-2025" sorts after "01-01-2026".
TEST(DateKey, OrdersDatesAndRefusesOthers) {
    EXPECT_EQ(date_key("12-15-2026"), 20261215);
    EXPECT_LT(date_key("12-31-2025"), date_key("01-01-2026"));
    // Zero marks a text that is no date and lies below the key of any real one. The form must
    // match exactly: a single-digit month, a two-digit year or one trailing space is enough to be
    // refused.
    for (const char* bad : {"", "1-15-2026", "12/15/2026", "00-15-2026", "12-00-2026", "12-15-26",
                            "12-15-2026 ", "ab-cd-efgh"})
        EXPECT_EQ(date_key(bad), 0) << bad;
}

class PresidentsFileTest : public ::testing::Test {
protected:
    // Only the two paths are worked out here. Neither file exists when a test starts, and the
    // tests that check that nothing was made rely on this.
    void SetUp() override {
        history_ = history_path(folder_.path());
        path_ = presidents_path(history_);
    }
    // Replaces the whole file on each call. The stream closes when the function returns, so the
    // bytes are in the file before the code under test opens it.
    void write_file(const std::string& bytes) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string file_bytes() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // With no name given it reads all players' records, otherwise those of that one player. Name
    // and date are copied into strings of their own, so the records outlive the callback. The
    // reader's result is dropped: a file that cannot be read gives an empty list.
    std::vector<MeetingRecord> records(const std::string* only = nullptr) const {
        std::vector<MeetingRecord> out;
        auto keep = [&](const MeetingFields& f) {
            out.push_back({std::string(f.name), std::string(f.date), f.president, f.right, f.wrong,
                           f.meeting});
        };
        if (only)
            read_president_records_of(path_, *only, keep);
        else
            read_president_records(path_, keep);
        return out;
    }
    // Each tuple is president, right, wrong. The answers are replayed one at a time, as {16, 3, 1}
    // makes three right() calls and one wrong() call for president 16.
    static PresidentTally tally(std::initializer_list<std::tuple<int, int, int>> counts) {
        PresidentTally t;
        for (const auto& [p, right, wrong] : counts) {
            for (int i = 0; i < right; ++i) t.right(p);
            for (int i = 0; i < wrong; ++i) t.wrong(p);
        }
        return t;
    }

    test::TempFolder folder_;
    std::string history_;
    std::string path_;
    // A test that leaves the date alone gets "04-12-2000", which the expected records below
    // contain.
    test::FakeClock clock_;
};

TEST_F(PresidentsFileTest, OneGameIsOneLinePerPresidentInRecordOrder) {
    clock_.date = "12-15-2026";
    // Given as 16, 2, 40 on purpose: the lines must come out by president number, 2, 16, 40, not
    // in the order the presidents were met.
    const PresidentTally met = tally({{16, 3, 1}, {2, 1, 0}, {40, 0, 2}});
    ASSERT_TRUE(
        append_president_records(path_, clock_, "Ann Lee", {MeetingKind::game, 4}, met, true).ok);
    EXPECT_EQ(file_bytes(),
              "\"Ann Lee\",\"12-15-2026\",2,1,0,\"level 4\"\r\n"
              "\"Ann Lee\",\"12-15-2026\",16,3,1,\"level 4\"\r\n"
              "\"Ann Lee\",\"12-15-2026\",40,0,2,\"level 4\"\r\n");
}

TEST_F(PresidentsFileTest, NothingMetWritesNothingAndMakesNoFile) {
    // An empty tally counts as success even though creating the file is allowed here, so the
    // caller has nothing to report.
    EXPECT_TRUE(append_president_records(path_, clock_, "Ann", {}, PresidentTally{}, true).ok);
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(PresidentsFileTest, AMissingFileIsMadeOnlyWhenAllowed) {
    // The last argument says whether a missing file may be made. With false the append fails, and
    // its error must name both the file and its folder.
    const HistoryResult refused =
        append_president_records(path_, clock_, "Ann", {}, tally({{1, 1, 0}}), false);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(
        refused.error.find("the presidents file gavelmoor-presidents.txt in " + folder_.path()),
        std::string::npos)
        << refused.error;
    EXPECT_FALSE(fs::exists(path_));

    // An existing file takes lines either way.
    write_file("");
    EXPECT_TRUE(append_president_records(path_, clock_, "Ann", {}, tally({{1, 1, 0}}), false).ok);
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(PresidentsFileTest, ACutLastLineStaysDamagedAndTheNewLinesAreRead) {
    // The second record has no line end. The append must close that line first; otherwise Bo's
    // record would be glued to it and both would be lost as one damaged line. The byte-order mark
    // must not spoil the first record either.
    write_file("\xEF\xBB\xBF\"Ann\",\"01-02-2025\",5,1,0,\"level 1\"\n\"Ann\",\"01-02-2025\",6,1");
    ASSERT_TRUE(append_president_records(path_, clock_, "Bo", {MeetingKind::iq_test, -1},
                                         tally({{7, 0, 1}}), true)
                    .ok);
    const auto got = records();
    // President 5 from behind the byte-order mark and the new 7; the cut line for president 6
    // stays unread.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].president, 5);
    EXPECT_EQ(got[1], (MeetingRecord{"Bo", "04-12-2000", 7, 0, 1, {MeetingKind::iq_test, -1}}));
}

TEST_F(PresidentsFileTest, AFailedWriteOrFlushTakesTheWholeGameBack) {
    const std::string before = "\"Ann\",\"01-02-2025\",5,1,0,\"level 1\"\r\n";
    const PresidentTally met = tally({{1, 1, 0}, {2, 2, 0}, {3, 0, 1}});
    int writes = 0;
    HistoryFileLayer part_way;
    // The first call really writes half of the bytes and reports that short count, so the append
    // has to call again for the rest, and then the disk is full. Part of the game is in the file
    // at that moment, which is what the append must take back.
    part_way.write = [&writes](int fd, const void* data, std::size_t size) -> ssize_t {
        if (writes++ == 0) return ::write(fd, data, size / 2);
        errno = ENOSPC;
        return -1;
    };
    HistoryFileLayer no_flush;
    // Here the write is left at its default and only the flush fails, so a game counts as saved
    // only once it is flushed.
    no_flush.fsync = [](int) {
        errno = EIO;
        return -1;
    };
    for (const HistoryFileLayer* layer : {&part_way, &no_flush}) {
        // Each round starts from the same bytes, so the comparison at the end of the loop proves
        // that the file was restored exactly, with no half line left behind.
        write_file(before);
        const HistoryResult r =
            append_president_records(path_, clock_, "Bo", {}, met, true, *layer);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.line_kept);
        EXPECT_NE(r.error.find("the presidents file"), std::string::npos) << r.error;
        EXPECT_EQ(file_bytes(), before);
    }
}

TEST_F(PresidentsFileTest, AnotherCopyHoldingTheLockIsWaitedForThenReported) {
    write_file("");
    HistoryFileLayer holder;
    holder.lock_timeout = std::chrono::milliseconds(50);
    // The hook runs inside the outer append, on the same thread, while the lock is held. The lock
    // must therefore hold between two opens of the file in one process; fcntl record locks belong
    // to the process and would let the inner append through.
    holder.on_locked = [&] {
        // A second append while this one holds the lock.
        HistoryFileLayer waiting;
        // The outer append cannot release its lock until this inner one returns, so the wait has
        // to end by itself; 50 ms also keeps the test short.
        waiting.lock_timeout = std::chrono::milliseconds(50);
        const HistoryResult r =
            append_president_records(path_, clock_, "Bo", {}, tally({{2, 1, 0}}), true, waiting);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("another copy of the game kept it locked"), std::string::npos)
            << r.error;
    };
    ASSERT_TRUE(
        append_president_records(path_, clock_, "Ann", {}, tally({{1, 1, 0}}), true, holder).ok);
    // Ann's line alone: the append that gave up left nothing behind, and the holder finished
    // normally after it.
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(PresidentsFileTest, ReadersSkipDamagedAndForeignLinesAndFindOnePlayersOwn) {
    write_file(
        "\"Ann\",\"01-02-2025\",5,1,0,\"level 1\"\r\n"
        "\"Ann\",\"01-02-2025\",4,0,85\r\n"                  // a score history line
        "\"Ann\",\"01-02-2025\",6,1,0,\"tournament 1\"\r\n"  // a meeting this game does not know
        "garbage\r\n"
        "\"Bo\",\"01-03-2025\",6,2,1,\"IQ test\"\r"  // a lone CR ends a line
        "\"Ann Lee\",\"01-03-2025\",7,1,0,\"practice 3\"\n"
        "\"Ann\",\"01-04-2025\",8,0,1,\"level 2\"\r\n" +
        std::string(5000, 'x') +
        "\r\n"                                        // longer than any line
        "\"Ann\",\"01-05-2025\",9,1,0,\"level 2\"");  // cut off
    const std::string ann = "Ann";
    const auto all = records();
    // Presidents 5, 6 (Bo), 7 and 8. The last line, for president 9, has all its fields but no
    // line end, so it is not a record.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].meeting, (Meeting{MeetingKind::iq_test, kIqTestLevel}));
    EXPECT_EQ(all[2].meeting, (Meeting{MeetingKind::practice, 3}));
    // The whole name must match: "Ann Lee" is not among the records of "Ann", which leaves
    // presidents 5 and 8.
    const auto anns = records(&ann);
    ASSERT_EQ(anns.size(), 2u);
    EXPECT_EQ(anns[0].president, 5);
    EXPECT_EQ(anns[1].president, 8);
}

TEST_F(PresidentsFileTest, AMissingFolderOrPipeIsNoFileToRead) {
    int visits = 0;
    EXPECT_FALSE(read_president_records(path_, [&](const MeetingFields&) { ++visits; }));
    // Opening a pipe that has no writer normally blocks, so a reader that opened it like a plain
    // file would hang here instead of returning false.
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    EXPECT_FALSE(read_president_records(path_, [&](const MeetingFields&) { ++visits; }));
    EXPECT_EQ(visits, 0);
}

// The game's end: the score line and the presidents' lines in one step, one message for what
// could not be saved.
class FinishedGameTest : public PresidentsFileTest {
protected:
    // The level ends up in the records as {game, 3} or {practice, 3}, depending on which record
    // function the test calls.
    FinishedGameTest() {
        session_.player_name = "Ann Lee";
        session_.game_level = 3;
        session_.subject_choice = 1;
    }
    Session session_;
    test::ScriptedDialogs dialogs_;
};

TEST_F(FinishedGameTest, WritesTheScoreAndThePresidentsMet) {
    const HistoryResult r =
        record_finished_game(session_, clock_, dialogs_, history_, 88, tally({{12, 2, 1}}));
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(dialogs_.shown.empty());
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0],
              (MeetingRecord{"Ann Lee", "04-12-2000", 12, 2, 1, {MeetingKind::game, 3}}));

    // The level alone turns a game into an IQ test in the presidents file; the call is otherwise
    // the same. The new line is appended, so back() finds it.
    session_.game_level = kIqTestLevel;
    record_finished_game(session_, clock_, dialogs_, history_, 40, tally({{12, 0, 1}}));
    EXPECT_EQ(records().back().meeting, (Meeting{MeetingKind::iq_test, kIqTestLevel}));
    int games = 0;
    read_history_records(history_, [&](const HistoryRecord&) { ++games; });
    EXPECT_EQ(games, 2);
}

TEST_F(FinishedGameTest, APresidentsFileThatCannotBeWrittenIsToldWhileTheScoreIsSaved) {
    fs::create_directories(path_);  // a folder where the file should be
    // The result speaks for the score only: it is ok although the presidents were not saved, and
    // that failure reaches the player through the dialog.
    const HistoryResult r =
        record_finished_game(session_, clock_, dialogs_, history_, 88, tally({{12, 2, 1}}));
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(session_.last_game_saved);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].title, kPresidentsNotSavedTitle);
    EXPECT_NE(dialogs_.shown[0].text.find("presidents file gavelmoor-presidents.txt"),
              std::string::npos)
        << dialogs_.shown[0].text;
}

TEST_F(FinishedGameTest, NoPresidentsFileIsMadeWhereTheHistoryCouldNotBe) {
    // A configured history that has gone (a network folder that came loose) is not made
    // again, and no presidents file is made beside it.
    set_history_origin(history_, HistoryOrigin::configured, "--history");
    const HistoryResult r =
        record_finished_game(session_, clock_, dialogs_, history_, 88, tally({{12, 2, 1}}));
    EXPECT_FALSE(r.ok);
    // Both losses share one dialog under the score's title, so its text has to mention the
    // presidents file as well.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].title, kScoreNotSavedTitle);
    EXPECT_NE(dialogs_.shown[0].text.find("presidents file"), std::string::npos)
        << dialogs_.shown[0].text;
    EXPECT_FALSE(fs::exists(history_));
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(FinishedGameTest, APracticeWritesItsPresidentsButNoScore) {
    // A practice makes its presidents file only beside a history that exists, so one is put there
    // first. Its single game must still be the only one afterwards.
    std::ofstream(history_, std::ios::binary) << "\"Bo\",\"01-02-2025\",1,0,50\r\n";
    const HistoryResult r =
        record_practice_game(session_, clock_, dialogs_, history_, tally({{9, 1, 2}}));
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(dialogs_.shown.empty());
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].meeting, (Meeting{MeetingKind::practice, 3}));
    int games = 0;
    read_history_records(history_, [&](const HistoryRecord&) { ++games; });
    EXPECT_EQ(games, 1);

    // Beside no history, nothing is made, and the player is told.
    fs::remove(history_);
    fs::remove(path_);
    EXPECT_FALSE(record_practice_game(session_, clock_, dialogs_, history_, tally({{9, 1, 0}})).ok);
    EXPECT_FALSE(fs::exists(path_));
    // Dialogs add up over the test, so a count of one also shows that the first practice raised
    // none.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].title, kPresidentsNotSavedTitle);
}

}  // namespace
}  // namespace gm
