// The promotion notice only shows a message: a key or a click ends its ten seconds early,
// without pressing anything behind it, while the menus' keys leave it up. The fake clock
// never moves unless a test moves it, so an early end can only come from the key or click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "promotion_setup.h"
#include "scores/summary_screen.h"
#include "support/world.h"

namespace gm {
namespace {

class PromotionSkip : public ::testing::Test {
protected:
    PromotionSkip() : h(ContentTables{}) {
        for (const char* name : {screens::three_board, screens::goodbye, screens::help})
            h.stand_in(name);
        test::set_up_promotion(h);
        timing.poll_ms = 0;
        timing.real_limit_ms = 60 * 60 * 1000;  // only the clock or the player end the wait
        register_summary_screen(h.ctx, timing);
    }
    ~PromotionSkip() override {
        h.flow.end_program();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    SummaryScreen* open_summary() {
        EXPECT_TRUE(h.flow.open(screens::summary));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<SummaryScreen*>(w); s && s->isVisible()) return s;
        return nullptr;
    }
    static void during_wait(std::function<void()> work) {
        QTimer::singleShot(0, qApp, std::move(work));
    }
    // Runs the event loop until `done`, a bounded number of rounds.
    static void run_until(const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) QCoreApplication::processEvents();
    }

    test::World h;
    PromotionWaitTiming timing;
};

struct Input {
    const char* what;
    std::function<void(SummaryScreen*)> give;
};

TEST_F(PromotionSkip, AKeyOrAClickEndsTheNoticeAtOnceAndPressesNothingElse) {
    auto key = [](Qt::Key k) {
        return [k](SummaryScreen* s) {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target && s->isAncestorOf(target) ? target : s, k);
        };
    };
    const Input inputs[] = {
        {"Space", key(Qt::Key_Space)},
        {"Enter", key(Qt::Key_Return)},
        {"Escape", key(Qt::Key_Escape)},
        {"a letter", key(Qt::Key_K)},
        {"a click on the notice",
         [](SummaryScreen* s) {
             QTest::mouseClick(s->findChild<QWidget*>("promotion_line_2"), Qt::LeftButton);
         }},
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.what);
        const float start = h.clock.now;
        QPointer<SummaryScreen> s = open_summary();
        ASSERT_TRUE(s);
        QWidget* overlay = s->findChild<QWidget*>("promotion_overlay");
        ASSERT_TRUE(overlay->isVisible());
        bool waiting_before = false;
        during_wait([&] {
            waiting_before = s && !s->setup_finished();
            input.give(s);
        });
        run_until([&] { return !s || s->setup_finished(); });
        ASSERT_TRUE(s);  // the key or click pressed no button behind the notice
        EXPECT_TRUE(waiting_before);
        EXPECT_TRUE(s->setup_finished());
        EXPECT_FALSE(overlay->isVisible());
        EXPECT_EQ(h.clock.now, start);
        EXPECT_EQ(h.session.game_level, 1);
        EXPECT_EQ(h.opened[screens::three_board], 0);
        EXPECT_EQ(s->focusWidget(), s->findChild<QPushButton*>("PLAY_AGAIN_COMMAND"));
        h.flow.set_reloading(screens::summary, true);
        h.flow.close(screens::summary);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Modifier keys and keys held with Alt or Ctrl belong to the menus: the notice stays its ten
// seconds on the clock.
TEST_F(PromotionSkip, MenuKeysLeaveTheNoticeUp) {
    QPointer<SummaryScreen> s = open_summary();
    ASSERT_TRUE(s);
    bool still_waiting = false;
    during_wait([&] {
        QTest::keyClick(s, Qt::Key_Shift);
        QTest::keyClick(s, Qt::Key_Alt);
        QTest::keyClick(s, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(s, Qt::Key_Q, Qt::AltModifier);
        during_wait([&] {
            still_waiting = s && !s->setup_finished();
            h.clock.advance(10.0f);
        });
    });
    run_until([&] { return !s || s->setup_finished(); });
    ASSERT_TRUE(s);
    EXPECT_TRUE(still_waiting);
    EXPECT_TRUE(s->setup_finished());
}

}  // namespace
}  // namespace gm
