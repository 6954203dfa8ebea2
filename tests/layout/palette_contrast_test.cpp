// The screens under a dark system palette (Fusion, as qt6ct or a dark desktop theme sets it):
// the IQ test's answer with its essay, the help and the score summary, rendered offscreen with
// the game's real content. Every text must keep WCAG AA contrast with what is behind it: where
// the design fixes a background, the text colour is fixed with it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include "app/app_main.h"
#include "app/program_state.h"
#include "contrast_check.h"
#include "layout_check.h"
#include "players/history.h"
#include "support/run_folder.h"
#include "support/world.h"
#include "ui/screen_window.h"

namespace gm {
namespace {

// A dark palette as dark themes give it: light text on dark grey.
QPalette dark_palette() {
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(235, 235, 235);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    return p;
}

class DarkPalette : public ::testing::Test, public test::World {
protected:
    DarkPalette() : test::World(test::Draws::varied) {}
    void SetUp() override {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(dark_palette());
        ASSERT_TRUE(test::copy_run_folder_content(folder.dir())) << "no run folder";
        ctx.data_dir = folder.path();
        register_all_screens(ctx, program);
    }
    void TearDown() override {
        flow.end_program();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScreenWindow* shown(const char* name) {
        scheduler.run_pending();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return qobject_cast<ScreenWindow*>(w);
        return nullptr;
    }

    void check(const char* screen, const std::string& state) {
        ScreenWindow* w = shown(screen);
        ASSERT_NE(w, nullptr) << screen << " is not shown";
        QCoreApplication::processEvents();
        const std::string name = std::string("dark_") + screen + "_" + state;
        for (const std::string& fault : test::contrast_faults(w))
            ADD_FAILURE() << name << ": " << fault;
        test::save_render(w, name);
    }

    ProgramState program;
};

TEST(ContrastRatio, FollowsTheWcagFormula) {
    EXPECT_NEAR(test::contrast_ratio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(test::contrast_ratio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(test::contrast_ratio(QColor(0, 0, 128), QColor(53, 53, 53)), 1.31, 0.01);
    EXPECT_NEAR(test::contrast_ratio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

TEST_F(DarkPalette, IqAnswerHelpAndSummaryStayReadable) {
    ASSERT_TRUE(flow.open_and_display(screens::startup));
    session.set_player_names("Ann");
    session.game_level = kIqTestLevel;
    session.subject_choice = 0;
    ASSERT_TRUE(flow.open(screens::iq_test));
    for (int q = 1; q <= 20; ++q) {
        ScreenWindow* w = shown(screens::iq_test);
        ASSERT_NE(w, nullptr);
        if (q == 1) check(screens::iq_test, "question");
        QRadioButton* option = nullptr;
        for (auto* o : w->findChildren<QRadioButton*>())
            if (!option && o->isVisible()) option = o;
        ASSERT_NE(option, nullptr);
        option->click();
        if (q <= 3) check(screens::iq_test, "answer" + std::to_string(q));
        QPushButton* next = w->findChild<QPushButton*>("CONTINUE_COMMAND");
        ASSERT_NE(next, nullptr);
        QTest::mouseClick(next, Qt::LeftButton);
    }
    ASSERT_NE(shown(screens::summary), nullptr);
    check(screens::summary, "after_iq");
    for (int topic = 0; topic < 4; ++topic) {
        flow.close(screens::help);
        session.help_topic = static_cast<std::int16_t>(topic);
        flow.open_and_display(screens::help);
        check(screens::help, "topic" + std::to_string(topic));
    }
}

}  // namespace
}  // namespace gm
