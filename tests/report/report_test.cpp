// The teacher's report: the numbers it gathers from a small history, the page it writes, the
// command's exit status, and that a real browser draws the page.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "class_report.h"
#include "players/name_collation.h"
#include "report_html.h"

namespace gm::report {
namespace {

namespace fs = std::filesystem;

// Four players (two differ only in letter case), one blank line and four damaged lines: a
// cut record, garbage, a date that does not exist and a level the game never writes.
const char* const kFixture =
    "\"Ann Lee\",\"01-05-2026\",1,0,80\r\n"
    "\"bob\",\"01-06-2026\",-1,0,60\r\n"
    "\"Ann Lee\",\"01-06-2026\",1,0,93\r\n"
    "\"bob\",\"01-07-2026\",-1,0,75\r\n"
    "\r\n"
    "\"Ann Lee\",\"01-08-2026\",3\r\n"
    "garbage without commas\r\n"
    "\"Ann Lee\",\"01-07-2026\",3,2,110\r\n"
    "\"Carl\",\"13-40-2026\",1,0,50\r\n"
    "\"Carl\",\"02-01-2026\",9,0,50\r\n"
    "\"Carl\",\"02-01-2026\",2,1,-5\r\n"
    "\"ann lee\",\"02-02-2026\",1,0,100\r\n";

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("gm_report_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "gavelmoor.txt").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& bytes) {
        std::ofstream out(path_, std::ios::binary);
        out << bytes;
    }
    ClassReport report(DateRange range = {}) {
        ClassReportBuilder builder(range);
        const ReadResult r = read_history_into(path_, builder);
        EXPECT_TRUE(r.ok) << r.error;
        return builder.finish();
    }

    fs::path dir_;
    std::string path_;
};

const PlayerReport& player(const ClassReport& r, const std::string& name) {
    for (const PlayerReport& p : r.players)
        if (p.name == name) return p;
    ADD_FAILURE() << "no row for " << name;
    static const PlayerReport none;
    return none;
}

// The page's line that holds a player's row.
std::string row_of(const std::string& page, const std::string& name) {
    std::istringstream in(page);
    std::string line;
    const std::string cell = "<td class=\"name\">" + name + "</td>";
    while (std::getline(in, line))
        if (line.find(cell) != std::string::npos) return line;
    return {};
}

TEST_F(ReportTest, GathersPerPlayerAndClassFiguresAndCountsDamage) {
    write(kFixture);
    const ClassReport r = report();

    EXPECT_EQ(r.games, 7);
    EXPECT_EQ(r.damaged, 4);
    EXPECT_EQ(r.outside_range, 0);
    ASSERT_EQ(r.players.size(), 4u);
    // By name with letter case ignored; equal names in byte order ("A" before "a").
    EXPECT_EQ(r.players[0].name, "Ann Lee");
    EXPECT_EQ(r.players[1].name, "ann lee");
    EXPECT_EQ(r.players[2].name, "bob");
    EXPECT_EQ(r.players[3].name, "Carl");

    const PlayerReport& ann = player(r, "Ann Lee");
    EXPECT_EQ(ann.games, 3);
    // The day of the latest counted game, whatever the order of the lines.
    EXPECT_EQ(ann.last_played, 20260107);
    EXPECT_EQ(player(r, "Carl").last_played, 20260201);
    EXPECT_EQ(ann.levels[1].games, 2);
    EXPECT_EQ(ann.levels[1].best, 93);
    EXPECT_EQ(ann.levels[1].average(), 86);  // 86.5, the half to the even neighbour
    EXPECT_EQ(ann.levels[3].best, 110);
    EXPECT_EQ(ann.levels[0].games, 0);
    // The latest game was level 3, subject 2: its one game of 110 ranks "Historian".
    ASSERT_TRUE(ann.game_rank);
    EXPECT_EQ(ann.game_rank->name, "Historian");
    EXPECT_FALSE(ann.iq_rank);

    const PlayerReport& bob = player(r, "bob");
    EXPECT_EQ(bob.levels[0].best, 75);
    EXPECT_EQ(bob.levels[0].average(), 68);  // 67.5 up to the even neighbour
    ASSERT_TRUE(bob.iq_rank);
    EXPECT_EQ(bob.iq_rank->name, "Junior Historian");  // 60 to 69 on the IQ scale
    EXPECT_FALSE(bob.game_rank);

    const PlayerReport& carl = player(r, "Carl");
    EXPECT_EQ(carl.games, 1);
    EXPECT_EQ(carl.levels[2].best, -5);
    EXPECT_EQ(carl.game_rank->name, "Novice");

    EXPECT_EQ(r.class_levels[1].games, 3);
    EXPECT_EQ(r.class_levels[1].average(), 91);  // (80 + 93 + 100) / 3
    EXPECT_EQ(r.class_levels[1].best, 100);
    EXPECT_EQ(r.class_levels[0].average(), 68);
    EXPECT_EQ(r.class_levels[4].games, 0);
}

TEST_F(ReportTest, PageShowsTheFiguresInRowsAndTheDamageInTheFooter) {
    write(kFixture);
    const std::string page = render_report_html(report(), "gavelmoor.txt");

    // Ann Lee: games, then best and average for the IQ test (none) and levels 1 to 7.
    const std::string ann = row_of(page, "Ann Lee");
    ASSERT_FALSE(ann.empty());
    EXPECT_NE(ann.find("<td class=\"games\">3</td><td class=\"last\">2026-01-07</td><td "
                       "class=\"none\">&ndash;</td><td "
                       "class=\"none\">&ndash;</td><td class=\"best\">93</td><td "
                       "class=\"avg\">86</td>"),
              std::string::npos)
        << ann;
    EXPECT_NE(ann.find("<td class=\"best\">110</td><td class=\"avg\">110</td>"), std::string::npos);
    EXPECT_NE(ann.find("Historian (110)"), std::string::npos);
    EXPECT_NE(ann.find("<svg"), std::string::npos);
    EXPECT_NE(row_of(page, "bob").find("Junior Historian (68)"), std::string::npos);

    // Rows in the stated order.
    const auto at = [&](const std::string& n) {
        return page.find("<td class=\"name\">" + n + "<");
    };
    EXPECT_LT(at("Ann Lee"), at("ann lee"));
    EXPECT_LT(at("ann lee"), at("bob"));
    EXPECT_LT(at("bob"), at("Carl"));
    EXPECT_NE(page.find("listed by name, A to Z"), std::string::npos);

    // The class row: level 1 best 100, average 91.
    const std::string cls = row_of(page, "Class");
    EXPECT_NE(cls.find("<td class=\"games\">7</td>"), std::string::npos) << cls;
    EXPECT_NE(cls.find("<td class=\"best\">100</td><td class=\"avg\">91</td>"), std::string::npos);
    EXPECT_NE(page.find("Damaged lines skipped: 4."), std::string::npos);

    // Self-contained: no script, nothing fetched.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);
    EXPECT_EQ(page.find("href="), std::string::npos);
    EXPECT_EQ(page.find("url("), std::string::npos);
}

// Names in the reader's collation: accented and other Latin letters among their base letters,
// not after "Z" as bytes put them; letter case ignored, equal names in byte order.
TEST_F(ReportTest, NamesAreSortedInTheReadersCollation) {
    const std::vector<std::string> shuffled = {"Zoë",   "Maria", "Łukasz", "eve",
                                               "Émile", "Lena",  "Ölaf",   "Eve"};
    std::string history;
    for (const std::string& name : shuffled)
        history += "\"" + name + "\",\"01-05-2026\",1,0,80\r\n";
    write(history);
    const std::vector<std::string> expected = {"Émile",  "Eve",   "eve",  "Lena",
                                               "Łukasz", "Maria", "Ölaf", "Zoë"};
    // The C locale names no language: the Unicode default order.
    for (const char* locale : {"en_US", "de_DE", "C"}) {
        SCOPED_TRACE(locale);
        static QLocale chosen;
        chosen = QLocale(QString::fromLatin1(locale));
        ClassReportBuilder builder({}, [](const std::vector<std::string>& names) {
            return collated_name_order(names, chosen);
        });
        ASSERT_TRUE(read_history_into(path_, builder).ok);
        std::vector<std::string> names;
        for (const PlayerReport& p : builder.finish().players) names.push_back(p.name);
        EXPECT_EQ(names, expected);
    }
    // Where the language puts its letters elsewhere, its order: Swedish puts Ö after Z.
    EXPECT_EQ(collated_name_order({"Zoë", "Ölaf", "Olaf"}, QLocale("sv_SE")),
              (std::vector<std::uint32_t>{2, 0, 1}));
}

TEST_F(ReportTest, DateRangeKeepsBothEndsAndCountsTheRest) {
    write(kFixture);
    DateRange range;
    range.since = option_day("2026-01-06");
    range.until = option_day("02-01-2026");  // the history's own form works too
    const ClassReport r = report(range);
    EXPECT_EQ(r.games, 5);
    EXPECT_EQ(r.outside_range, 2);  // Ann Lee's first game and ann lee's only one
    EXPECT_EQ(r.damaged, 4);
    EXPECT_EQ(player(r, "Ann Lee").levels[1].best, 93);
    EXPECT_EQ(r.players.size(), 3u);
    EXPECT_NE(render_report_html(r, "h").find("2 outside the dates asked for"), std::string::npos);
}

TEST(ReportDates, OnlyRealDaysInEitherForm) {
    EXPECT_EQ(option_day("2024-02-29"), 20240229);
    EXPECT_EQ(option_day("02-29-2024"), 20240229);
    EXPECT_EQ(history_day("12-31-1999"), 19991231);
    for (const char* bad :
         {"2023-02-29", "2026-13-01", "2026-1-01", "", "yesterday", "2026/01/01", "00-10-2026"})
        EXPECT_FALSE(option_day(bad)) << bad;
    EXPECT_FALSE(history_day("2026-01-05"));  // the history writes mm-dd-yyyy only
}

TEST_F(ReportTest, RankFollowsTheLatestGamesLevelAndSubjectOverItsLastTen) {
    // Ten games of 85 and one of 150 at level 2 with all presidents: the summary's average is
    // of the last ten, 91.5, rounded to 92: "Advanced Learner". Games at other levels before
    // them do not count towards it.
    std::string h = "\"Dee\",\"03-01-2026\",5,3,20\r\n";
    for (int i = 0; i < 10; ++i) h += "\"Dee\",\"03-02-2026\",2,0,85\r\n";
    h += "\"Dee\",\"03-03-2026\",2,0,150\r\n";
    write(h);
    ClassReport r = report();
    ASSERT_TRUE(r.players.at(0).game_rank);
    EXPECT_EQ(r.players[0].game_rank_average, 92);
    EXPECT_EQ(r.players[0].game_rank->name, "Advanced Learner");

    // A later game at another level and subject makes that one the current rank.
    h += "\"Dee\",\"03-04-2026\",5,3,118\r\n";
    write(h);
    r = report();
    EXPECT_EQ(r.players[0].game_rank_average, 69);  // (20 + 118) / 2
    EXPECT_EQ(r.players[0].game_rank->name, "Novice");
}

// The report counts exactly the records the game counts, line for line: a cut last line is
// never a game (it is damaged), lines ended by a lone CR are lines, an overlong line is one
// damaged line however long.
TEST_F(ReportTest, ReadsTheHistoryAsTheGameReadsIt) {
    const std::string eve = "\"Eve\",\"01-01-2026\",1,0,90";
    const struct {
        const char* what;
        std::string bytes;
        std::int64_t games, damaged;
    } cases[] = {
        {"a cut last line", eve + "\r\n\"Eve\",\"01-02-2026\",1,0,100", 1, 1},
        {"a cut overlong last line", eve + "\r\n" + std::string(300000, 'x'), 1, 1},
        {"lines ended by CR alone", eve + "\r" + eve + "\r" + eve + "\r", 3, 0},
        {"an overlong line among others",
         eve + "\r\n" + std::string(300000, 'x') + "\r\n" + eve + "\n", 2, 1},
        {"a byte-order mark", "\xEF\xBB\xBF" + eve + "\r\n", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.bytes);
        const ClassReport r = report();
        EXPECT_EQ(r.games, c.games);
        EXPECT_EQ(r.damaged, c.damaged);
        std::int64_t game_reads = 0;
        read_history_records(path_, [&](const HistoryRecord&) { ++game_reads; });
        EXPECT_EQ(r.games, game_reads);
    }
}

// Random lines, damaged or not, with every kind of line end: the report and the game's reader
// count the same records with the same scores.
TEST_F(ReportTest, CountsTheRecordsTheGamesReaderCountsOnAnyFile) {
    std::mt19937 gen(7);
    const char* const pieces[] = {
        "\"Ann\"", "\"Bo, Jr\"", "\"01-02-2026\"", "1",  "-1", "3", "7", "150", "x", "\"", " ", ",",
        ",",       ",",          "\r\n",           "\n", "\r"};
    for (int file = 0; file < 40; ++file) {
        std::string bytes;
        for (int i = 0; i < 400; ++i) {
            if (gen() % 3 == 0) {
                bytes += "\"P" + std::to_string(gen() % 5) + "\",\"01-0" +
                         std::to_string(1 + gen() % 9) + "-2026\"," +
                         std::to_string(1 + gen() % 7) + "," + std::to_string(gen() % 4) + "," +
                         std::to_string(gen() % 200) + (gen() % 2 ? "\r\n" : "\r");
            } else {
                bytes += pieces[gen() % std::size(pieces)];
            }
        }
        write(bytes);
        const ClassReport r = report();
        std::int64_t games = 0, total = 0;
        read_history_records(path_, [&](const HistoryRecord& rec) {
            if (level_column(rec.level) < 0 || rec.subject < 0 || rec.subject > 3) return;
            ++games;
            total += rec.score;
        });
        std::int64_t report_total = 0;
        for (const LevelStats& s : r.class_levels) report_total += s.total;
        EXPECT_EQ(r.games, games) << "file " << file;
        EXPECT_EQ(report_total, total) << "file " << file;
    }
}

TEST_F(ReportTest, LinesAcrossTheReadersChunksStayWhole) {
    // Enough records that many lines straddle the boundary of the reader's fixed buffer.
    std::string h;
    int total = 0;
    for (int i = 0; i < 20000; ++i) {
        const int score = i % 150;
        total += score;
        h += "\"Student " + std::to_string(i % 7) + "\",\"05-06-2026\",4,1," +
             std::to_string(score) + "\r\n";
    }
    write(h);
    const ClassReport r = report();
    EXPECT_EQ(r.games, 20000);
    EXPECT_EQ(r.damaged, 0);
    EXPECT_EQ(r.players.size(), 7u);
    EXPECT_EQ(r.class_levels[4].total, total);
}

TEST(ReportTrend, StaysSmallAndKeepsTheMeansOfItsRuns) {
    // However many games, the trend holds a bounded number of points (memory per player does
    // not grow with the history), and each point is the mean of a run of consecutive games.
    TrendSeries t;
    for (int i = 0; i < 10000; ++i) t.add(i % 200);
    const std::vector<double> pts = t.points();
    EXPECT_LE(pts.size(), static_cast<std::size_t>(TrendSeries::kPoints));
    EXPECT_GE(pts.size(), static_cast<std::size_t>(TrendSeries::kPoints / 2));
    const std::int64_t w = t.games_per_point();
    EXPECT_GE(w * static_cast<std::int64_t>(pts.size()), 10000);
    double first = 0;
    for (std::int64_t i = 0; i < w; ++i) first += static_cast<double>(i % 200);
    EXPECT_DOUBLE_EQ(pts[0], first / static_cast<double>(w));

    TrendSeries few;
    for (int s : {70, 80, 90}) few.add(s);
    EXPECT_EQ(few.points(), (std::vector<double>{70, 80, 90}));
}

TEST(ReportHtml, EscapesNamesAndRepairsEightBitText) {
    EXPECT_EQ(html_text("<b>&\"'"), "&lt;b&gt;&amp;&quot;&#39;");
    EXPECT_EQ(html_text("Jos\xC3\xA9"), "Jos\xC3\xA9");  // UTF-8 kept
    EXPECT_EQ(html_text("Jos\xE9"), "Jos\xC3\xA9");      // Latin-1 made UTF-8
}

// Runs a shell command, returns its exit status.
int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(ReportTest, CommandFailsWithOneLineAndStatusTwo) {
    const std::string err = (dir_ / "err.txt").string();
    const struct {
        std::string args;
        const char* says;
    } cases[] = {
        {(dir_ / "missing.txt").string(), "No such file"},
        {dir_.string(), "Is a directory"},
        {path_ + " --since 2026-02-30", "--since"},
        {(dir_ / "pipe").string(), "not a regular file"},
        {(dir_ / "utf16.txt").string(), "UTF-16"},
        {path_ + " --until", "--until"},
    };
    write(kFixture);
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);  // nobody writes: a read would block
    std::ofstream(dir_ / "utf16.txt", std::ios::binary) << std::string("\xFF\xFE\"\0A\0", 6);
    for (const auto& c : cases) {
        EXPECT_EQ(run("timeout 20 " + std::string(GM_REPORT_TOOL) + " " + c.args +
                      " >/dev/null 2>" + err),
                  2)
            << c.args;
        const std::string text = read_all(err);
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;  // exactly one line
    }
    EXPECT_EQ(run(std::string(GM_REPORT_TOOL) + " --version >" + err), 0);
    EXPECT_EQ(read_all(err), "gavelmoor-report 1.0\n");
    if (::geteuid() != 0) {  // root reads whatever the mode says
        fs::permissions(path_, fs::perms::none);
        EXPECT_EQ(run(std::string(GM_REPORT_TOOL) + " " + path_ + " >/dev/null 2>" + err), 2);
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    }
}

// The history is a class's only saved state: no -o, however it names the history, replaces
// it, and no other file that is not a report is replaced without --force. An earlier report
// is replaced whole.
TEST_F(ReportTest, OutputNeverReplacesTheHistoryNorAFileThatIsNotAReport) {
    write(kFixture);
    const std::string tool = std::string(GM_REPORT_TOOL) + " " + path_;
    const std::string err = (dir_ / "err.txt").string();
    const fs::path hard = dir_ / "hard.txt", soft = dir_ / "soft.txt", notes = dir_ / "notes.txt";
    fs::create_hard_link(path_, hard);
    fs::create_symlink(path_, soft);
    { std::ofstream(notes) << "my notes\n"; }
    for (const std::string& out :
         {path_, hard.string(), soft.string(), (dir_ / "." / "gavelmoor.txt").string()}) {
        for (const char* force : {"", " --force"}) {
            EXPECT_EQ(run(tool + " -o " + out + force + " 2>" + err), 2) << out << force;
            EXPECT_NE(read_all(err).find("score history itself"), std::string::npos)
                << read_all(err);
            EXPECT_EQ(read_all(path_), kFixture);
        }
    }
    EXPECT_EQ(run(tool + " -o " + notes.string() + " 2>" + err), 2);
    EXPECT_NE(read_all(err).find("--force"), std::string::npos) << read_all(err);
    EXPECT_EQ(read_all(notes), "my notes\n");

    // A report is written, then replaced by the next one; --force replaces the notes.
    const fs::path page = dir_ / "report.html";
    EXPECT_EQ(run(tool + " -o " + page.string()), 0);
    const std::string first = read_all(page);
    EXPECT_EQ(first.rfind(kReportHead, 0), 0u);
    write(std::string(kFixture) + "\"Dee\",\"02-03-2026\",1,0,70\r\n");
    EXPECT_EQ(run(tool + " -o " + page.string()), 0);
    EXPECT_NE(read_all(page), first);
    EXPECT_NE(read_all(page).find("Dee"), std::string::npos);
    EXPECT_EQ(run(tool + " -o " + notes.string() + " --force"), 0);
    EXPECT_EQ(read_all(notes).rfind(kReportHead, 0), 0u);
    // No temporary file is left beside them.
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir_))
        files += e.path().filename().string()[0] == '.';
    EXPECT_EQ(files, 0);
}

std::string find_chromium() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::istringstream in(dirs);
    std::string dir;
    while (std::getline(in, dir, ':'))
        for (const char* name : {"chromium", "chromium-browser"}) {
            const fs::path p = fs::path(dir) / name;
            if (::access(p.c_str(), X_OK) == 0) return p.string();
        }
    return {};
}

TEST_F(ReportTest, PageOpensInAHeadlessBrowserToAPicture) {
    write(kFixture);
    const fs::path page = dir_ / "report.html";
    ASSERT_EQ(run(std::string(GM_REPORT_TOOL) + " " + path_ + " -o " + page.string()), 0);
    ASSERT_TRUE(fs::exists(page));

    const std::string chromium = find_chromium();
    if (chromium.empty()) GTEST_SKIP() << "chromium is not installed (make deps installs it)";
    const fs::path shot = dir_ / "shot.png";
    const std::string command =
        "timeout 120 " + chromium +
        " --headless --no-sandbox --disable-gpu --disable-dev-shm-usage "
        "--hide-scrollbars --no-first-run --user-data-dir=" +
        (dir_ / "profile").string() + " --window-size=1200,800 --screenshot=" + shot.string() +
        " file://" + page.string() + " >" + (dir_ / "chromium.log").string() + " 2>&1";
    const int status = run(command);
    ASSERT_TRUE(fs::exists(shot)) << "status " << status << "\n" << read_all(dir_ / "chromium.log");

    const QImage image(QString::fromStdString(shot.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 1200);
    // A drawn page: many colours (text, the heading's blue, the bars), not one flat fill.
    std::set<QRgb> colours;
    bool heading_blue = false;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            colours.insert(c);
            if (qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) > 100) heading_blue = true;
        }
    EXPECT_GT(colours.size(), 20u);
    EXPECT_TRUE(heading_blue);
}

// A printed report keeps every column on the page, on A4 and on Letter: a class of many long
// names that has played every level is printed by the browser to PDF, and the first page's
// text holds the last column's heading and the last column of the first rows.
TEST_F(ReportTest, PrintedPageHoldsEveryColumnOnA4AndLetter) {
    const std::string chromium = find_chromium();
    if (chromium.empty()) GTEST_SKIP() << "chromium is not installed (make deps installs it)";
    if (run("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null") != 0)
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    std::string history;
    for (int p = 0; p < 24; ++p) {
        const std::string name = "Maximilian Alexander Fairweather-Montgomery " + std::to_string(p);
        for (const int level : {-1, 1, 2, 3, 4, 5, 6, 7})
            for (int g = 0; g < 3; ++g)
                history += "\"" + name + "\",\"01-0" + std::to_string(g + 1) + "-2026\"," +
                           std::to_string(level) + ",3," + std::to_string(100 + 7 * g + p) + "\r\n";
    }
    write(history);
    const fs::path page = dir_ / "report.html";
    ASSERT_EQ(run(std::string(GM_REPORT_TOOL) + " " + path_ + " -o " + page.string()), 0);
    const std::string html = read_all(page);

    const struct {
        const char* size;
        const char* pdfinfo;
    } papers[] = {{"A4", "(A4)"}, {"letter", "(letter)"}};
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.size);
        // The paper, as a printer's settings would choose it.
        std::string on_paper = html;
        on_paper.insert(on_paper.find("</head>"),
                        std::string("<style>@page { size: ") + paper.size + " portrait; }</style>");
        const fs::path source = dir_ / (std::string(paper.size) + ".html");
        std::ofstream(source, std::ios::binary) << on_paper;
        const fs::path pdf = dir_ / (std::string(paper.size) + ".pdf");
        const std::string command =
            "timeout 120 " + chromium +
            " --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run "
            "--no-pdf-header-footer --user-data-dir=" +
            (dir_ / "profile").string() + " --print-to-pdf=" + pdf.string() + " file://" +
            source.string() + " >" + (dir_ / "chromium.log").string() + " 2>&1";
        const int status = run(command);
        ASSERT_TRUE(fs::exists(pdf)) << "status " << status << "\n"
                                     << read_all(dir_ / "chromium.log");
        ASSERT_EQ(run("pdfinfo " + pdf.string() + " >" + (dir_ / "info.txt").string()), 0);
        EXPECT_NE(read_all(dir_ / "info.txt").find(paper.pdfinfo), std::string::npos)
            << read_all(dir_ / "info.txt");
        // Pages of the players' table: its heading's last column and each row's last cells.
        const fs::path text = dir_ / "text.txt";
        ASSERT_EQ(run("pdftotext -layout " + pdf.string() + " " + text.string()), 0);
        const std::string all = read_all(text);
        const std::string first_page = all.substr(0, all.find('\f'));
        EXPECT_NE(first_page.find("Trend"), std::string::npos) << first_page;
        EXPECT_NE(first_page.find("IQ scale"), std::string::npos) << first_page;
        // Both rank cells of every row, "(average)", on whichever page the row falls.
        const std::regex average(R"(\(\d{3}\))");
        const auto ranked = std::distance(std::sregex_iterator(all.begin(), all.end(), average),
                                          std::sregex_iterator());
        EXPECT_EQ(ranked, 48) << all;
    }
}

}  // namespace
}  // namespace gm::report
