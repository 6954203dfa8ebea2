// The game menu bar: captions and names per screen, check marks, and what each entry does.

#include <QMenu>

#include "core/cues.h"
#include "support/screen_world.h"

namespace gm {
namespace {

using test::ScreenTest;

// A caption as shown: the mnemonic marker underlines a letter and is not part of the text.
QString shown(const QAction* a) {
    // Every ampersand is removed, so a caption with a literal doubled one would lose both.
    return QString(a->text()).remove('&');
}

// The tests look an entry up by its object name, trigger its action, and then read what changed in
// the session, in the flow's open screens and in the counters for loads, clears and program ends.
// Those counters add up over a whole test, so a test with several steps compares against the
// running total.
class MenuBarTest : public ScreenTest {
protected:
    // Content of 45 records, Cleveland and Trump among them: the third era's entry names the
    // 47th president.
    MenuBarTest() {
        test::ContentWording wording =
            test::record_content([](int) { return 1; },
                                 [](int p) {
                                     // Cleveland and Trump each served two separate terms but have
                                     // one record apiece. Trump, the 45th president, is therefore
                                     // record 44, because the 24th presidency added no record. The
                                     // 45 records then stand for 45 + 2 = 47 presidencies, the
                                     // number the third era's caption ends with.
                                     return p == 22   ? std::string("Grover Cleveland")
                                            : p == 44 ? std::string("Donald J. Trump")
                                                      : test::default_name(p);
                                 });
        wording.records = 45;
        tables = test::content_tables(wording);
        // The context keeps the address of the tables, so they must outlive every screen that
        // reads them.
        ctx.content = &tables;
        stand_in_all();
    }

    // Captions of the top entries, left to right.
    QStringList top_captions(const std::string& screen) {
        QStringList out;
        for (QAction* a : window(screen)->menu_bar()->actions()) out << shown(a);
        return out;
    }
    // An absent entry gives a text with its name in it, so the comparison fails readably instead
    // of dereferencing null.
    QString caption(const std::string& screen, const QString& name) {
        QAction* a = entry(screen, name);
        return a ? shown(a) : QString("<missing %1>").arg(name);
    }
};

// One row for each screen. The members that end in _name hold object names, which are used to look
// an entry up; the other texts are the captions expected on the screen.
struct CaptionCase {
    const char* screen;
    int level;  // a level that opens this screen
    QStringList top;
    const char* level_0;
    const char* level_1;
    const char* subject_1;
    const char* subject_2;
    const char* sound_on_name;
    const char* scoring_name;
    const char* exit_name;
};

TEST_F(MenuBarTest, CaptionsAndNamesFollowEachScreensDesign) {
    // Captions are compared blank by blank. The three-picture board, the IQ test and the summary
    // have three blanks before "served", while the study screen and the six-picture board have
    // two, so these strings must not be merged or tidied.
    const char* s1_three = "Presidents 1 - 12   served 1789  to  1850";
    const char* s1_two = "Presidents 1 - 12  served 1789  to  1850";
    const char* s2 = "Presidents 13 - 25 served 1850  to  1901";
    const CaptionCase cases[] = {
        {screens::three_board,
         1,
         {"Level ", "Subject ", "Settings ", "Help ", "Exit"},
         "IQ Test - Answer 20 Questions",
         "Level S - Study Clues and Essays",
         s1_three,
         s2,
         "sound_menu_0",
         "scoring_menu",
         "exit_menu"},
        {screens::study,
         0,
         {"Level ", "Subject ", "Settings ", "Help ", "Exit"},
         "IQ Test - Answer 20 Questions",
         "Level S - Study Clues and Essays",
         s1_two,
         s2,
         "sound_menu_0",
         "scoring_menu",
         "exit_menu"},
        {screens::six_board,
         4,
         {"Level", "Subject", "Settings", "Help", "Exit"},
         "IQ Test - 20 Questions",
         "Level S - Study Clues and Essays",
         s1_two,
         "Presidents 13- 25 served 1850  to  1901",
         "sound_menu_0",
         "scoring_menu",
         "exit_menu"},
        {screens::iq_test,
         -1,
         {"Level", "Subject", "Settings", "Help", "Exit"},
         "IQ Test - Answer 20 multiple-choice questions",
         "Level S - Study Clues and Essays",
         s1_three,
         s2,
         "sound_menu_0",
         "scoring_menu",
         "exit_menu"},
        {screens::summary,
         1,
         {"Level", "Subject Area", "Settings", "Help", "Exit"},
         "IQ Test",
         "Level S - Study",
         s1_three,
         s2,
         "sound_control_menu_0",
         "Scoring_menu",
         "Exit_menu"},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(flow.open(c.screen));
        EXPECT_EQ(top_captions(c.screen), c.top);
        EXPECT_EQ(caption(c.screen, "level_menu_0"), c.level_0);
        EXPECT_EQ(caption(c.screen, "level_menu_1"), c.level_1);
        // An entry's number is one more than its level: level_menu_2 is level 1 and level_menu_7
        // is level 6. Entry 0 is the IQ test, level -1, and entry 1 is the study level, level 0.
        EXPECT_EQ(caption(c.screen, "level_menu_2"), "Level 1 - Match 3 pictures to names");
        EXPECT_EQ(caption(c.screen, "level_menu_7"),
                  "Level 6 - Match 3 clues to 3 different clues, then select name");
        EXPECT_EQ(caption(c.screen, "level_menu_8"),
                  "Level 7- Match 6 clues to 6 different clues, then select name");
        EXPECT_EQ(caption(c.screen, "subject_menu_0"), "All Presidents");
        EXPECT_EQ(caption(c.screen, "subject_menu_1"), c.subject_1);
        EXPECT_EQ(caption(c.screen, "subject_menu_2"), c.subject_2);
        EXPECT_EQ(caption(c.screen, "subject_menu_3"), "Presidents 26 - 47 served 1901  to  today");
        EXPECT_EQ(caption(c.screen, c.sound_on_name), "On");
        EXPECT_EQ(caption(c.screen, c.scoring_name), "Game Scoring");
        EXPECT_EQ(caption(c.screen, c.exit_name), "Exit");
        EXPECT_EQ(caption(c.screen, "iq_test_menu"), "IQ Test");
        flow.close(c.screen);
        flush();
    }
    // The summary names its menus its own way.
    ASSERT_TRUE(flow.open(screens::summary));
    // findChild matches the whole object name and its case, so "Help_menu" here and "help_menu" on
    // the welcome screen are different names. The lookup of "settings_m" checks that the summary
    // lacks a menu of that name.
    auto* bar = window(screens::summary)->menu_bar();
    EXPECT_NE(bar->findChild<QMenu*>("settings_menu"), nullptr);
    EXPECT_NE(bar->findChild<QMenu*>("sound_menu"), nullptr);
    EXPECT_NE(bar->findChild<QMenu*>("Help_menu"), nullptr);
    EXPECT_EQ(bar->findChild<QMenu*>("settings_m"), nullptr);
}

TEST_F(MenuBarTest, WelcomeHasOnlyHelpAndExit) {
    ASSERT_TRUE(flow.open_and_display(screens::welcome));
    EXPECT_EQ(top_captions(screens::welcome), QStringList({"Help", "Exit"}));
    auto* bar = window(screens::welcome)->menu_bar();
    EXPECT_NE(bar->findChild<QMenu*>("help_menu"), nullptr);
    // The first level entry stands for the whole level menu: its absence shows that the menu was
    // left out rather than just hidden or disabled.
    EXPECT_EQ(bar->findChild<QAction*>("level_menu_0"), nullptr);
    QStringList help;
    // The list is compared as a whole, so the order of the help entries counts as well as their
    // captions.
    for (QAction* a : bar->findChild<QMenu*>("help_menu")->actions()) help << shown(a);
    EXPECT_EQ(help, QStringList({"Game Instructions", "Game Features", "Game Scoring",
                                 "IQ Test Description", "My Progress", "About"}));
}

TEST_F(MenuBarTest, CheckMarksComeFromTheSession) {
    session.game_level = 4;
    session.subject_choice = 0;
    session.sound_on = false;
    ASSERT_TRUE(flow.open(screens::six_board));
    // Level 4 belongs to entry 4 + 1 = 5. All nine entries are checked, so a second mark left on
    // another level would fail too.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(entry(screens::six_board, QString("level_menu_%1").arg(i))->isChecked(), i == 5);
    // Subjects have no such offset: choice 0 is entry 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(entry(screens::six_board, QString("subject_menu_%1").arg(i))->isChecked(),
                  i == 0);
    // Entry 0 is "On" and entry 1 is "Off", so the two marks are opposites.
    EXPECT_FALSE(entry(screens::six_board, "sound_menu_0")->isChecked());
    EXPECT_TRUE(entry(screens::six_board, "sound_menu_1")->isChecked());
}

// All nine level entries are tried from five screens, 45 pairs, including those where the chosen
// level's screen is the one already open.
TEST_F(MenuBarTest, EveryLevelOpensItsScreenFromEveryScreen) {
    const std::pair<const char*, int> from[] = {
        {screens::three_board, 2}, {screens::six_board, 5}, {screens::study, 0},
        {screens::iq_test, -1},    {screens::summary, 3},
    };
    // Indexed by entry number, not by level. Levels 1, 2, 3 and 6 (entries 2, 3, 4 and 7) use the
    // three-picture board, and levels 4, 5 and 7 (entries 5, 6 and 8) the six-picture one.
    const char* expected[9] = {screens::iq_test,     screens::study,       screens::three_board,
                               screens::three_board, screens::three_board, screens::six_board,
                               screens::six_board,   screens::three_board, screens::six_board};
    // The help screen stays open throughout, so closing a board never leaves the program
    // without a window.
    ASSERT_TRUE(flow.open(screens::help));
    for (auto [screen, level] : from) {
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(std::string(screen) + " entry " + std::to_string(i));
            session.game_level = static_cast<std::int16_t>(level);
            // A round other than 0 is set first, so that the reset checked below can be told from
            // a value that was 0 all along.
            session.round_number = 3;
            ASSERT_TRUE(flow.open(screen));
            const int clears_before = clears[screen];
            // Read after the screen is opened. When a level leads back to the same screen, that
            // first opening is already counted, and the one extra load must come from the menu
            // entry.
            const int loads_before = loads[expected[i]];
            entry(screen, QString("level_menu_%1").arg(i))->trigger();
            flush();
            // Entry 0 gives level -1, the IQ test, and entry 8 gives level 7.
            EXPECT_EQ(session.game_level, i - 1);
            EXPECT_EQ(session.round_number, 0);
            EXPECT_EQ(clears[screen], clears_before + 1);
            EXPECT_EQ(loads[expected[i]],
                      loads_before + 1);  // choosing the current level starts it over
            EXPECT_TRUE(flow.is_open(expected[i]));
            EXPECT_EQ(flow.open_count(), 2);  // the help screen and the new one
            EXPECT_FALSE(flow.is_open(screens::goodbye));
            // Marking the screen as reloading keeps this close from counting as the player
            // leaving. A goodbye screen left open would upset the open count of 2 in the next
            // pass.
            flow.set_reloading(expected[i], true);
            flow.close(expected[i]);
            flush();
        }
    }
    EXPECT_EQ(ends, 0);
}

// The level in the session, not the screen the menu belongs to, decides what opens again.
TEST_F(MenuBarTest, SubjectReopensTheSameKindOfScreen) {
    // On the summary after an IQ test the IQ test comes back with the new subject.
    session.game_level = -1;
    // The summary is opened with level -1, so its subject entry has to lead to the IQ test instead
    // of back to the summary.
    ASSERT_TRUE(flow.open(screens::summary));
    entry(screens::summary, "subject_menu_1")->trigger();
    flush();
    EXPECT_EQ(session.subject_choice, 1);
    EXPECT_EQ(flow.open_names(), std::vector<std::string>{screens::iq_test});
    EXPECT_TRUE(entry(screens::iq_test, "subject_menu_1")->isChecked());
    // The IQ test reopens itself, its counters cleared.
    session.round_number = 2;
    entry(screens::iq_test, "subject_menu_0")->trigger();
    flush();
    EXPECT_EQ(session.subject_choice, 0);
    EXPECT_EQ(session.round_number, 0);
    // One clear but two loads: the first choice was made on the summary and only loaded the IQ
    // test, while the second was made on the IQ test itself, which was cleared and loaded again.
    EXPECT_EQ(clears[screens::iq_test], 1);
    EXPECT_EQ(loads[screens::iq_test], 2);
    EXPECT_EQ(flow.open_names(), std::vector<std::string>{screens::iq_test});
}

TEST_F(MenuBarTest, SoundOffHoldsOnEveryLaterScreen) {
    ASSERT_TRUE(flow.open(screens::three_board));
    entry(screens::three_board, "sound_menu_1")->trigger();
    EXPECT_FALSE(session.sound_on);
    EXPECT_FALSE(entry(screens::three_board, "sound_menu_0")->isChecked());
    EXPECT_TRUE(entry(screens::three_board, "sound_menu_1")->isChecked());
    // Entry 5 is level 4, so the six-picture board opens, a different screen whose marks must come
    // from the session.
    entry(screens::three_board, "level_menu_5")->trigger();
    flush();
    EXPECT_TRUE(entry(screens::six_board, "sound_menu_1")->isChecked());
    EXPECT_FALSE(entry(screens::six_board, "sound_menu_0")->isChecked());
    // With sound off in the session the gated call adds nothing to the list of played sounds, so
    // the setting works on playback and not just on the check marks.
    play_gated(sound, session, Cue::jingle);
    EXPECT_TRUE(sound.played.empty());
    // Back on: the summary's differently named entries work the same way.
    entry(screens::six_board, "level_menu_2")->trigger();
    flush();
    EXPECT_TRUE(entry(screens::three_board, "sound_menu_1")->isChecked());
    // Closed as a reload, so that leaving the board by hand does not bring up the goodbye screen
    // before the summary opens.
    flow.set_reloading(screens::three_board, true);
    flow.close(screens::three_board);
    ASSERT_TRUE(flow.open(screens::summary));
    EXPECT_TRUE(entry(screens::summary, "sound_control_menu_1")->isChecked());
    entry(screens::summary, "sound_control_menu_0")->trigger();
    EXPECT_TRUE(session.sound_on);
    EXPECT_TRUE(entry(screens::summary, "sound_control_menu_0")->isChecked());
    EXPECT_FALSE(entry(screens::summary, "sound_control_menu_1")->isChecked());
}

TEST_F(MenuBarTest, HelpEntriesSetTheirTopicAndReplaceAnOpenHelpScreen) {
    ASSERT_TRUE(flow.open(screens::three_board));
    // Topic numbers do not follow the order of the entries in the menu: features is topic 2 and
    // scoring topic 1.
    const std::pair<const char*, int> topics[] = {
        {"instructions_menu", 0}, {"features_menu", 2}, {"scoring_menu", 1}, {"iq_test_menu", 3}};
    int help_loads = 0;
    for (auto [name, topic] : topics) {
        SCOPED_TRACE(name);
        entry(screens::three_board, name)->trigger();
        flush();
        EXPECT_EQ(session.help_topic, topic);
        EXPECT_EQ(loads[screens::help], ++help_loads);  // a fresh help screen every time
        EXPECT_TRUE(flow.is_open(screens::help));
        EXPECT_TRUE(flow.is_open(screens::three_board));  // the screen beneath stays
    }
    // Four choices were made, yet just the board and one help screen are open, so each new help
    // screen took the place of the one before.
    EXPECT_EQ(flow.open_count(), 2);
    EXPECT_TRUE(sound.played.empty());
}

// Each answer is queued before the entry that asks for it is triggered, and the list of shown
// boxes grows through the whole test.
TEST_F(MenuBarTest, ExitAsksAndAboutShowsTheBoxWithoutSound) {
    ASSERT_TRUE(flow.open(screens::iq_test));
    dialogs.push(Answer::no);
    entry(screens::iq_test, "exit_menu")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Quit?");
    EXPECT_FALSE(flow.is_open(screens::goodbye));
    dialogs.push(Answer::yes);
    entry(screens::iq_test, "exit_menu")->trigger();
    EXPECT_TRUE(flow.is_open(screens::goodbye));
    // The goodbye screen opens on top; the screen that asked is not closed by it.
    EXPECT_TRUE(flow.is_open(screens::iq_test));

    // Set before the box is opened, because the last line of its text is this path.
    ctx.history_file = "/srv/classroom/gavelmoor.txt";
    entry(screens::iq_test, "about_menu")->trigger();
    // Two quit questions came first, so the about box is the third one shown, at index 2.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    const MessageBox& about = dialogs.shown[2];
    EXPECT_EQ(about.title, "About Gavelmoor");
    EXPECT_EQ(about.icon, Icon::information);
    EXPECT_EQ(about.buttons, Buttons::ok);
    // Nine lines, single carriage returns, empty lines 2, 4 and 6; after an empty line the two
    // licences, then, after another, where the scores are kept.
    QStringList lines = QString::fromStdString(about.text).split('\r');
    // 9 + 1 + 2 + 1 + 2 = 15: the nine lines are indices 0 to 8, an empty one is 9, the licences
    // are 10 and 11, another empty one is 12, and the scores' heading and path are 13 and 14. The
    // size is asserted before any of them is indexed.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], "Gavelmoor");
    EXPECT_TRUE(lines[1].isEmpty() && lines[3].isEmpty() && lines[5].isEmpty());
    EXPECT_TRUE(lines[9].isEmpty() && lines[12].isEmpty());
    EXPECT_TRUE(lines[10].contains("GPL-3.0-or-later"));
    EXPECT_TRUE(lines[11].contains("CC-BY-SA-4.0"));
    EXPECT_FALSE(about.text.find("http") != std::string::npos);
    EXPECT_TRUE(about.about_qt);
    EXPECT_EQ(lines[13], "Scores are kept in:");
    EXPECT_EQ(lines[14], "/srv/classroom/gavelmoor.txt");
    EXPECT_TRUE(lines[2].contains("1.0"));
    EXPECT_FALSE(about.text.find('\n') != std::string::npos);
    EXPECT_TRUE(sound.played.empty());
}

}  // namespace
}  // namespace gm
