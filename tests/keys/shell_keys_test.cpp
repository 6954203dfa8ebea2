// Help and goodbye by keyboard: Enter presses the window's button, Escape closes the help.

#include <QPushButton>
#include <QTest>

#include "app/goodbye_screen.h"
#include "app/help_screen.h"
#include "core/cues.h"
#include "support/screen_world.h"

namespace gm {
namespace {

class ShellKeys : public test::ScreenTest {
protected:
    ShellKeys() {
        stand_in_all();
        real<GoodbyeScreen>(screens::goodbye, CloseRule::ends_program);
        real<HelpScreen>(screens::help, CloseRule::quiet);
    }
    // The key as the window's focused control receives it; what that control leaves goes on
    // to the window.
    void press(const std::string& screen, Qt::Key key) {
        ScreenWindow* w = window(screen);
        ASSERT_NE(w, nullptr);
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(target, key);
        flush();
    }
};

TEST_F(ShellKeys, EnterOrEscapeClosesTheHelpAsOkDoes) {
    // The help opens over another screen, which stays when it goes.
    ASSERT_TRUE(flow.open_and_display(screens::welcome));
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        sound.clear();
        ASSERT_TRUE(flow.open_and_display(screens::help));
        EXPECT_EQ(window(screens::help)->focusWidget(),
                  window(screens::help)->findChild<QPushButton*>("ok_button"));
        press(screens::help, key);
        EXPECT_FALSE(flow.is_open(screens::help));
        EXPECT_EQ(sound.played, std::vector<std::string>{cues::jingle});
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(ShellKeys, OtherKeysLeaveTheHelpOpen) {
    ASSERT_TRUE(flow.open_and_display(screens::help));
    press(screens::help, Qt::Key_A);
    EXPECT_TRUE(flow.is_open(screens::help));
}

TEST_F(ShellKeys, EnterOnTheGoodbyeScreenPressesExit) {
    ASSERT_TRUE(flow.open_and_display(screens::goodbye));
    EXPECT_EQ(window(screens::goodbye)->focusWidget(),
              window(screens::goodbye)->findChild<QPushButton*>("exit_command"));
    press(screens::goodbye, Qt::Key_Return);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace gm
