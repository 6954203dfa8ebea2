// The IQ test by keyboard: after an answer the focus waits on Continue, and Enter presses it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "iqtest/iq_screen.h"
#include "support/world.h"

namespace gm {
namespace {

void flush_deletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

IqScreen* open_iq() {
    flush_deletes();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<IqScreen*>(w); s && s->isVisible()) return s;
    return nullptr;
}

TEST(IqKeys, AfterAnAnswerEnterOnTheFocusGoesOn) {
    test::World h(test::content_tables(test::record_content([](int) { return 2; })));
    IqTestState state;
    register_iq_test_screen(h.ctx, state);
    h.stand_in(screens::summary);
    h.stand_in(screens::goodbye);
    test::write_essays(h.folder.path(), test::record_essay);
    h.session.game_level = -1;
    h.session.subject_choice = 3;
    ASSERT_TRUE(h.flow.open(screens::iq_test));
    IqScreen* s = open_iq();
    ASSERT_NE(s, nullptr);
    auto* next = s->findChild<QPushButton*>("CONTINUE_COMMAND");
    ASSERT_NE(next, nullptr);
    // An answer picked by keyboard: Space on a focused option.
    auto* option = s->findChild<QRadioButton*>("presidents_optionbutton_3");
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Space);
    ASSERT_TRUE(next->isVisible());
    EXPECT_EQ(s->focusWidget(), next);

    QTest::keyClick(s->focusWidget(), Qt::Key_Return);
    IqScreen* second = open_iq();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->findChild<QLabel*>("Problem_number_label")->text(), "Q 2 of 20");
    h.flow.end_program();
    flush_deletes();
}

}  // namespace
}  // namespace gm
