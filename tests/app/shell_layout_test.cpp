// The shell screens laid out with the real pictures and fonts of the run folder: every control
// inside its window and every label's text shown whole. Each screen is also saved as a picture
// beside the run folder (screenshots/), to look at by eye.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include "app/goodbye_screen.h"
#include "app/help_screen.h"
#include "app/startup_screen.h"
#include "app/welcome_screen.h"
#include "content/content_tables.h"
#include "players/sign_in_screen.h"
#include "support/screen_world.h"
#include "ui/rich_text_view.h"

namespace gm {
namespace {

class ShellLayoutTest : public test::ScreenTest {
protected:
    ShellLayoutTest() {
        const char* run_dir = std::getenv("GAVELMOOR_RUN_DIR");
        run_ = run_dir ? run_dir : "";
        ctx.data_dir = run_;
        stand_in_all();
        real<StartupScreen>(screens::startup, CloseRule::quiet, tables);
        real<SignInScreen>(screens::sign_in, CloseRule::goodbye_unless_reloading);
        real<WelcomeScreen>(screens::welcome, CloseRule::quiet);
        real<GoodbyeScreen>(screens::goodbye, CloseRule::ends_program);
        real<HelpScreen>(screens::help, CloseRule::quiet);
    }

    // Checks the screen's controls and saves its picture.
    void check(const std::string& name) {
        ScreenWindow* w = window(name);
        ASSERT_NE(w, nullptr);
        const QRect area = w->client()->rect();
        for (QWidget* c :
             w->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!c->isVisibleTo(w)) continue;
            SCOPED_TRACE(c->objectName().toStdString());
            EXPECT_TRUE(area.contains(c->geometry())) << "outside the window";
            if (auto* label = qobject_cast<QLabel*>(c); label && !label->text().isEmpty()) {
                if (label->wordWrap())
                    EXPECT_LE(label->heightForWidth(label->width()), label->height())
                        << "text cut off";
                else
                    EXPECT_LE(label->sizeHint().width(), label->width()) << "text cut off";
            }
            if (auto* button = qobject_cast<QPushButton*>(c)) {
                EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
            }
        }
        // No missing picture: the run folder holds them all.
        EXPECT_EQ(w->findChild<QLabel*>("missing_files_label"), nullptr);
        const QString shots = QString::fromStdString(run_) + "/../screenshots";
        QDir().mkpath(shots);
        w->grab().save(shots + "/" + QString::fromStdString(name) + ".png");
    }

    std::string run_;
    ContentTables tables;
};

TEST_F(ShellLayoutTest, EveryShellScreenFitsItsWindow) {
    ASSERT_FALSE(run_.empty()) << "GAVELMOOR_RUN_DIR is not set";
    ASSERT_TRUE(QFile::exists(QString::fromStdString(run_ + "/presidents_numb.txt")))
        << "the run folder is not assembled";
    dialogs.push(Answer::yes);
    ASSERT_TRUE(flow.open_and_display(screens::startup));
    auto* startup = static_cast<StartupScreen*>(window(screens::startup));
    for (int t = 0; t < 55; ++t) startup->tick();
    check(screens::startup);
    // The sign-in list shows these, not the history of whoever ran the game in the run folder.
    session.known_players = {"Carl Sandburg", "Abigail Adams", "ben franklin"};
    for (int t = 0; t < 20; ++t) startup->tick();
    ASSERT_TRUE(flow.is_open(screens::sign_in));
    check(screens::sign_in);

    session.player_first_name = "Abigail";
    ASSERT_TRUE(flow.open_and_display(screens::welcome));
    check(screens::welcome);
    ASSERT_TRUE(flow.open_and_display(screens::goodbye));
    check(screens::goodbye);
    for (int topic = 0; topic < 4; ++topic) {
        session.help_topic = static_cast<std::int16_t>(topic);
        flow.close(screens::help);
        ASSERT_TRUE(flow.open_and_display(screens::help));
        check(screens::help);
        // The run folder holds every help document.
        const QString page =
            static_cast<HelpScreen*>(window(screens::help))->explanation(topic)->toPlainText();
        EXPECT_FALSE(page.startsWith("The help file")) << page.toStdString();
    }
}

}  // namespace
}  // namespace gm
