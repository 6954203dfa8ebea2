// The menus by keyboard: every menu and entry has an underlined letter of its own, Alt and the
// letter open a menu, and the letter alone picks an entry of the open menu.

#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "support/screen_world.h"

namespace gm {
namespace {

using test::ScreenTest;

// The underlined letter of a caption ('&' before it), or 0 when there is none or more than one.
QChar mnemonic_of(const QString& caption) {
    QChar found;
    int count = 0;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {  // a literal ampersand
            ++i;
            continue;
        }
        found = caption[i + 1].toUpper();
        ++count;
    }
    return count == 1 ? found : QChar();
}

// Faults of one menu's entries: a missing letter, or one that two entries share.
void check_entries(const QString& where, const QList<QAction*>& actions,
                   std::vector<std::string>& faults) {
    std::map<QChar, QString> taken;
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        const QChar key = mnemonic_of(a->text());
        const QString what = where + " > " + a->text();
        if (key.isNull()) {
            faults.push_back(what.toStdString() + ": no single underlined letter");
            continue;
        }
        auto [it, fresh] = taken.emplace(key, a->text());
        if (!fresh)
            faults.push_back(what.toStdString() + ": letter taken by " + it->second.toStdString());
        if (a->menu()) check_entries(what, a->menu()->actions(), faults);
    }
}

class MenuKeys : public ScreenTest {
protected:
    MenuKeys() { stand_in_all(); }

    // Opens a screen as the program shows it: in front, active, ready for shortcuts.
    ScreenWindow* show(const std::string& screen) {
        EXPECT_TRUE(flow.open_and_display(screen));
        ScreenWindow* w = window(screen);
        if (!w) return nullptr;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    static QMenu* open_popup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

TEST_F(MenuKeys, EveryMenuAndEntryHasALetterOfItsOwn) {
    // The help screen stays open throughout, so closing a screen never ends the program.
    ASSERT_TRUE(flow.open(screens::help));
    for (const char* screen : {screens::three_board, screens::six_board, screens::study,
                               screens::iq_test, screens::summary, screens::welcome}) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(flow.open(screen));
        std::vector<std::string> faults;
        check_entries(screen, window(screen)->menu_bar()->actions(), faults);
        EXPECT_EQ(faults, std::vector<std::string>{});
        flow.set_reloading(screen, true);
        flow.close(screen);
        flush();
    }
}

TEST_F(MenuKeys, AltAndALetterOpenTheLevelMenuAndADigitPlaysThatLevel) {
    session.game_level = 4;
    ScreenWindow* w = show(screens::six_board);
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, Qt::Key_L, Qt::AltModifier);
    QMenu* level = open_popup();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->objectName(), "level_m");
    QTest::keyClick(level, Qt::Key_1);
    flush();
    EXPECT_EQ(open_popup(), nullptr);
    EXPECT_EQ(session.game_level, 1);
    EXPECT_TRUE(flow.is_open(screens::three_board));
    EXPECT_FALSE(flow.is_open(screens::six_board));
}

TEST_F(MenuKeys, SoundIsSwitchedOffThroughSettingsBySeveralLetters) {
    std::vector<bool> kept;
    ctx.keep_sound_choice = [&kept](bool on) { kept.push_back(on); };
    ScreenWindow* w = show(screens::iq_test);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(session.sound_on);
    QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);
    QMenu* settings = open_popup();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->objectName(), "settings_m");
    QTest::keyClick(settings, Qt::Key_S);
    QMenu* sound_menu = open_popup();
    ASSERT_NE(sound_menu, nullptr);
    EXPECT_EQ(sound_menu->objectName(), "sound_m");
    QTest::keyClick(sound_menu, Qt::Key_F);
    EXPECT_FALSE(session.sound_on);
    EXPECT_TRUE(flow.is_open(screens::iq_test));
    // The choice is handed on to be kept for the player's next run.
    EXPECT_EQ(kept, std::vector<bool>{false});
}

// The desktop's own keys on every screen with a menu bar: Ctrl+Q asks as Exit does, F1
// opens the instructions.
TEST_F(MenuKeys, CtrlQAsksBeforeQuittingAndF1OpensTheInstructions) {
    for (const char* screen : {screens::welcome, screens::three_board, screens::iq_test}) {
        SCOPED_TRACE(screen);
        ScreenWindow* w = show(screen);
        ASSERT_NE(w, nullptr);
        dialogs.push(Answer::no);
        const std::size_t shown = dialogs.shown.size();
        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        ASSERT_EQ(dialogs.shown.size(), shown + 1);
        EXPECT_EQ(dialogs.shown.back().title, "Quit?");
        EXPECT_FALSE(flow.is_open(screens::goodbye));
        flow.close(screens::help);
        session.help_topic = 3;
        QTest::keyClick(w, Qt::Key_F1);
        flush();
        EXPECT_TRUE(flow.is_open(screens::help));
        EXPECT_EQ(session.help_topic, 0);
        flow.set_reloading(screen, true);
        flow.close(screen);
        flush();
    }
}

TEST_F(MenuKeys, OnTheWelcomeScreenAltHOpensHelpAndALetterShowsAbout) {
    ScreenWindow* w = show(screens::welcome);
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, Qt::Key_H, Qt::AltModifier);
    QMenu* help = open_popup();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->objectName(), "help_menu");
    QTest::keyClick(help, Qt::Key_A);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "About Gavelmoor");
    // Alt and the Exit entry's letter ask whether to quit.
    dialogs.push(Answer::no);
    QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, "Quit?");
    EXPECT_FALSE(flow.is_open(screens::goodbye));
}

// Escape closes a menu opened from the keyboard and gives the keys back to the control that
// had them: Tab moves on from it, and Space presses it rather than opening a menu again.
TEST_F(MenuKeys, EscapeClosesTheMenuAndTheFocusGoesBackWhereItWas) {
    ScreenWindow* w = show(screens::three_board);
    ASSERT_NE(w, nullptr);
    auto* first = new QPushButton("First", w->client());
    auto* second = new QPushButton("Second", w->client());
    first->move(10, 10);
    second->move(10, 60);
    int presses = 0;
    QObject::connect(first, &QPushButton::clicked, [&presses] { ++presses; });
    first->show();
    second->show();
    first->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first);
    for (Qt::Key letter : {Qt::Key_L, Qt::Key_H}) {
        SCOPED_TRACE(letter);
        QTest::keyClick(w, letter, Qt::AltModifier);
        QMenu* menu = open_popup();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(open_popup(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), first) << "the focus stays on the menu bar";
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(open_popup(), nullptr) << "Space opened a menu";
    EXPECT_EQ(presses, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

}  // namespace
}  // namespace gm
