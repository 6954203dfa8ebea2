// The startup screen's rules: the resolution question, the loading steps and the splash.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/startup_rules.h"
#include "content/content_tables.h"
#include "core/context.h"
#include "core/cues.h"
#include "core/screen_flow.h"
#include "core/session.h"
#include "players/history.h"
#include "support/world.h"

namespace gm {
namespace {

TEST(Splash, FadeTableFollowsTheHalfEvenRounding) {
    // The ideal step is 25.5, so every odd k falls on a half. The two rows are not mirror images:
    // at k = 1 they add up to 256 (26 and 230), at k = 3 to 255 (77 and 178). Neither can be
    // computed as 255 minus the other, which is why both are written out.
    const int yellow[11] = {0, 26, 51, 77, 102, 128, 153, 179, 204, 230, 255};
    const int blue[11] = {255, 230, 204, 178, 153, 128, 102, 76, 51, 25, 0};
    for (int k = 0; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(fade_color(k), (Rgb{yellow[k], yellow[k], blue[k]}));
    }
}

TEST(Splash, TimelineShowsEachPartAtItsTickAndHandsOverAt73) {
    test::RecordingSound sound;
    SplashTimeline splash(sound);
    // Before the first tick the maker's line is in its designed yellow.
    EXPECT_EQ(splash.maker_color, (Rgb{255, 255, 0}));
    // The maker's line fades over ticks 1 to 11 with steps 0 to 10, so the first tick takes it
    // from yellow to full blue and tick 11 brings it back. From there its colour must hold, which
    // the check after the loop confirms.
    for (int t = 1; t <= 72; ++t) {
        SCOPED_TRACE(t);
        ASSERT_FALSE(splash.tick());
        if (t <= 11) {
            EXPECT_EQ(splash.maker_color, fade_color(t - 1));
            EXPECT_EQ(splash.maker_shadow_color, (Rgb{0, 0, fade_color(t - 1).blue}));
        }
        EXPECT_EQ(splash.bulbs_visible, t >= 13);
        EXPECT_EQ(splash.title_visible, t >= 42);
        // The title's fade starts at step 1, not 0, and so takes ten ticks: tick 42 shows step 1
        // and tick 51 step 10. The shadow carries just the blue part of the same step, so it ends
        // in black.
        if (t >= 42 && t <= 51) {
            EXPECT_EQ(splash.title_color, fade_color(t - 41));
            EXPECT_EQ(splash.title_shadow_color, (Rgb{0, 0, fade_color(t - 41).blue}));
        }
    }
    // Spot checks against the design's table.
    EXPECT_EQ(splash.maker_color, (Rgb{255, 255, 0}));
    EXPECT_EQ(splash.maker_shadow_color, (Rgb{0, 0, 0}));
    EXPECT_EQ(splash.title_color, (Rgb{255, 255, 0}));
    EXPECT_EQ(sound.played, std::vector<std::string>{cues::drum_roll});
    // tick() returns true once, at the hand-over. Later ticks and keys return false, so a caller
    // that moves on when it sees true does so a single time.
    EXPECT_TRUE(splash.tick());  // tick 73
    EXPECT_TRUE(splash.handed_over());
    EXPECT_FALSE(splash.tick());
    EXPECT_FALSE(splash.key_down());  // no second hand-over
}

// A configuration's shorter splashes: the last picture at once and quietly for a second and a
// half, or none (the first tick hands over).
TEST(Splash, BriefAndOffSplashesAreQuietAndShort) {
    test::RecordingSound sound;
    SplashTimeline brief(sound, SplashMode::brief);
    ASSERT_FALSE(brief.tick());
    EXPECT_TRUE(brief.bulbs_visible && brief.title_visible);
    EXPECT_EQ(brief.maker_color, (Rgb{255, 255, 0}));
    EXPECT_EQ(brief.title_color, (Rgb{255, 255, 0}));
    // Tick 1 has already been used above, so the loop starts at 2 and stops one short of the
    // hand-over tick.
    for (int t = 2; t < SplashTimeline::kBriefHandOverTick; ++t) ASSERT_FALSE(brief.tick()) << t;
    EXPECT_TRUE(brief.tick());
    EXPECT_EQ(brief.ticks() * SplashTimeline::kTickMs, 1500);

    SplashTimeline off(sound, SplashMode::off);
    EXPECT_TRUE(off.tick());
    EXPECT_FALSE(off.bulbs_visible || off.title_visible);
    // Both splashes were given the same recorder, so this one check covers them both.
    EXPECT_TRUE(sound.played.empty());
}

TEST(Splash, TitleStartsCloseToTheBackgroundAtTick42) {
    test::RecordingSound sound;
    SplashTimeline splash(sound);
    // At tick 42 the step is 42 - 41 = 1, one step away from pure blue.
    for (int t = 1; t <= 42; ++t) splash.tick();
    EXPECT_EQ(splash.title_color, (Rgb{26, 26, 230}));
    EXPECT_EQ(splash.title_shadow_color, (Rgb{0, 0, 230}));
    EXPECT_EQ(splash.maker_color, (Rgb{255, 255, 0}));  // finished fading long ago
}

TEST(Splash, KeyHandsOverAtOnceAndLeavesTheDrumRollPlaying) {
    test::RecordingSound sound;
    SplashTimeline splash(sound);
    splash.tick();
    splash.tick();
    EXPECT_TRUE(splash.key_down());
    EXPECT_FALSE(splash.key_down());
    EXPECT_FALSE(splash.tick());
    // The tick after the hand-over is not counted: the total stays at the two made before the key.
    EXPECT_EQ(splash.ticks(), 2);
    EXPECT_EQ(sound.played, std::vector<std::string>{cues::drum_roll});
    // A key before the first tick: no drum roll at all.
    test::RecordingSound quiet;
    SplashTimeline early(quiet);
    EXPECT_TRUE(early.key_down());
    EXPECT_FALSE(early.tick());
    EXPECT_TRUE(quiet.played.empty());
}

TEST(ResolutionQuestion, AskedOnlyBelow12000Twips) {
    EXPECT_TRUE(needs_resolution_question(11999));
    EXPECT_FALSE(needs_resolution_question(12000));
    // At 15 twips to the pixel 800 pixels are 12000 twips, so 799 pixels (11985) are asked about
    // and 800 are not.
    EXPECT_TRUE(needs_resolution_question(799 * 15));
    EXPECT_FALSE(needs_resolution_question(1024 * 15));
    // The wording is chosen by argument, so the expected text does not depend on the system the
    // test runs on.
    const MessageBox box = resolution_question(ScreenSettingsSteps::windows);
    EXPECT_EQ(box.title, "Please Change Screen Resolution");
    EXPECT_EQ(box.buttons, Buttons::yes_no);
    EXPECT_EQ(box.icon, Icon::exclamation);
    EXPECT_EQ(
        box.text,
        "Gavelmoor requires 800 x 600 screen resolution with small fonts to display properly.\r\r"
        "To change your screen resolution:\r1.  Right click anywhere on your Desktop\r"
        "2.  Select Properties\r3.  Click on Settings\r4.  Under screen area select 800 x 600\r\r"
        "Click on yes if you'd like to continue the game anyway\r"
        "Click on no if you'd like to exit the game and adjust your screen settings");
}

// Runs the loading steps without a window: the screen width is passed in as a number, and the
// centring step is a callback that just counts its calls.
class StartupLoadTest : public ::testing::Test, public test::World {
protected:
    StartupLoadTest() { ctx.data_dir = folder.path(); }
    StartupOutcome load(int width_twips) {
        return run_startup_load(session, dialogs, ctx.files(), width_twips, tables,
                                [this] { ++centred; });
    }

    int centred = 0;
};

TEST_F(StartupLoadTest, LoadsContentStartValuesAndKnownPlayersInFirstAppearanceOrder) {
    folder.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
    folder.write("gavelmoor.txt",
                 "\"zed\",\"01-01-2000\",1,3,50\r\n\"Amy Lee\",\"01-01-2000\",2,0,60\r\n"
                 "\"zed\",\"01-02-2000\",4,1,70\r\n\"amy lee\",\"01-02-2000\",-1,3,80\r\n"
                 "\"Amy Lee\",\"01-03-2000\",3,3,90\r\n");
    // 12000 is the smallest width that raises no question, so no answer needs to be queued.
    EXPECT_EQ(load(12000), StartupOutcome::ready);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(centred, 1);
    EXPECT_EQ(tables.president_name(41), "President 41");
    EXPECT_EQ(session.game_level, 1);
    EXPECT_EQ(session.puzzle_kind, 1);
    EXPECT_EQ(session.subject_choice, 3);
    EXPECT_TRUE(session.sound_on);
    // A repeated name keeps its first place, and names that differ in case count as two players.
    // Sorting is left to the sign-in list, so "zed" stays in front here.
    EXPECT_EQ(session.known_players, (std::vector<std::string>{"zed", "Amy Lee", "amy lee"}));
}

TEST_F(StartupLoadTest, MissingHistoryIsCreatedEmptyAndGivesNoPlayers) {
    folder.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
    // The load has to replace this list, not add to it; otherwise the count below would be 1.
    session.known_players = {"stale"};
    EXPECT_EQ(load(15360), StartupOutcome::ready);
    EXPECT_TRUE(folder.exists("gavelmoor.txt"));
    EXPECT_EQ(session.known_player_count(), 0);
}

TEST_F(StartupLoadTest, NarrowScreenAsksFirstAndNoReadsNothing) {
    folder.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
    dialogs.push(Answer::no);
    EXPECT_EQ(load(11999), StartupOutcome::declined);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Please Change Screen Resolution");
    // The question comes before any file is touched: after a no the tables are still empty, no
    // history file has been created and the centring callback has not run.
    EXPECT_EQ(tables.president_name(41), "");
    EXPECT_FALSE(folder.exists("gavelmoor.txt"));
    EXPECT_EQ(centred, 0);

    // The earlier no is not remembered. The second start asks again, which makes two boxes in all,
    // so the load that follows the yes adds none.
    dialogs.push(Answer::yes);
    EXPECT_EQ(load(11999), StartupOutcome::ready);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(folder.exists("gavelmoor.txt"));
}

TEST_F(StartupLoadTest, MissingOrDamagedContentIsToldAndEndsTheStart) {
    // No content file has been written yet, so this is the missing case. The next one has a file
    // that is far too short, and its text says damaged instead; both end the start.
    EXPECT_EQ(load(12000), StartupOutcome::content_failed);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Gavelmoor");
    EXPECT_EQ(dialogs.shown[0].icon, Icon::exclamation);
    EXPECT_NE(dialogs.shown[0].text.find("presidents_numb.txt"), std::string::npos);
    EXPECT_EQ(tables.president_name(41), "");

    folder.write("presidents_numb.txt", "\"Only One$\"\r\n\"0101 a line\"\r\n\"x\"\r\n");
    EXPECT_EQ(load(12000), StartupOutcome::content_failed);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.shown[1].text.find("damaged"), std::string::npos);
    EXPECT_EQ(tables.president_name(41), "");
}

TEST_F(StartupLoadTest, HistoryThatCannotBeCreatedIsToldAndTheStartGoesOn) {
    folder.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
    // A folder under that name makes creating the file fail whatever rights the test runs with,
    // which permission bits would not do for root.
    std::filesystem::create_directory(folder.file("gavelmoor.txt"));  // a folder in its place
    // Unlike missing content, a history that cannot be made does not stop the start: the player is
    // told and the list stays empty.
    EXPECT_EQ(load(12000), StartupOutcome::ready);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Gavelmoor");
    EXPECT_NE(dialogs.shown[0].text.find("gavelmoor.txt"), std::string::npos);
    EXPECT_EQ(session.known_player_count(), 0);
}

TEST_F(StartupLoadTest, AHistoryTheGameCannotReadIsToldOnceAndTheStartGoesOn) {
    // A named pipe would hang a blocking open; a UTF-16 file would read as no players.
    const std::pair<const char*, const char*> cases[] = {{"pipe", "named pipe"},
                                                         {"utf16", "UTF-16"}};
    for (const auto& [kind, says] : cases) {
        SCOPED_TRACE(kind);
        // Each case gets its own folder, so the pipe made by the first is not in the way when the
        // second writes a file of the same name.
        test::TempFolder place;
        ctx.data_dir = place.path();
        place.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
        // The UTF-16 bytes are a byte order mark and then a quoted A, eight in all. Their length
        // is given explicitly because the zero bytes among them would otherwise end the string
        // after the third.
        if (std::string(kind) == "pipe")
            ASSERT_EQ(::mkfifo(place.file("gavelmoor.txt").c_str(), 0644), 0);
        else
            place.write("gavelmoor.txt", std::string("\xFF\xFE\"\0A\0\"\0", 8));
        dialogs.shown.clear();
        EXPECT_EQ(load(12000), StartupOutcome::ready);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_NE(dialogs.shown[0].text.find(says), std::string::npos) << dialogs.shown[0].text;
        EXPECT_NE(dialogs.shown[0].text.find("gavelmoor.txt"), std::string::npos);
        EXPECT_EQ(session.known_player_count(), 0);
    }
}

}  // namespace
}  // namespace gm
