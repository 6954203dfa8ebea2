// The sign-in screen through its real window: the list, the refusals, a new name, a known
// name resuming its last level and subject, Exit.

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/cues.h"
#include "players/sign_in_rules.h"
#include "players/sign_in_screen.h"
#include "shell_files.h"
#include "shell_fixture.h"

namespace gm {
namespace {

class SignInTest : public test::ShellTest {
protected:
    SignInTest() {
        stand_in_all();
        real<SignInScreen>(screens::sign_in, CloseRule::goodbye_unless_reloading);
        ctx.data_dir = folder.path();
        folder.write("gavelmoor.txt", "");
    }

    void open_sign_in() {
        ASSERT_TRUE(flow.open_and_display(screens::sign_in));
        sound.clear();
        dialogs.shown.clear();
    }
    QLineEdit* name_box() { return control<QLineEdit>(screens::sign_in, "player_name_textbox"); }
    QPushButton* ok() { return control<QPushButton>(screens::sign_in, "ok_button"); }
    QListWidget* list() { return control<QListWidget>(screens::sign_in, "player_name_list"); }
    QStringList list_texts() {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
    void press_enter(QWidget* target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(target, &press);
    }
    void pick(const QString& name) {
        const auto found = list()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        found.front()->setSelected(true);
    }

    test::TempFolder folder;
};

TEST_F(SignInTest, ListsKnownPlayersAlphabeticallyWithoutRegardToCase) {
    session.known_players = {"zed", "amy lee", "Bob", "Amy Lee", "al"};
    open_sign_in();
    EXPECT_EQ(list_texts(), QStringList({"al", "Amy Lee", "amy lee", "Bob", "zed"}));
    EXPECT_FALSE(ok()->isEnabled());
    name_box()->setText("x");
    EXPECT_TRUE(ok()->isEnabled());
    name_box()->clear();  // emptying it is a change too
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(sorted_player_list({"b", "A", "a", "B"}),
              (std::vector<std::string>{"A", "a", "B", "b"}));
}

TEST_F(SignInTest, RefusalsShowTheirBoxAndDisableOkUntilTheTextChanges) {
    session.known_players = {"Amy Lee"};
    open_sign_in();
    struct Case {
        const char* typed;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"", "You must enter your name to play!", "Name"},
        {"aMY lEE",
         "Sorry, your first name is already being used by another player.  Please enter your first "
         "and last "
         "name.",
         "Name Error"},
        {"Amy Lee", sign_in_text::name_taken, "Name Error"},
        {"Al \"Big\" Jones", sign_in_text::quote_in_name, "Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        name_box()->setText("something else");
        name_box()->setText(QString::fromUtf8(c.typed));
        dialogs.shown.clear();
        if (ok()->isEnabled())
            ok()->click();
        else
            press_enter(name_box());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, c.text);
        EXPECT_EQ(dialogs.shown[0].title, c.title);
        EXPECT_EQ(dialogs.shown[0].icon, Icon::exclamation);
        EXPECT_EQ(dialogs.shown[0].buttons, Buttons::ok);
        EXPECT_FALSE(ok()->isEnabled());
        EXPECT_EQ(name_box()->text(), QString::fromUtf8(c.typed));
        // Enter still runs the check while OK is disabled.
        press_enter(name_box());
        EXPECT_EQ(dialogs.shown.size(), 2u);
        EXPECT_TRUE(flow.is_open(screens::sign_in));
        EXPECT_FALSE(flow.is_open(screens::welcome));
    }
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(session.player_name.empty());
}

TEST_F(SignInTest, LetterCaseTwinsOutsideAsciiAreRefusedToo) {
    EXPECT_EQ(lower_name("ÉMILE Ünal ×"), "émile ünal ×");
    session.known_players = {"émile"};
    open_sign_in();
    name_box()->setText("ÉMILE");
    ok()->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Name Error");
}

TEST_F(SignInTest, NewNameKeepsItsTrailingSpaceAndGoesToTheWelcomeScreen) {
    session.known_players = {"Amy Lee"};
    open_sign_in();
    name_box()->setText("Amy ");  // not the known "Amy Lee"
    press_enter(name_box());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(session.player_name, "Amy ");
    EXPECT_EQ(session.player_first_name, "Amy");
    EXPECT_EQ(sound.played, std::vector<std::string>{cues::jingle});
    EXPECT_EQ(flow.open_names(), std::vector<std::string>{screens::welcome});
    EXPECT_EQ(session.game_level, 1);  // the welcome screen sets level and subject
    EXPECT_EQ(session.subject_choice, 3);
    flush();
    EXPECT_EQ(ends, 0);
}

TEST_F(SignInTest, KnownNameResumesAtTheLevelAndSubjectOfItsLastGame) {
    folder.write("gavelmoor.txt",
                 "\"Ann\",\"01-01-2000\",2,0,50\r\n\"Ben\",\"01-01-2000\",-1,1,60\r\n"
                 "\"Ann\",\"01-02-2000\",-1,2,80\r\n\"ann\",\"01-02-2000\",7,0,80\r\n"
                 "\"Ben\",\"01-03-2000\",4,1,70\r\n\"Cy Dee\",\"01-03-2000\",6,0,70\r\n");
    session.known_players = {"Ann", "Ben", "ann", "Cy Dee", "Newcomer"};
    struct Case {
        const char* name;
        int level;
        int subject;
        const char* screen;
    };
    const Case cases[] = {
        {"Ann", -1, 2, screens::iq_test},  // the last of Ann's, not ann's
        {"Ben", 4, 1, screens::six_board},
        {"ann", 7, 0, screens::six_board},
        {"Cy Dee", 6, 0, screens::three_board},
        {"Newcomer", 1, 3, screens::three_board},  // no record: the start values stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.game_level = 1;
        session.subject_choice = 3;
        open_sign_in();
        pick(c.name);
        EXPECT_EQ(session.player_name, c.name);
        EXPECT_EQ(session.game_level, c.level);
        EXPECT_EQ(session.subject_choice, c.subject);
        EXPECT_EQ(flow.open_names(),
                  std::vector<std::string>{c.screen});  // never the welcome screen
        EXPECT_EQ(sound.played, std::vector<std::string>{cues::jingle});
        EXPECT_TRUE(dialogs.shown.empty());
        flow.set_reloading(c.screen, true);
        flow.close(c.screen);
        ASSERT_TRUE(flow.open(screens::help));  // keeps the program alive between cases
        flush();
        flow.close(screens::help);
    }
    EXPECT_EQ(loads[screens::welcome], 0);
    EXPECT_EQ(loads[screens::goodbye], 0);
}

TEST_F(SignInTest, DamagedRecordsArePassedOverWhenResuming) {
    // Level 9 and subject 7 name no screen; the program must not end over them.
    folder.write("gavelmoor.txt",
                 "\"Ann\",\"01-01-2000\",2,0,50\r\n\"Ann\",\"01-02-2000\",9,0,80\r\n"
                 "\"Bo\",\"01-02-2000\",5,7,80\r\n");
    session.known_players = {"Ann", "Bo"};
    const std::tuple<const char*, int, int> cases[] = {{"Ann", 2, 0}, {"Bo", 1, 3}};
    for (auto [name, level, subject] : cases) {
        SCOPED_TRACE(name);
        session.game_level = 1;
        session.subject_choice = 3;
        open_sign_in();
        pick(name);
        EXPECT_EQ(session.game_level, level);
        EXPECT_EQ(session.subject_choice, subject);
        EXPECT_EQ(flow.open_names(), std::vector<std::string>{screens::three_board});
        flow.set_reloading(screens::three_board, true);
        flow.close(screens::three_board);
        ASSERT_TRUE(flow.open(screens::help));
        flush();
        flow.close(screens::help);
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(SignInTest, EnterInTheListWithoutSelectionDoesNothing) {
    session.known_players = {"Ann"};
    open_sign_in();
    press_enter(list());
    EXPECT_TRUE(flow.is_open(screens::sign_in));
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(SignInTest, ExitPlaysTheJingleThenAsks) {
    open_sign_in();
    auto* exit = control<QPushButton>(screens::sign_in, "exit_command");
    dialogs.push(Answer::no);
    exit->click();
    EXPECT_EQ(sound.played, std::vector<std::string>{cues::jingle});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Quit?");
    EXPECT_FALSE(flow.is_open(screens::goodbye));
    dialogs.push(Answer::yes);
    exit->click();
    EXPECT_TRUE(flow.is_open(screens::goodbye));
    EXPECT_TRUE(flow.is_open(screens::sign_in));
}

TEST_F(SignInTest, CuesFollowTheSoundSetting) {
    // Sound is always on here in a real run; the cues still ask first.
    session.sound_on = false;
    session.known_players = {"Ann"};
    open_sign_in();
    dialogs.push(Answer::no);
    control<QPushButton>(screens::sign_in, "exit_command")->click();
    pick("Ann");
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(flow.is_open(screens::three_board));
}

TEST_F(SignInTest, CloseBoxOpensTheGoodbyeScreen) {
    open_sign_in();
    window(screens::sign_in)->close();
    EXPECT_EQ(flow.open_names(), std::vector<std::string>{screens::goodbye});
}

}  // namespace
}  // namespace gm
