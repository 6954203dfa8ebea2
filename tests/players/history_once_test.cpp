// The history is read once per run: after the start-up's scan, signing in, finishing games and
// opening the summary read no byte of the file again, yet every answer is the one a full read
// would give, lines another copy of the game appends included.

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/startup_rules.h"
#include "content/content_tables.h"
#include "core/session.h"
#include "players/game_record.h"
#include "players/history.h"
#include "players/history_memory.h"
#include "players/sign_in_rules.h"
#include "scores/summary_view.h"
#include "support/fakes.h"
#include "temp_history.h"

namespace gm {
namespace {

class HistoryOnceTest : public test::TempHistory {
protected:
    // A memory whose reads are counted, as the start-up would leave it in the session.
    void start() {
        HistoryFileLayer layer;
        layer.pread = [this](int fd, void* data, std::size_t size, off_t offset) {
            const ssize_t n = ::pread(fd, data, size, offset);
            if (n > 0) bytes_read += n;
            return n;
        };
        session.history = std::make_shared<HistoryMemory>(path_, layer);
        session.known_players = session.history->known_players();
        bytes_read = 0;
    }

    Session session;
    test::ScriptedRandom random;
    test::RecordingSound sound;
    test::ScriptedDialogs dialogs;
    ssize_t bytes_read = 0;
};

TEST_F(HistoryOnceTest, SignInGamesAndSummaryReadNothingAgain) {
    write_file(
        "\"Ann\",\"04-12-2000\",3,0,50\r\n\"Bo\",\"04-12-2000\",2,1,70\r\n"
        "\"Ann\",\"04-12-2000\",5,2,60\r\n\"Ann\",\"04-12-2000\",9,2,1\r\n");
    start();
    EXPECT_EQ(session.known_players, (std::vector<std::string>{"Ann", "Bo"}));

    SignInRules sign_in(session, Services{clock_, random, sound, dialogs}, path_);
    sign_in.choose("Ann");
    EXPECT_EQ(std::pair(int{session.game_level}, int{session.subject_choice}), std::pair(5, 2));

    for (const int score : {61, 62}) {
        ASSERT_TRUE(record_finished_game(session, clock_, dialogs, path_, score).ok);
        EXPECT_EQ(summary_scores(session, path_).back(), score);
    }
    EXPECT_EQ(summary_scores(session, path_), (std::vector<int>{60, 61, 62}));
    EXPECT_EQ(bytes_read, 0);
    // What the memory says is what the file says.
    EXPECT_EQ(scores_at(path_, "Ann", 5, 2), (std::vector<int>{60, 61, 62}));
}

TEST_F(HistoryOnceTest, AnotherCopysLinesAreReadOnceAndCount) {
    write_file("\"Ann\",\"04-12-2000\",5,2,60\r\n");
    start();
    session.set_player_names("Ann");
    session.game_level = 5;
    session.subject_choice = 2;

    // Another copy of the game, sharing the file, appends before this one does.
    ASSERT_TRUE(append_history_record(path_, clock_, "Ann", 5, 2, 90).ok);
    const std::string theirs = "\"Ann\",\"04-12-2000\",5,2,90\r\n";
    ASSERT_TRUE(record_finished_game(session, clock_, dialogs, path_, 70).ok);
    const std::string ours = "\"Ann\",\"04-12-2000\",5,2,70\r\n";
    EXPECT_EQ(summary_scores(session, path_), (std::vector<int>{60, 90, 70}));
    // Only the lines appended since the start were read, each once.
    EXPECT_EQ(bytes_read, static_cast<ssize_t>(theirs.size() + ours.size()));

    ASSERT_TRUE(record_finished_game(session, clock_, dialogs, path_, 71).ok);
    EXPECT_EQ(summary_scores(session, path_), (std::vector<int>{60, 90, 70, 71}));
    EXPECT_EQ(bytes_read, static_cast<ssize_t>(theirs.size() + ours.size()));
}

TEST_F(HistoryOnceTest, AFailedAppendChangesNothingRemembered) {
    write_file("\"Ann\",\"04-12-2000\",5,2,60\r\n");
    start();
    session.set_player_names("Ann");
    session.game_level = 5;
    session.subject_choice = 2;
    HistoryResult failed;
    failed.ok = false;
    session.history->appended({"Ann", "", 5, 2, 99}, failed);
    EXPECT_EQ(session.history->scores_at("Ann", 5, 2), std::vector<int>{60});
}

// A flush that fails tells the player the score was not saved; the summary then counts the
// game once: from the message when the line was taken out again, from the file when another
// writer's bytes behind it kept it there.
TEST_F(HistoryOnceTest, AFailedFlushCountsTheGameOnce) {
    const std::string before = "\"Ann\",\"04-12-2000\",5,2,60\r\n";
    for (const bool other_writer : {false, true}) {
        SCOPED_TRACE(other_writer ? "another writer's line behind it" : "alone");
        write_file(before);
        start();
        session.set_player_names("Ann");
        session.game_level = 5;
        session.subject_choice = 2;
        HistoryFileLayer layer;
        layer.fsync = [&](int) {
            if (other_writer) {
                // A copy of the game that takes no lock.
                std::ofstream(path_, std::ios::binary | std::ios::app)
                    << "\"Bo\",\"04-12-2000\",1,0,5\r\n";
            }
            errno = EIO;
            return -1;
        };
        const std::size_t shown = dialogs.shown.size();
        const HistoryResult r =
            record_finished_game(session, clock_, dialogs, path_, 70, {}, layer);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.line_kept, other_writer);
        ASSERT_EQ(dialogs.shown.size(), shown + 1);
        EXPECT_EQ(dialogs.shown.back().title, kScoreNotSavedTitle);
        if (!other_writer) {
            EXPECT_EQ(file_bytes(), before);
        }
        EXPECT_EQ(summary_scores(session, path_), (std::vector<int>{60, 70}));
    }
}

TEST_F(HistoryOnceTest, StartUpLeavesItsScanInTheSession) {
    write_file("\"zed\",\"04-12-2000\",4,1,50\r\n\"Amy\",\"04-12-2000\",2,0,60\r\n");
    HistoryScanJob scan;
    scan.start(path_);
    scan.finish(session);
    ASSERT_NE(session.history, nullptr);
    EXPECT_EQ(session.history->path(), path_);
    EXPECT_EQ(session.known_players, (std::vector<std::string>{"zed", "Amy"}));
    // The list order is sorted with the names, off the main thread too.
    ASSERT_EQ(session.known_players_by_name.size(), 2u);
    EXPECT_EQ(session.known_players[session.known_players_by_name[0]], "Amy");
    EXPECT_EQ(session.history->last_level_and_subject("zed"), std::pair(4, 1));
}

// The startup screen notes the scan when it loads and starts it once its window is up; a
// sign-in asked for before that starts it and waits. Either way it reads the file as it is
// then, not as it was when noted.
TEST_F(HistoryOnceTest, ANotedScanReadsTheFileWhenItStarts) {
    write_file("\"zed\",\"04-12-2000\",4,1,50\r\n");
    for (const bool launched_first : {true, false}) {
        SCOPED_TRACE(launched_first ? "launched, then finished" : "finished at once");
        HistoryScanJob scan;
        scan.start_later(path_);
        EXPECT_TRUE(scan.started());
        write_file("\"zed\",\"04-12-2000\",4,1,50\r\n\"Amy\",\"04-12-2000\",2,0,60\r\n");
        if (launched_first) scan.launch();
        scan.finish(session);
        EXPECT_EQ(session.known_players, (std::vector<std::string>{"zed", "Amy"}));
        write_file("\"zed\",\"04-12-2000\",4,1,50\r\n");
    }
}

}  // namespace
}  // namespace gm
