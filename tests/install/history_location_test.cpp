// A history file kept apart from the content (a user's data folder, a classroom's shared
// file): start-up, sign-in, the end of a game and the score summary all use that one file,
// and nothing is written beside the content.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/startup_rules.h"
#include "content/content_tables.h"
#include "players/game_record.h"
#include "players/sign_in_rules.h"
#include "scores/summary_view.h"
#include "support/world.h"

namespace gm {
namespace {

int two_clues(int) {
    return 2;
}

TEST(HistoryLocation, EveryReaderAndTheWriterUseTheConfiguredFile) {
    test::World h(test::content_tables(test::record_content(two_clues)));
    h.folder.write("presidents_numb.txt", test::content_file_text(test::record_content(two_clues)));
    for (const char* name : {screens::three_board, screens::six_board, screens::welcome})
        h.stand_in(name);
    test::TempFolder shared;
    shared.write("class.txt", "\"Ann Lee\",\"01-02-2026\",3,1,70\r\n");
    h.ctx.history_file = shared.file("class.txt");

    ContentTables tables;
    ASSERT_EQ(
        run_startup_load(h.session, h.dialogs, h.ctx.files(), kMinimumScreenWidthTwips, tables, {}),
        StartupOutcome::ready);
    EXPECT_EQ(h.session.known_players, std::vector<std::string>{"Ann Lee"});

    SignInRules sign_in(h.ctx.session, h.ctx.services(), h.ctx.score_history());
    sign_in.choose("Ann Lee");
    EXPECT_EQ(h.session.game_level, 3);
    EXPECT_EQ(h.session.subject_choice, 1);

    ASSERT_TRUE(
        record_finished_game(h.ctx.session, h.ctx.clock, h.ctx.dialogs, h.ctx.score_history(), 81)
            .ok);
    EXPECT_EQ(summary_scores(h.ctx.session, h.ctx.score_history()), (std::vector<int>{70, 81}));
    EXPECT_EQ(shared.read("class.txt").substr(0, 33), "\"Ann Lee\",\"01-02-2026\",3,1,70\r\n\"A");
    EXPECT_FALSE(std::filesystem::exists(h.folder.file("gavelmoor.txt")));
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// A history that cannot be made is told once at start-up, the start goes on, and the end of
// the game says "Score Not Saved" naming the folder of the file in use.
TEST(HistoryLocation, UnwritableConfiguredFileIsToldAndTheGameGoesOn) {
    test::World h(test::content_tables(test::record_content(two_clues)));
    h.folder.write("presidents_numb.txt", test::content_file_text(test::record_content(two_clues)));
    const std::string missing_folder = h.folder.file("not-mounted");
    h.ctx.history_file = missing_folder + "/class.txt";

    ContentTables tables;
    ASSERT_EQ(
        run_startup_load(h.session, h.dialogs, h.ctx.files(), kMinimumScreenWidthTwips, tables, {}),
        StartupOutcome::ready);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_NE(h.dialogs.shown[0].text.find(missing_folder), std::string::npos);

    h.session.game_level = 2;
    EXPECT_FALSE(
        record_finished_game(h.ctx.session, h.ctx.clock, h.ctx.dialogs, h.ctx.score_history(), 64)
            .ok);
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    EXPECT_EQ(h.dialogs.shown[1].title, kScoreNotSavedTitle);
    EXPECT_NE(h.dialogs.shown[1].text.find("class.txt"), std::string::npos);
    EXPECT_NE(h.dialogs.shown[1].text.find(missing_folder), std::string::npos);
    EXPECT_EQ(h.session.last_game_score, 64);
}

}  // namespace
}  // namespace gm
