// The sign-in list by keyboard and mouse: the arrow keys only move the highlight, Enter or a
// double click signs in with the highlighted name, and a single click signs in as before.

#include <QListView>
#include <QMouseEvent>
#include <QTest>

#include "core/session.h"
#include "players/sign_in_screen.h"
#include "support/screen_world.h"

namespace gm {
namespace {

class SignInKeys : public test::ScreenTest {
protected:
    SignInKeys() {
        stand_in_all();
        real<SignInScreen>(screens::sign_in, CloseRule::goodbye_unless_reloading);
        ctx.data_dir = folder.path();
        folder.write("gavelmoor.txt",
                     "\"Ann\",\"01-01-2000\",2,0,50\r\n\"Bob\",\"01-01-2000\",5,1,60\r\n"
                     "\"Cy\",\"01-01-2000\",3,2,70\r\n");
        session.known_players = {"Ann", "Bob", "Cy"};
    }
    QListView* list() {
        EXPECT_TRUE(flow.is_open(screens::sign_in));
        return control<QListView>(screens::sign_in, "player_name_list");
    }
    QString highlighted() {
        const auto rows = list()->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? QString() : rows.front().data().toString();
    }
    // The place of row `row` in the list's viewport, where the mouse clicks it.
    QPoint row_centre(int row) {
        return list()->visualRect(list()->model()->index(row, 0)).center();
    }
};

TEST_F(SignInKeys, ArrowsOnlyHighlightAndEnterSignsIn) {
    ASSERT_TRUE(flow.open_and_display(screens::sign_in));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    const QString first = highlighted();
    QTest::keyClick(list(), Qt::Key_Down);
    const QString second = highlighted();
    QTest::keyClick(list(), Qt::Key_Up);
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_NE(first, second) << "the highlight moves with the arrows";
    EXPECT_EQ(highlighted(), second);
    EXPECT_TRUE(session.player_name.empty()) << "no one is signed in by moving";
    EXPECT_TRUE(flow.is_open(screens::sign_in));

    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(QString::fromStdString(session.player_name), second);
    EXPECT_FALSE(flow.is_open(screens::sign_in));
}

TEST_F(SignInKeys, TheNumericPadEnterSignsInToo) {
    ASSERT_TRUE(flow.open_and_display(screens::sign_in));
    for (int i = 0; i < 5 && highlighted() != "Cy"; ++i) QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(highlighted(), "Cy");
    EXPECT_TRUE(session.player_name.empty());
    QTest::keyClick(list(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(session.player_name, "Cy");
    EXPECT_EQ(session.game_level, 3) << "the level of Cy's last game";
}

TEST_F(SignInKeys, ASingleClickSignsIn) {
    ASSERT_TRUE(flow.open_and_display(screens::sign_in));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, row_centre(1));
    EXPECT_EQ(session.player_name, "Bob");
    EXPECT_EQ(session.game_level, 5) << "the level of Bob's last game";
    EXPECT_FALSE(flow.is_open(screens::sign_in));
}

TEST_F(SignInKeys, ADoubleClickSignsInOnce) {
    ASSERT_TRUE(flow.open_and_display(screens::sign_in));
    // A double click arrives as a click and a second press: the first click signs in, and the
    // rest reaches a list on its way out, which chooses nothing more.
    QWidget* rows = list()->viewport();
    const QPointF at = row_centre(0);
    auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent e(type, at, rows->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(rows, &e);
    };
    // As the desktop delivers one: press, release, press, double click, release.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    flush();
    EXPECT_EQ(session.player_name, "Ann");
    EXPECT_EQ(loads[screens::three_board], 1) << "the level's screen opens once";
    EXPECT_FALSE(flow.is_open(screens::sign_in));
}

}  // namespace
}  // namespace gm
