// The data of the "My Progress" chart: one player's games from a history, per level, with
// best, average and the rank bands of the scale.

#include "scores/progress_model.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace gm {
namespace {

namespace fs = std::filesystem;

std::vector<int> scores_of(const ProgressLine& line) {
    std::vector<int> out;
    for (const ProgressPoint& p : line.points) out.push_back(p.score);
    return out;
}

std::vector<int> games_of(const ProgressLine& line) {
    std::vector<int> out;
    for (const ProgressPoint& p : line.points) out.push_back(p.game);
    return out;
}

ProgressModel model_of(const std::string& player, const std::vector<HistoryRecord>& records) {
    ProgressModelBuilder b(player);
    for (const HistoryRecord& r : records) b.add(r);
    return b.finish();
}

TEST(ProgressModel, OneLinePerLevelAlongThePlayersGamesInOrder) {
    const ProgressModel m =
        model_of("Ann", {{"Ann", "01-01-2026", 1, 0, 80},
                         {"Bob", "01-01-2026", 1, 0, 120},  // another player
                         {"ann", "01-01-2026", 1, 0, 130},  // letter case makes another player
                         {"Ann", "01-02-2026", 3, 2, 105},
                         {"Ann", "01-02-2026", -1, 0, 45},
                         {"Ann", "01-03-2026", 1, 1, 93},  // any subject: the level's line
                         {"Ann", "01-04-2026", 3, 0, 105},
                         {"Ann", "01-05-2026", 0, 0, 99},  // a level no game writes
                         {"Ann", "01-06-2026", -1, 0, 60}});
    ASSERT_EQ(m.charts.size(), 2u);

    const ProgressChart& games = m.charts[0];
    EXPECT_FALSE(games.iq_test);
    EXPECT_EQ(games.games, 4);
    ASSERT_EQ(games.lines.size(), 2u);
    EXPECT_EQ(games.lines[0].level, 1);
    EXPECT_EQ(games.lines[0].name, "Level 1");
    EXPECT_EQ(scores_of(games.lines[0]), (std::vector<int>{80, 93}));
    EXPECT_EQ(games_of(games.lines[0]), (std::vector<int>{1, 3}));
    EXPECT_EQ(games.lines[0].best, 93);
    EXPECT_EQ(games.lines[0].average, 86);  // 86.5, halves to the even neighbour
    EXPECT_EQ(games.lines[1].level, 3);
    EXPECT_EQ(games_of(games.lines[1]), (std::vector<int>{2, 4}));
    EXPECT_EQ(games.lines[1].best_point.game, 2);  // the first game that reached the best

    const ProgressChart& iq = m.charts[1];
    EXPECT_TRUE(iq.iq_test);
    ASSERT_EQ(iq.lines.size(), 1u);
    EXPECT_EQ(iq.lines[0].name, "IQ Test");
    EXPECT_EQ(games_of(iq.lines[0]), (std::vector<int>{1, 2}));
    EXPECT_EQ(iq.lines[0].average, 52);  // 52.5
}

TEST(ProgressModel, BandsFollowTheScaleOfTheChart) {
    const ProgressModel m = model_of("Ann", {{"Ann", "d", 2, 0, 90}, {"Ann", "d", -1, 0, 95}});
    ASSERT_EQ(m.charts.size(), 2u);

    // Game scale: eight bands from the bottom of the chart to its top, split at 80, 90, 100,
    // 110, 115, 120 and 125.
    const ProgressChart& g = m.charts[0];
    ASSERT_EQ(g.bands.size(), 8u);
    EXPECT_EQ(g.bands.front().low, g.y_min);
    EXPECT_EQ(g.bands.back().high, g.y_max);
    const int splits[] = {80, 90, 100, 110, 115, 120, 125};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(g.bands[static_cast<std::size_t>(i)].high, splits[i]);
        EXPECT_EQ(g.bands[static_cast<std::size_t>(i + 1)].low, splits[i]);
    }
    EXPECT_EQ(g.bands[2].name, "Advanced Learner");
    EXPECT_EQ(g.bands[7].name, "Brainiax");
    EXPECT_GE(g.y_max, 135);  // the top rank always shows

    // IQ scale: the top rank starts at 99.
    const ProgressChart& iq = m.charts[1];
    EXPECT_EQ(iq.bands.back().low, 99);
    EXPECT_EQ(iq.bands.back().rank, 7);
    EXPECT_EQ(iq.bands[1].low, 20);
    EXPECT_GE(iq.y_max, 100);
}

TEST(ProgressModel, ScoresOutsideTheScaleWidenTheChart) {
    const ProgressModel m = model_of("Ann", {{"Ann", "d", 4, 0, -30}, {"Ann", "d", 4, 0, 400}});
    const ProgressChart& g = m.charts.at(0);
    EXPECT_LT(g.y_min, -30);
    EXPECT_GT(g.y_max, 400);
    EXPECT_EQ(g.bands.front().low, g.y_min);
    EXPECT_EQ(g.bands.back().high, g.y_max);
}

TEST(ProgressModel, NoGamesGivesNoChartAndAnUnreadableFileIsSaid) {
    EXPECT_TRUE(model_of("Ann", {{"Bob", "d", 1, 0, 90}}).empty());

    const fs::path dir = fs::temp_directory_path() / ("gm_progress_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "gavelmoor.txt").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << "\"Ann\",\"01-01-2026\",5,0,101\r\nbroken "
               "line\r\n\"Ann\",\"01-02-2026\",5,0,111\r\n";
    }
    const ProgressModel read = build_progress_model(path, "Ann");
    EXPECT_TRUE(read.history_readable);
    ASSERT_EQ(read.charts.size(), 1u);
    EXPECT_EQ(scores_of(read.charts[0].lines.at(0)), (std::vector<int>{101, 111}));

    const ProgressModel missing = build_progress_model((dir / "none.txt").string(), "Ann");
    EXPECT_FALSE(missing.history_readable);
    EXPECT_TRUE(missing.empty());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gm
