// The program's message boxes by keyboard: Enter presses the default button, Escape answers
// No, or closes a box that has only OK (the About box among them).

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/menu_bar.h"
#include "ui/qt_services.h"

namespace gm {
namespace {

struct KeyCase {
    const char* what;
    MessageBox box;
    Qt::Key key;
    Answer expected;
};

MessageBox yes_no(Answer default_button) {
    MessageBox box;
    box.title = "Quit?";
    box.text = "Are You Sure You Want To Quit?";
    box.icon = Icon::question;
    box.buttons = Buttons::yes_no;
    box.default_button = default_button;
    return box;
}

MessageBox ok_box() {
    MessageBox box;
    box.title = "Name";
    box.text = "You must enter your name to play!";
    box.icon = Icon::exclamation;
    return box;
}

// Shows `box` through the program's dialogs and, once it is up, presses `key` on the control
// that has the focus. Returns the answer and what had the focus when the key came.
struct Pressed {
    Answer answer = Answer::ok;
    QString focus;
    bool seen = false;
};

Pressed press_on(const MessageBox& box, Qt::Key key) {
    Pressed out;
    QTimer poll;
    poll.setInterval(5);
    int rounds = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown) {
            // A box that never came up fails the test rather than hanging it.
            if (++rounds > 400) poll.stop();
            return;
        }
        poll.stop();
        out.seen = true;
        QWidget* target = shown->focusWidget() ? shown->focusWidget() : shown;
        if (auto* b = qobject_cast<QPushButton*>(target)) out.focus = b->text().remove('&');
        QTest::keyClick(target, key);
        // A key that leaves the box up: close it so that the test goes on.
        QTimer::singleShot(0, shown, [shown] {
            if (shown->isVisible()) shown->done(QMessageBox::Cancel);
        });
    });
    poll.start();
    QtDialogs dialogs;
    out.answer = dialogs.show(box);
    return out;
}

TEST(MessageKeys, EnterPressesTheDefaultButtonAndEscapeAnswersNo) {
    const KeyCase cases[] = {
        {"Enter on an OK box", ok_box(), Qt::Key_Return, Answer::ok},
        {"keypad Enter on an OK box", ok_box(), Qt::Key_Enter, Answer::ok},
        {"Escape on an OK box", ok_box(), Qt::Key_Escape, Answer::ok},
        {"Escape on the About box", about_box("/srv/scores.txt"), Qt::Key_Escape, Answer::ok},
        {"Enter with No as default", yes_no(Answer::no), Qt::Key_Return, Answer::no},
        {"Escape with No as default", yes_no(Answer::no), Qt::Key_Escape, Answer::no},
        {"Enter with Yes as default", yes_no(Answer::yes), Qt::Key_Return, Answer::yes},
        {"Escape with Yes as default", yes_no(Answer::yes), Qt::Key_Escape, Answer::no},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Pressed p = press_on(c.box, c.key);
        ASSERT_TRUE(p.seen);
        EXPECT_EQ(p.answer, c.expected);
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
}

TEST(MessageKeys, TheDefaultButtonHoldsTheFocus) {
    EXPECT_EQ(press_on(yes_no(Answer::no), Qt::Key_Escape).focus, "No");
    EXPECT_EQ(press_on(yes_no(Answer::yes), Qt::Key_Escape).focus, "Yes");
    EXPECT_EQ(press_on(ok_box(), Qt::Key_Escape).focus, "OK");
}

// The About box's "About Qt" button opens Qt's own box; OK stays the default.
TEST(MessageKeys, AboutQtOpensTheToolkitsBox) {
    QString seen_title;
    QTimer poll;
    poll.setInterval(5);
    int rounds = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (++rounds > 800) poll.stop();
        if (!shown) return;
        if (shown->windowTitle() == "About Gavelmoor") {
            EXPECT_EQ(shown->defaultButton(), shown->button(QMessageBox::Ok));
            for (QAbstractButton* b : shown->buttons())
                if (b->text().remove('&') == "About Qt") b->click();
            return;
        }
        seen_title = shown->windowTitle();
        poll.stop();
        shown->close();
    });
    poll.start();
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.show(about_box()), Answer::ok);
    EXPECT_EQ(seen_title, "About Qt");
}

}  // namespace
}  // namespace gm
