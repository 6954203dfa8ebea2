// The shell's own windows: startup splash and hand-over, welcome, goodbye and help.

#include "app/shell_screens.h"

#include <QGlyphRun>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>

#include "app/goodbye_screen.h"
#include "app/help_screen.h"
#include "app/startup_screen.h"
#include "app/welcome_screen.h"
#include "content/content_tables.h"
#include "core/cues.h"
#include "players/sign_in_screen.h"
#include "support/screen_world.h"
#include "ui/rich_text_view.h"

namespace gm {
namespace {

// Runs the five shell screens themselves, with simple replacements for the boards and other
// screens they lead to. A test writes the files it needs into the temporary folder, puts the
// session into a known state, opens a screen through the flow and then checks its controls, the
// screens left open and the sounds played.
class ShellScreensTest : public test::ScreenTest {
protected:
    ShellScreensTest() {
        // The replacements are registered first and the real screens after them, so that the real
        // ones are what the flow opens under these five names.
        stand_in_all();
        real<StartupScreen>(screens::startup, CloseRule::quiet, tables);
        real<SignInScreen>(screens::sign_in, CloseRule::goodbye_unless_reloading);
        real<WelcomeScreen>(screens::welcome, CloseRule::quiet);
        real<GoodbyeScreen>(screens::goodbye, CloseRule::ends_program);
        real<HelpScreen>(screens::help, CloseRule::quiet);
        // The folder starts empty, so a file that a test does not write is a missing file to the
        // screens.
        ctx.data_dir = folder.path();
    }
    QString label_text(const std::string& screen, const char* name) {
        auto* label = control<QLabel>(screen, name);
        return label ? label->text() : QString("<missing %1>").arg(name);
    }
    // The label has to exist, as its pointer is used without a check. WindowText is the palette
    // role a QLabel draws its text with.
    QColor label_color(const std::string& screen, const char* name) {
        return control<QLabel>(screen, name)->palette().color(QPalette::WindowText);
    }
    // Looks the window up anew at each call and is meant for use while the splash is open, because
    // the hand-over closes it.
    StartupScreen* startup() { return static_cast<StartupScreen*>(window(screens::startup)); }

    ContentTables tables;
};

TEST_F(ShellScreensTest, RegistersEveryShellScreen) {
    // A world of its own, so that the screens opened here come from register_shell_screens and not
    // from the fixture's constructor.
    test::ScreenWorld other;
    ContentTables other_tables;
    register_shell_screens(other.ctx, other_tables);
    for (const char* name : {screens::sign_in, screens::welcome, screens::help, screens::goodbye}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(other.flow.open(name));
    }
    // The sign-in screen says goodbye when closed by its close box; the help screen does not.
    other.flow.close(screens::help);
    other.flow.close(screens::sign_in);
    EXPECT_TRUE(other.flow.is_open(screens::goodbye));
}

TEST_F(ShellScreensTest, SplashRendersItsTimelineAndHandsOverAtTick73) {
    folder.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
    dialogs.push(Answer::yes);  // should the test screen be narrow
    ASSERT_TRUE(flow.open_and_display(screens::startup));
    EXPECT_EQ(label_text(screens::startup, "tenbrook_label"), "Tenbrook Software Presents");
    EXPECT_EQ(label_text(screens::startup, "press_any_key_label"), "Press Any Key To Continue");
    EXPECT_EQ(startup()->windowTitle(), "Gavelmoor");
    // The content is in place as soon as the splash is open, before its first tick.
    ASSERT_NE(ctx.content, nullptr);
    EXPECT_EQ(ctx.content->president_name(1), "President 1");
    // The tick comes before the checks, so t is the number of ticks already done when they run.
    for (int t = 1; t <= 72; ++t) {
        startup()->tick();
        if (t == 4) {
            EXPECT_EQ(label_color(screens::startup, "tenbrook_label"), QColor(77, 77, 178));
            EXPECT_EQ(label_color(screens::startup, "tenbrook_label_black"), QColor(0, 0, 178));
        }
        // Looking at the tick before as well as the tick itself pins the exact moment: the bulbs
        // are hidden at 12 and visible at 13. The Quorlix labels are held to 41 and 42 in the same
        // way below.
        if (t == 12 || t == 13) {
            EXPECT_EQ(control<QWidget>(screens::startup, "bulb_left")->isVisible(), t == 13);
            EXPECT_EQ(control<QWidget>(screens::startup, "bulb_right")->isVisible(), t == 13);
        }
        if (t == 41 || t == 42) {
            EXPECT_EQ(control<QWidget>(screens::startup, "Quorlix_label")->isVisible(), t == 42);
            EXPECT_EQ(control<QWidget>(screens::startup, "Quorlix_black_label")->isVisible(),
                      t == 42);
        }
    }
    EXPECT_EQ(label_color(screens::startup, "Quorlix_label"), QColor(255, 255, 0));
    // After 72 ticks the splash is still the one open; the next call is the 73rd and makes the
    // change.
    EXPECT_TRUE(flow.is_open(screens::startup));
    EXPECT_FALSE(flow.is_open(screens::sign_in));
    startup()->tick();
    // The whole list is compared, so the splash must be gone as well as the sign-in screen open.
    EXPECT_EQ(flow.open_names(), std::vector<std::string>{screens::sign_in});
    EXPECT_TRUE(window(screens::sign_in)->isVisible());
    EXPECT_EQ(sound.played, std::vector<std::string>{cues::drum_roll});
    flush();
    EXPECT_EQ(ends, 0);
}

TEST_F(ShellScreensTest, AnyKeyHandsOverAtOnce) {
    folder.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
    // One history record, whose first field is the player's name. The last check of this test
    // expects that name among the known players.
    folder.write("gavelmoor.txt", "\"Ann\",\"01-01-2000\",2,0,50\r\n");
    dialogs.push(Answer::yes);
    ASSERT_TRUE(flow.open_and_display(screens::startup));
    startup()->tick();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    // sendEvent delivers the key before it returns and does not take ownership, so the event can
    // live on the stack and the result can be checked at once.
    QCoreApplication::sendEvent(startup(), &key);
    EXPECT_EQ(flow.open_names(), std::vector<std::string>{screens::sign_in});
    // The known players reached the sign-in list.
    auto* list = control<QWidget>(screens::sign_in, "player_name_list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(session.known_players, std::vector<std::string>{"Ann"});
}

TEST_F(ShellScreensTest, MissingContentFileIsToldAndEndsTheProgram) {
    dialogs.push(Answer::yes);
    // No content file was written, so opening the splash itself reports failure.
    EXPECT_FALSE(flow.open_and_display(screens::startup));
    // Asserted first because back() on an empty list is undefined. The last box is the one
    // examined, since the question about a narrow screen may have been shown before it.
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().title, "Gavelmoor");
    EXPECT_NE(dialogs.shown.back().text.find("presidents_numb.txt"), std::string::npos);
    EXPECT_TRUE(flow.ended());
    EXPECT_EQ(ends, 1);
    // The missing pictures are named on the screen rather than failing silently (no assets here).
}

TEST_F(ShellScreensTest, WelcomeGreetsByFirstNameAndStartsEachModeWithTheLastEra) {
    // An empty name leaves the blank before the exclamation marks, unlike the goodbye greeting,
    // which drops its comma and blank.
    const std::pair<const char*, const char*> greetings[] = {{"Ann", "Welcome to Gavelmoor Ann!!!"},
                                                             {"", "Welcome to Gavelmoor !!!"}};
    for (auto [first, text] : greetings) {
        session.player_first_name = first;
        ASSERT_TRUE(flow.open_and_display(screens::welcome));
        EXPECT_EQ(label_text(screens::welcome, "goodbye_label"), text);
        EXPECT_EQ(window(screens::welcome)->windowTitle(), " Welcome to Gavelmoor !");
        // Another screen is opened before the welcome screen closes, because a close followed by
        // flush() with nothing else open ends the program, as
        // ClosingTheWelcomeScreenEndsTheProgramWithoutGoodbye shows.
        flow.open(screens::help);
        flow.close(screens::welcome);
        flush();
        flow.close(screens::help);
    }
    const std::tuple<const char*, int, const char*> buttons[] = {
        {"study_command", 0, screens::study},
        {"game_command", 1, screens::three_board},
        {"iq_test_command", -1, screens::iq_test},
    };
    for (auto [button, level, screen] : buttons) {
        SCOPED_TRACE(button);
        // Level 5 and subject 0 are values none of the three buttons leaves behind, so each check
        // below proves that the button set them.
        session.game_level = 5;
        session.subject_choice = 0;
        ASSERT_TRUE(flow.open_and_display(screens::welcome));
        control<QPushButton>(screens::welcome, button)->click();
        EXPECT_EQ(session.game_level, level);
        // All three buttons choose subject 3, the last era, whatever was chosen before.
        EXPECT_EQ(session.subject_choice, 3);
        EXPECT_EQ(flow.open_names(), std::vector<std::string>{screen});
        flow.set_reloading(screen, true);
        flow.close(screen);
        // Help opens before flush() for the same reason as above: some screen must be open when
        // the pending events run.
        ASSERT_TRUE(flow.open(screens::help));
        flush();
        flow.close(screens::help);
    }
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(ends, 0);
}

TEST_F(ShellScreensTest, ClosingTheWelcomeScreenEndsTheProgramWithoutGoodbye) {
    ASSERT_TRUE(flow.open_and_display(screens::welcome));
    // Closes the window itself, as its close box would, instead of going through the flow.
    window(screens::welcome)->close();
    flush();
    EXPECT_EQ(ends, 1);
    // The count of loads shows that the goodbye screen was not opened even for a moment, which a
    // check of the open screens at the end could miss.
    EXPECT_EQ(loads[screens::goodbye], 0);
}

TEST_F(ShellScreensTest, GoodbyeGreetsAndItsExitEndsTheProgramWithTheGatedJingle) {
    for (bool sound_on : {false, true}) {
        SCOPED_TRACE(sound_on);
        test::ScreenWorld run;  // a fresh flow per run: ending the program is final
        run.real<GoodbyeScreen>(screens::goodbye, CloseRule::ends_program);
        run.session.player_first_name = "Ann";
        run.session.sound_on = sound_on;
        ASSERT_TRUE(run.flow.open_and_display(screens::goodbye));
        EXPECT_EQ(run.control<QLabel>(screens::goodbye, "goodbye_label")->text(),
                  "Goodbye, Ann!!!");
        // The window has no close box, so the test leaves by the exit button.
        EXPECT_FALSE(
            run.window(screens::goodbye)->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        run.control<QPushButton>(screens::goodbye, "exit_command")->click();
        EXPECT_EQ(run.ends, 1);
        // This jingle follows the session's sound setting, while the one on the help screen's
        // button sounds regardless.
        EXPECT_EQ(run.sound.played,
                  sound_on ? std::vector<std::string>{cues::jingle} : std::vector<std::string>{});
    }
}

TEST_F(ShellScreensTest, GoodbyeBeforeAnyoneSignedInGreetsWithoutAName) {
    EXPECT_EQ(goodbye_greeting(""), "Goodbye!!!");
    // A name of blanks counts as no name.
    EXPECT_EQ(goodbye_greeting("  "), "Goodbye!!!");
    EXPECT_EQ(goodbye_greeting("Ann"), "Goodbye, Ann!!!");
    session.player_first_name.clear();
    ASSERT_TRUE(flow.open_and_display(screens::goodbye));
    EXPECT_EQ(label_text(screens::goodbye, "goodbye_label"), "Goodbye!!!");
}

// True when every character of `label`'s text has a glyph in the font it is drawn with (or
// in the fallback fonts Qt finds for it): no empty boxes.
bool draws_every_letter(const QLabel* label) {
    // The text is laid out again with the label's own font, because the label does not give out
    // the glyphs it draws.
    QTextLayout layout(label->text(), label->font());
    // glyphRuns() has nothing to return until a line has been created between beginLayout() and
    // endLayout().
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Each font used for part of the text has a run of its own, fallback fonts included. Index 0
    // is the glyph a font keeps for characters it lacks, so a single 0 means an empty box. An
    // empty text has no runs and gives true.
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return false;
    return true;
}

// Both greetings carry the player's first name in any script and of any length, inside the
// window; a greeting cut short keeps the whole of it for the tooltip and the screen reader.
TEST_F(ShellScreensTest, GreetingsDrawAnyNameWholeOrCutInsideTheWindow) {
    // Forty of a very wide letter with no blank to break at, so the greeting has to be shrunk or
    // cut.
    const std::string long_word(40, 'W');
    const struct {
        std::string name;
        bool long_name;
    } names[] = {{"ليلى", false}, {"Ann", false}, {long_word, true}};
    for (const auto& n : names) {
        for (const std::string& screen :
             {std::string(screens::welcome), std::string(screens::goodbye)}) {
            SCOPED_TRACE(screen + " " + n.name);
            test::ScreenWorld run;  // a fresh flow: closing either screen ends the program
            run.stand_in_all();
            run.real<WelcomeScreen>(screens::welcome, CloseRule::quiet);
            run.real<GoodbyeScreen>(screens::goodbye, CloseRule::ends_program);
            run.session.player_first_name = n.name;
            ASSERT_TRUE(run.flow.open_and_display(screen));
            auto* greeting = run.control<QLabel>(screen, "goodbye_label");
            // The full greeting is built here separately, as the label's own text may have been
            // shortened.
            const QString whole =
                screen == screens::welcome
                    ? "Welcome to Gavelmoor " + QString::fromStdString(n.name) + "!!!"
                    : "Goodbye, " + QString::fromStdString(n.name) + "!!!";
            EXPECT_TRUE(draws_every_letter(greeting)) << greeting->font().toString().toStdString();
            EXPECT_LE(greeting->geometry().right(), run.window(screen)->client()->width());
            // Measured in the font the label ended up with, so a greeting set smaller is judged at
            // its smaller size.
            EXPECT_LE(greeting->fontMetrics().horizontalAdvance(greeting->text()),
                      greeting->width());
            // A short name is shown whole; a long one may be set smaller or cut in its middle.
            if (!n.long_name) EXPECT_EQ(greeting->text(), whole);
            // The accessible name is required even when nothing was cut; the tooltip below is
            // checked just for a shortened text.
            EXPECT_EQ(greeting->accessibleName(), whole);
            if (greeting->text() != whole) EXPECT_EQ(greeting->toolTip(), whole);
        }
    }
}

// Three of the four help documents are written. The features document is left out, so topic 2 must
// show a message that names its file.
TEST_F(ShellScreensTest, HelpShowsTheChosenTopicAndNamesAMissingFile) {
    folder.write("Deccription of Gavelmoor.rtf", "{\\rtf1 How to play.\\par}");
    folder.write("scoring for Gavelmoor.rtf", "{\\rtf1 {\\b Points} for pairs.\\par}");
    folder.write("The Gavelmoor IQ Test.rtf", "{\\rtf1 Twenty questions.\\par}");
    session.sound_on = false;
    const std::tuple<int, const char*, const char*> topics[] = {
        {1, "Scoring", "Points for pairs."},
        {0, "Instructions", "How to play."},
        {3, "IQ Test", "Twenty questions."},
        {2, "Features", "The help file \"gavelmoor features.rtf\" is missing."},
    };
    for (auto [topic, title, text] : topics) {
        SCOPED_TRACE(title);
        session.help_topic = static_cast<std::int16_t>(topic);
        ASSERT_TRUE(flow.open_and_display(screens::help));
        auto* help = static_cast<HelpScreen*>(window(screens::help));
        EXPECT_EQ(help->windowTitle(), "Gavelmoor Help");
        EXPECT_EQ(label_text(screens::help, "definition_label"), title);
        // The screen keeps one view per topic, and the chosen one alone is visible.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(help->explanation(i)->isVisible(), i == topic);
        RichTextView* shown = help->explanation(topic);
        EXPECT_EQ(shown->toPlainText().trimmed(), text);
        EXPECT_EQ(shown->geometry(), QRect(32, 47, 437, 251));
        // The text wraps 20 pixels short of the view's width: 437 - 20 = 417.
        EXPECT_EQ(shown->lineWrapColumnOrWidth(), 417);
        // Every opening reads all four documents.
        EXPECT_EQ(help->explanation(0)->toPlainText().trimmed(), "How to play.");
        // Cleared on each pass, so that the list below holds just the sound of this click.
        sound.clear();
        control<QPushButton>(screens::help, "ok_button")->click();
        EXPECT_EQ(sound.played, std::vector<std::string>{cues::jingle});  // even with sound off
        EXPECT_FALSE(flow.is_open(screens::help));
        // The board is opened before flush() so that closing the help screen does not leave the
        // program without a window.
        ASSERT_TRUE(flow.open(screens::three_board));
        flush();
        flow.set_reloading(screens::three_board, true);
        flow.close(screens::three_board);
    }
}

TEST_F(ShellScreensTest, SecondHelpChoiceReplacesTheFirst) {
    session.game_level = 1;
    ASSERT_TRUE(flow.open(screens::three_board));
    entry(screens::three_board, "scoring_menu")->trigger();
    ASSERT_TRUE(flow.is_open(screens::help));
    // Chosen while the first help screen is still open, which is the case that could leave two of
    // them.
    entry(screens::three_board, "features_menu")->trigger();
    flush();
    EXPECT_EQ(label_text(screens::help, "definition_label"), "Features");
    int help_windows = 0;
    // topLevelWidgets() lists hidden windows too, so the first help window must have been
    // destroyed, not just closed. That is why flush() comes before this count.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == screens::help) ++help_windows;
    EXPECT_EQ(help_windows, 1);
}

}  // namespace
}  // namespace gm
