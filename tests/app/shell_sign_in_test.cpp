// The sign-in screen through its real window: the list, the refusals, a new name, a known
// name resuming its last level and subject, Exit.

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "core/cues.h"
#include "core/session.h"
#include "players/game_record.h"
#include "players/history.h"
#include "players/name_rules.h"
#include "players/sign_in_rules.h"
#include "players/sign_in_screen.h"
#include "support/screen_world.h"

namespace gm {
namespace {

class SignInTest : public test::ScreenTest {
protected:
    SignInTest() {
        stand_in_all();
        real<SignInScreen>(screens::sign_in, CloseRule::goodbye_unless_reloading);
        ctx.data_dir = folder.path();
        folder.write("gavelmoor.txt", "");
    }

    // Clearing both recordings after the screen is up lets a test count only what its own actions
    // cause, also when a loop opens the screen again. A failed ASSERT in here leaves just this
    // helper, and the test body carries on.
    void open_sign_in() {
        ASSERT_TRUE(flow.open_and_display(screens::sign_in));
        sound.clear();
        dialogs.shown.clear();
    }
    // These helpers look the control up on each call, so a loop that closes and reopens the screen
    // does not keep a pointer into the old window.
    QLineEdit* name_box() { return control<QLineEdit>(screens::sign_in, "player_name_textbox"); }
    QPushButton* ok() { return control<QPushButton>(screens::sign_in, "ok_button"); }
    QListView* list() { return control<QListView>(screens::sign_in, "player_name_list"); }
    // Reads the model rather than the view, so rows that are scrolled out of sight are compared
    // too.
    QStringList list_texts() {
        QStringList out;
        const QAbstractItemModel* model = list()->model();
        for (int i = 0; i < model->rowCount(); ++i) out << model->index(i, 0).data().toString();
        return out;
    }
    // sendEvent delivers the key straight to the target, without needing focus, and returns after
    // it has been handled. The event may therefore live on the stack, and the result can be
    // checked on the next line.
    void press_enter(QWidget* target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(target, &press);
    }
    // Selecting alone does not sign in; the Enter sent to the list does. The match is exact in
    // letter case because "Ann" and "ann" can be listed side by side, and the limit of -1 collects
    // every hit, so a name listed twice fails the size check.
    void pick(const QString& name) {
        const QAbstractItemModel* model = list()->model();
        const auto found = model->match(model->index(0, 0), Qt::DisplayRole, name, -1,
                                        Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list()->selectionModel()->select(found.front(), QItemSelectionModel::ClearAndSelect);
        press_enter(list());
    }
};

TEST_F(SignInTest, ListsKnownPlayersAlphabeticallyWithoutRegardToCase) {
    // The input has "amy lee" ahead of "Amy Lee" and the list shows them the other way round:
    // names equal but for case are ordered with the capital first, not left in the order given.
    session.known_players = {"zed", "amy lee", "Bob", "Amy Lee", "al"};
    open_sign_in();
    EXPECT_EQ(list_texts(), QStringList({"al", "Amy Lee", "amy lee", "Bob", "zed"}));
    // OK starts disabled and follows changes of the text, not its content. An empty name is
    // therefore refused on submitting, not by keeping the button grey.
    EXPECT_FALSE(ok()->isEnabled());
    name_box()->setText("x");
    EXPECT_TRUE(ok()->isEnabled());
    name_box()->clear();  // emptying it is a change too
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(sorted_player_list({"b", "A", "a", "B"}),
              (std::vector<std::string>{"A", "a", "B", "b"}));
}

// The list takes the order the program sets for names a reader reads (the program sets the
// reader's collation; here an order that shows it is the one used).
TEST_F(SignInTest, ListTakesTheReadersNameOrder) {
    // The hook returns positions, not names: for three names it gives 2, 1, 0, which reverses
    // them. The outcome differs from plain byte order, where Łukasz would come last because the
    // first byte of its UTF-8 form is above that of Z.
    set_reader_name_order([](const std::vector<std::string>& names) {
        std::vector<std::uint32_t> order;
        for (std::uint32_t i = static_cast<std::uint32_t>(names.size()); i-- > 0;)
            order.push_back(i);
        return order;
    });
    session.known_players = {"Zoë", "Łukasz", "Lena"};
    open_sign_in();
    // The hook is not part of the fixture and would carry over into later tests. Taking it away
    // before reading the list also shows that the order was settled when the screen opened.
    set_reader_name_order(nullptr);
    EXPECT_EQ(list_texts(), QStringList({"Lena", "Łukasz", "Zoë"}));
}

TEST_F(SignInTest, RefusalsShowTheirBoxAndDisableOkUntilTheTextChanges) {
    session.known_players = {"Amy Lee"};
    open_sign_in();
    struct Case {
        const char* typed;
        const char* text;
        const char* title;
    };
    // The rows with blanks around or instead of a name show that trimming comes before the
    // comparison: " amy lee  " meets "Amy Lee" as taken, and three blanks count as an empty name
    // with a text of its own. U+2028 is a line separator and is refused like a newline; U+202E and
    // U+200B are invisible and get the hidden-character text.
    const Case cases[] = {
        {"", "You must enter your name to play!", "Name"},
        {"aMY lEE",
         "Sorry, your first name is already being used by another player.  Please enter your first "
         "and last "
         "name.",
         "Name Error"},
        {"Amy Lee", sign_in_text::name_taken, "Name Error"},
        {"Al \"Big\" Jones", sign_in_text::quote_in_name, "Name"},
        {"   ", sign_in_text::empty_name, "Name"},
        {" amy lee  ", sign_in_text::name_taken, "Name Error"},
        {"Amy\nLee", sign_in_text::control_in_name, "Name"},
        {"Amy\tLee", sign_in_text::control_in_name, "Name"},
        {"Amy\u2028Lee", sign_in_text::control_in_name, "Name"},
        {"Amy\u202ELee", sign_in_text::hidden_in_name, "Name"},
        {"Amy\u200BLee", sign_in_text::hidden_in_name, "Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Setting other text first guarantees a real change. QLineEdit signals nothing when it is
        // given the text it already holds, so the first case, an empty string in an empty box,
        // would otherwise leave OK disabled.
        name_box()->setText("something else");
        name_box()->setText(QString::fromUtf8(c.typed));
        dialogs.shown.clear();
        // click() on a disabled button does nothing, so the check is then started with Enter
        // instead.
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
    // Over all the cases no refusal has played a cue or stored any part of a name in the session.
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(session.player_name.empty());
}

TEST_F(SignInTest, LetterCaseTwinsOutsideAsciiAreRefusedToo) {
    // É and Ü have small forms while × has none and must stay. In Latin-1 it sits among the
    // capitals at D7, so simply adding 20 hex to that whole range would turn it into ÷.
    EXPECT_EQ(lower_name("ÉMILE Ünal ×"), "émile ünal ×");
    session.known_players = {"émile"};
    open_sign_in();
    name_box()->setText("ÉMILE");
    ok()->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Name Error");
}

TEST_F(SignInTest, NewNameLosesTheBlanksAroundItAndGoesToTheWelcomeScreen) {
    session.known_players = {"Amy Lee"};
    open_sign_in();
    name_box()->setText("  Amy ");  // not the known "Amy Lee"
    press_enter(name_box());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(session.player_name, "Amy");
    EXPECT_EQ(session.player_first_name, "Amy");
    EXPECT_EQ(sound.played, std::vector<std::string>{cues::jingle});
    // Exactly one name is open, so the sign-in screen has closed as well as opened the next one.
    EXPECT_EQ(flow.open_names(), std::vector<std::string>{screens::welcome});
    EXPECT_EQ(session.game_level, 1);  // the welcome screen sets level and subject
    EXPECT_EQ(session.subject_choice, 3);
    // Queued work runs before the count is read, so an end of the program posted by the closing
    // screen would show up here.
    flush();
    EXPECT_EQ(ends, 0);
}

TEST_F(SignInTest, NamesStopAtFortyCharactersInAnyScript) {
    session.known_players = {"李小龍"};
    open_sign_in();
    // A longer name is not cut short without a word: the box keeps it all, and sending it
    // tells the player why it is refused.
    for (const QString& typed : {QString(41, QChar(0x674E)), QString(46, QChar('x'))}) {
        name_box()->setText(typed);
        EXPECT_EQ(name_box()->text(), typed);
        dialogs.shown.clear();
        press_enter(name_box());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, sign_in_text::name_too_long);
        EXPECT_TRUE(flow.is_open(screens::sign_in));
    }
    dialogs.shown.clear();
    const QString forty_one = QString(41, QChar(0x674E));  // 李

    // The rules hold the same limit for text that reaches them another way.
    SignInRules rules(ctx.session, ctx.services(), ctx.score_history());
    EXPECT_FALSE(rules.submit(forty_one.toStdString()));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, sign_in_text::name_too_long);
    EXPECT_FALSE(rules.submit("李小龍"));  // taken
    // With its blank this is 40 characters, and the 39 that remain are 117 bytes. A limit counted
    // in bytes would refuse it.
    EXPECT_TRUE(rules.submit((QString(39, QChar(0x674E)) + " ").toStdString()));
    EXPECT_EQ(session.player_name, QString(39, QChar(0x674E)).toStdString());
}

TEST_F(SignInTest, ATypedNameReachesTheHistoryAndTheListExactlyAsTyped) {
    // Sign in by typing, finish a game, start again: the list shows the name as typed,
    // in whatever script, and picking it finds that game.
    const QString typed[] = {"Zoë Ünal", "Ольга Петрова", "李小龍", "Ana 🙂"};
    for (const QString& name : typed) {
        SCOPED_TRACE(name.toStdString());
        // The history is read again in each round, so the list already holds the names saved by
        // the rounds before.
        session.known_players = collect_known_players(folder.file("gavelmoor.txt"));
        open_sign_in();
        name_box()->setText(name);
        ok()->click();
        ASSERT_TRUE(flow.is_open(screens::welcome));
        // The test takes the place of a played game here: it closes the welcome screen by hand and
        // keeps help open while queued work runs, so that the program is not left without a
        // screen.
        flow.set_reloading(screens::welcome, true);
        flow.close(screens::welcome);
        ASSERT_TRUE(flow.open(screens::help));
        flush();
        flow.close(screens::help);
        // Level 5 and subject 2 differ from the start values 1 and 3, so finding them again after
        // the final pick proves they came from the history.
        session.game_level = 5;
        session.subject_choice = 2;
        ASSERT_TRUE(
            record_finished_game(ctx.session, ctx.clock, ctx.dialogs, ctx.score_history(), 42).ok);
        EXPECT_EQ(scores_at(folder.file("gavelmoor.txt"), session.player_name, 5, 2),
                  std::vector<int>{42});
    }
    session.known_players = collect_known_players(folder.file("gavelmoor.txt"));
    // Back to the start values, or the 5 and 2 left by the last round would satisfy the checks
    // below without any lookup.
    session.game_level = 1;
    session.subject_choice = 3;
    open_sign_in();
    EXPECT_EQ(list_texts(), QStringList({"Ana 🙂", "Zoë Ünal", "Ольга Петрова", "李小龍"}));
    pick("Ольга Петрова");
    EXPECT_EQ(session.game_level, 5);
    EXPECT_EQ(session.subject_choice, 2);
}

TEST_F(SignInTest, NamesFromAnOlderHistoryAreListedAndSignInAsTheyAre) {
    // A history written by 8-bit Windows software, and a name longer than any new one.
    const std::string latin1 = "Zo\xEB";
    const std::string long_name(300, 'x');
    folder.write("gavelmoor.txt", "\"" + latin1 + "\",\"01-01-2000\",4,1,50\r\n\"" + long_name +
                                      "\",\"01-01-2000\",7,2,50\r\n");
    session.known_players = collect_known_players(folder.file("gavelmoor.txt"));
    open_sign_in();
    EXPECT_EQ(list_texts(), QStringList({QString::fromStdString(long_name), "Zoë"}));
    pick("Zoë");
    EXPECT_EQ(session.player_name, latin1);  // the bytes the history holds
    EXPECT_EQ(session.game_level, 4);
}

TEST_F(SignInTest, AHundredThousandNamesFillOneViewInOrder) {
    // The names go in backwards so that the order seen is the work of the sort. They sort as text,
    // not by number: "P10" follows "P1" and comes before "P2".
    for (int i = 99'999; i >= 0; --i) session.known_players.push_back("P" + std::to_string(i));
    open_sign_in();
    const QAbstractItemModel* model = list()->model();
    ASSERT_EQ(model->rowCount(), 100'000);
    EXPECT_EQ(model->index(0, 0).data().toString(), "P0");
    EXPECT_EQ(model->index(1, 0).data().toString(), "P1");
    EXPECT_EQ(model->index(2, 0).data().toString(), "P10");
    EXPECT_EQ(model->index(99'999, 0).data().toString(), "P99999");
    // No widget per name: the view draws the rows it shows.
    EXPECT_LT(list()->findChildren<QWidget*>().size(), 20);
    pick("P77");
    EXPECT_EQ(session.player_name, "P77");
}

TEST_F(SignInTest, KnownNameResumesAtTheLevelAndSubjectOfItsLastGame) {
    // The fields are name, date, level, subject and score. The last record in the file with
    // exactly that name decides: Ben has -1,1 and later 4,1, so he resumes at level 4.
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
        // The session is shared by all the cases. Without this reset Newcomer, who has no record,
        // would inherit level 6 and subject 0 from Cy Dee.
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
        // Marked as reloading, the screen closes without bringing up the goodbye screen; the load
        // counts after the loop confirm that for all the cases.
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
    // A record is dropped whole, not field by field. Ann falls back from level 9 to her earlier
    // 2,0, while Bo's level 5 is not used either, because its subject is 7, and he keeps 1,3.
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
    // The answer must be queued before the click, because the question is asked and answered
    // inside it.
    dialogs.push(Answer::no);
    exit->click();
    EXPECT_EQ(sound.played, std::vector<std::string>{cues::jingle});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Quit?");
    EXPECT_FALSE(flow.is_open(screens::goodbye));
    dialogs.push(Answer::yes);
    exit->click();
    EXPECT_TRUE(flow.is_open(screens::goodbye));
    // Exit leaves the sign-in screen open beneath the goodbye screen, unlike the window's close
    // box, after which only goodbye is open.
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
    // This takes the path of the title bar's close box, so it is the close rule given in the
    // fixture's constructor that opens the goodbye screen.
    window(screens::sign_in)->close();
    EXPECT_EQ(flow.open_names(), std::vector<std::string>{screens::goodbye});
}

}  // namespace
}  // namespace gm
