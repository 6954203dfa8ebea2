// The "My Progress" window offscreen: opened from the score summary's button and from the
// Help menu, a chart per scale for a player with games, a sentence for one without.

#include "scores/progress_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <set>

#include "core/session.h"
#include "players/history.h"
#include "scores/summary_screen.h"
#include "support/world.h"
#include "ui/menu_bar.h"

namespace gm {
namespace {

class ProgressWindowTest : public ::testing::Test {
protected:
    ProgressWindowTest() : h(ContentTables{}) {
        for (const char* name : {screens::three_board, screens::six_board, screens::iq_test,
                                 screens::goodbye, screens::help})
            h.stand_in(name);
        h.session.subject_caption = "All Presidents";
        // The window linked in, as the chart module's entry shows it.
        set_progress_opener([](Context& c, QWidget* owner) {
            show_progress_window(
                build_progress_model(history_path(c.data_dir), c.session.player_name), owner);
        });
    }
    ~ProgressWindowTest() override {
        set_progress_opener(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ProgressWindow*>(w)) delete w;
        h.flow.end_program();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void played(const std::string& name, int level, const std::vector<int>& scores) {
        for (int s : scores)
            ASSERT_TRUE(
                append_history_record(history_path(h.folder.path()), h.clock, name, level, 0, s)
                    .ok);
    }

    SummaryScreen* open_summary() {
        h.session.game_level = 2;
        h.session.last_game_score = 90;
        register_summary_screen(h.ctx, {});
        EXPECT_TRUE(h.flow.open(screens::summary));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<SummaryScreen*>(w); s && s->isVisible()) return s;
        return nullptr;
    }

    static ProgressWindow* progress_window() {
        ProgressWindow* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<ProgressWindow*>(w); p && p->isVisible()) {
                EXPECT_EQ(found, nullptr) << "two progress windows on view";
                found = p;
            }
        return found;
    }

    test::World h;
};

TEST_F(ProgressWindowTest, SummaryButtonOpensChartsOfBothScales) {
    played("Player One", 2, {70, 85, 90});
    played("Someone Else", 2, {130});
    played("Player One", -1, {40, 65});
    played("Player One", 5, {112});
    SummaryScreen* s = open_summary();
    ASSERT_NE(s, nullptr);
    auto* button = s->findChild<QPushButton*>("progress_command");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "My Progress");
    if (const char* keep = std::getenv("GM_SUMMARY_SHOT")) s->grab().save(keep);
    button->click();

    ProgressWindow* w = progress_window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "My Progress");
    EXPECT_EQ(w->findChild<QLabel*>("progress_heading")->text(), "My Progress: Player One");
    auto* tabs = w->findChild<QTabWidget*>("progress_tabs");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Levels 1 to 7");
    EXPECT_EQ(tabs->tabText(1), "IQ Test");

    // Levels 2 and 5: a line each in the legend with its best and average, in game order.
    auto* levels = w->findChild<QChartView*>("progress_chart_levels");
    ASSERT_NE(levels, nullptr);
    std::vector<QString> named;
    for (QAbstractSeries* series : levels->chart()->series())
        if (!series->name().isEmpty()) named.push_back(series->name());
    EXPECT_EQ(named, (std::vector<QString>{"Level 2: best 90, average 82",
                                           "Level 5: best 112, average 112"}));
    auto* level_2 = qobject_cast<QLineSeries*>(levels->chart()->series().front());
    ASSERT_NE(level_2, nullptr);
    EXPECT_EQ(level_2->points(), (QList<QPointF>{{1, 70}, {2, 85}, {3, 90}}));
    EXPECT_EQ(w->findChild<QLabel*>("progress_sentence"), nullptr);

    // Drawn, not blank: the bands, lines and legend give many colours.
    const QImage image = w->grab().toImage();
    if (const char* keep = std::getenv("GM_PROGRESS_SHOT")) image.save(keep);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 30u);

    tabs->setCurrentIndex(1);
    auto* iq = w->findChild<QChartView*>("progress_chart_iq");
    ASSERT_NE(iq, nullptr);
    EXPECT_TRUE(iq->isVisible());
    ASSERT_EQ(iq->chart()->series().size(), 1);
    EXPECT_EQ(iq->chart()->series().front()->name(), "IQ Test: best 65, average 52");  // 52.5
    if (const char* keep = std::getenv("GM_PROGRESS_IQ_SHOT")) w->grab().save(keep);

    // A second opening replaces the first window rather than stacking another.
    button->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(progress_window(), nullptr);
}

TEST_F(ProgressWindowTest, HelpMenuEntryAndAPlayerWithoutGames) {
    played("Someone Else", 3, {100});
    h.session.set_player_names("New Player");
    SummaryScreen* s = open_summary();
    ASSERT_NE(s, nullptr);
    QAction* entry = s->findChild<QAction*>("progress_menu");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(QString(entry->text()).remove('&'), "My Progress");
    entry->trigger();

    ProgressWindow* w = progress_window();
    ASSERT_NE(w, nullptr);
    auto* sentence = w->findChild<QLabel*>("progress_sentence");
    ASSERT_NE(sentence, nullptr);
    EXPECT_EQ(sentence->text().toStdString(), kNoGamesText);
    EXPECT_EQ(w->findChild<QChartView*>(), nullptr);
    if (const char* keep = std::getenv("GM_PROGRESS_EMPTY_SHOT")) w->grab().save(keep);
}

TEST(ProgressWindowLongHistory, ALongLineKeepsItsHighsAndLowsInFewerPoints) {
    ProgressModelBuilder builder("Ann");
    for (int i = 0; i < 5000; ++i)
        builder.add({"Ann", "01-01-2026", 6, 0, i == 4321 ? 149 : (i == 17 ? -12 : 60 + i % 50)});
    ProgressWindow w(builder.finish());
    auto* view = w.findChild<QChartView*>("progress_chart_levels");
    ASSERT_NE(view, nullptr);
    auto* line = qobject_cast<QLineSeries*>(view->chart()->series().front());
    ASSERT_NE(line, nullptr);
    const QList<QPointF> points = line->points();
    EXPECT_LE(points.size(), 600);
    EXPECT_GE(points.size(), 300);
    EXPECT_TRUE(points.contains(QPointF(4322, 149)));  // the best game, game numbers from 1
    EXPECT_TRUE(points.contains(QPointF(18, -12)));    // and the worst
    for (qsizetype i = 1; i < points.size(); ++i) EXPECT_LT(points[i - 1].x(), points[i].x());
}

}  // namespace
}  // namespace gm
