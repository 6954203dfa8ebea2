// Soak: the scripted players of the end-to-end tests play game after game in one process,
// and heap in use, resident memory and open file descriptors are reported at the start, after
// the first repeat (caches warm) and at the end. Once warm they must stay flat.
//
// Usage: gavelmoor-bench-soak [--gtest_repeat=N] [--gtest_filter=...]  (default 20 repeats;
// one repeat plays every level on every subject of each board, 12 games on the six-president
// board and 16 on the three-president board, and one IQ test).
//
// Rounds: gavelmoor-bench-soak --rounds=N [--warm-up=W]  (warm-up 40 unless given) plays N
// rounds of the three-president board, game after game, through the real board window on the
// game's content (run it from the run folder), and prints the resident size, the anonymous
// memory and the heap in use after every round. It runs on an X display: the one given by
// QT_QPA_PLATFORM=xcb and DISPLAY, or else an Xvfb of its own when the machine has one, so
// that every round's window is mapped and painted as in play; the event loop runs after each
// of the player's clicks as the game's own loop would. Once the warm-up is over, the resident
// size must grow by less than 10 KB a round (exit status 3 when it does not). With
// GAVELMOOR_SOAK_HOLD_AT_EXIT=1 it ends without tearing anything down, so that a heap
// profiler (heaptrack) counts what the program holds after the last round as leaked; give it
// a display then, or the profiler follows the Xvfb the soak would start into its trace.

#include <dirent.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench_launch.h"
#include "boards/game_boards.h"
#include "boards/shared/board_screen.h"
#include "boards/three/board.h"
#include "support/board_harness.h"
#include "support/run_folder.h"
#include "support/world.h"
#include "ui/pixmap_cache.h"

namespace {

struct Sample {
    double heap_mb = 0;
    double rss_mb = 0;
    int fds = 0;
};

Sample sample() {
    Sample s;
    malloc_trim(0);
    s.heap_mb = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) s.rss_mb = std::atof(line.c_str() + 6) / 1024.0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') ++s.fds;
        closedir(d);
        --s.fds;  // the one opendir holds
    }
    return s;
}

void print(const char* when, int repeats, const Sample& s) {
    std::printf("soak %-6s repeats %4d  heap in use %8.3f MB  RSS %8.2f MB  open fds %3d\n", when,
                repeats, s.heap_mb, s.rss_mb, s.fds);
    std::fflush(stdout);
}

// Samples after every repeat of the whole script.
class SoakReport : public ::testing::EmptyTestEventListener {
public:
    void OnTestIterationEnd(const ::testing::UnitTest& unit, int iteration) override {
        // The scripted players drive the screens by direct calls and never return to an event
        // loop, so the events a window system queues on every show and hide pile up until
        // something delivers them. The game's own loop delivers them after every event; the
        // soak does the same once a repeat, so that what it measures is the game's memory.
        // GAVELMOOR_SOAK_NO_EVENTS=1 leaves them queued, to show the difference.
        if (qEnvironmentVariableIsEmpty("GAVELMOOR_SOAK_NO_EVENTS"))
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Every scripted game copies the content into a temporary folder of its own, gone when
        // it ends, so the picture cache meets the same pictures under new names game after game
        // and would keep them up to its 32 MB limit: a heap of 34 MB that the game, reading one
        // data folder, never holds. Those pictures can never be asked for again; they go.
        if (qEnvironmentVariableIsEmpty("GAVELMOOR_SOAK_KEEP_PICTURES"))
            gm::PixmapCache::shared().clear();
        repeats_ = iteration + 1;
        if (unit.failed_test_count() > 0) std::printf("soak: a scripted game failed\n");
        const Sample s = sample();
        if (iteration == 0) {
            warm_ = s;
            print("warm", repeats_, s);
        } else if ((iteration + 1) % 10 == 0) {
            print("repeat", repeats_, s);
        }
        last_ = s;
        last_iteration_ = iteration;
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        print("end", repeats_, last_);
        if (last_iteration_ > 0)
            std::printf(
                "soak growth after warm-up: heap %+.3f MB, RSS %+.2f MB, fds %+d over %d "
                "repeats (%+.1f KB heap a repeat)\n",
                last_.heap_mb - warm_.heap_mb, last_.rss_mb - warm_.rss_mb, last_.fds - warm_.fds,
                last_iteration_, (last_.heap_mb - warm_.heap_mb) * 1024.0 / last_iteration_);
    }

private:
    int repeats_ = 0;
    int last_iteration_ = 0;
    Sample warm_, last_;
};

// --- Rounds in a real window -----------------------------------------------------------------

struct RoundSample {
    double rss_kb = 0;   // VmRSS
    double anon_kb = 0;  // RssAnon: the heap and other anonymous memory
    double heap_kb = 0;  // bytes the allocator has handed out and not had back
};

RoundSample round_sample() {
    RoundSample s;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) s.rss_kb = std::atof(line.c_str() + 6);
        if (line.rfind("RssAnon:", 0) == 0) s.anon_kb = std::atof(line.c_str() + 8);
    }
    s.heap_kb = static_cast<double>(mallinfo2().uordblks) / 1024.0;
    return s;
}

// What a soak of many rounds may still grow by, once warm: the in-memory score history takes
// a line a game, and nothing else may grow at all.
constexpr double kFlatKbPerRound = 10.0;

// Growth per round from a least-squares line through the samples, so that one round's
// passing peak neither hides nor makes a trend.
double slope(const std::vector<double>& ys) {
    const double n = static_cast<double>(ys.size());
    if (n < 2) return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const double x = static_cast<double>(i);
        sx += x, sy += ys[i], sxx += x * x, sxy += x * ys[i];
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The player of the end-to-end test of the three-president board, on the game's real content
// (the run folder's) at the level and subject the welcome screen starts, with the event loop
// run after every click so that the window shows each step as it would in play.
class RoundSoak : public gm::test::World {
public:
    RoundSoak() : World(gm::test::Draws::varied) {}

    bool set_up() {
        if (!gm::test::copy_run_folder_content(folder.dir())) {
            std::printf("soak: run it from the run folder (GAVELMOOR_RUN_DIR=.): no content\n");
            return false;
        }
        if (const std::string error = load_folder_content(); !error.empty()) {
            std::printf("soak: %s\n", error.c_str());
            return false;
        }
        session.player_name = "Soak Player";
        session.sound_on = true;
        gm::register_board_screen(ctx, gm::three::description(), game_);
        stand_in(gm::screens::summary);
        stand_in(gm::screens::goodbye, gm::CloseRule::ends_program);
        return true;
    }

    // Plays `rounds` rounds; prints a sample after each and the growth after `warm_up`. 0 when
    // the resident size stays flat after the warm-up (under kFlatKbPerRound), 3 when it grows,
    // 1 when a round could not be played.
    int run(int rounds, int warm_up) {
        std::vector<RoundSample> samples;
        for (int round = 1; round <= rounds; ++round) {
            if (!flow.is_open(gm::screens::three_board)) start_game();
            gm::board::BoardScreen* s = screen();
            if (!s) {
                std::printf("soak: no board window in round %d\n", round);
                return 1;
            }
            if (const char* stuck = play_round(s)) {
                std::printf("soak: round %d did not finish: %s\n", round, stuck);
                return 1;
            }
            settle();
            // What a player's game keeps of its own is not the program's: the fakes' records.
            sound.played.clear();
            dialogs.shown.clear();
            const RoundSample m = round_sample();
            samples.push_back(m);
            std::printf("round %4d  VmRSS %8.0f kB  RssAnon %8.0f kB  heap in use %8.0f kB\n",
                        round, m.rss_kb, m.anon_kb, m.heap_kb);
            std::fflush(stdout);
        }
        const double growth = report(samples, warm_up);
        const bool flat = growth < kFlatKbPerRound;
        std::printf("soak rounds: %s on %s\n",
                    flat ? "flat after the warm-up" : "STILL GROWING after the warm-up",
                    qPrintable(QGuiApplication::platformName()));
        // For a heap profiler: what the program holds after the last round counts as
        // leaked when nothing is torn down.
        if (!qEnvironmentVariableIsEmpty("GAVELMOOR_SOAK_HOLD_AT_EXIT")) {
            std::fflush(stdout);
            std::_Exit(flat ? 0 : 3);
        }
        return flat ? 0 : 3;
    }

private:
    void start_game() {
        if (flow.is_open(gm::screens::summary)) {
            flow.set_reloading(gm::screens::summary, true);
            flow.close(gm::screens::summary);
        }
        session.game_level = 1;
        session.subject_choice = 3;
        session.round_number = 0;
        flow.open(gm::screens::three_board);
        settle();
    }

    // What the game's loop does between two events: pending work, deferred deletions, paints.
    void settle() {
        scheduler.run_pending();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    gm::board::BoardScreen* screen() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<gm::board::BoardScreen*>(w); s && s->isVisible()) {
                // Mapped and painted on a real display before the player looks at it.
                if (!QTest::qWaitForWindowExposed(s)) return nullptr;
                // The player drives time; no real tick may slip in between.
                s->timer1().stop();
                s->timer2().stop();
                return s;
            }
        return nullptr;
    }

    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
        settle();
    }

    void click_card(gm::board::BoardScreen* s, int i, bool picture) {
        QWidget* image = s->card_picture(i);
        click(picture && image->isVisible() ? image : static_cast<QWidget*>(s->card_text(i)));
    }

    bool ticks_until(gm::board::BoardScreen* s, const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            s->tick_timer1();
            s->tick_timer2();
            settle();
        }
        return done();
    }

    // One round: a wrong pair in every fifth round, the pairs (their names where the level
    // asks), the bonus answer (wrong in every third round), Continue, the review with one
    // essay opened where it has them, and the button that goes on.
    // What held the round up, or null when it finished.
    const char* play_round(gm::board::BoardScreen* s) {
        gm::board::RoundEngine& r = s->rules();
        const int round = session.round_number;
        s->tick_timer1();
        s->tick_timer2();
        settle();
        std::vector<int> order{0, 1, 2};
        if (round % 5 == 1) {
            click_card(s, gm::test::picture_card_of(r, 0), true);
            click_card(s, gm::test::clue_card_of(r, 1), false);
            order = {2, 0, 1};
        }
        for (int k : order) {
            const auto [first, second] = gm::test::pick_order_of(r, k);
            click_card(s, first, true);
            click_card(s, second, false);
            if (r.level().two_clues) {
                const int b = gm::test::right_name_button_of(r, tables, k);
                if (b < 0) return "no name button shows the right name";
                click(s->name_button(b));
            }
        }
        if (!ticks_until(s, [&] { return r.view().bonus.showing_question(); }))
            return "the bonus question never showed";
        click_card(s, gm::test::answer_card(r, round % 3 != 0), true);
        if (!ticks_until(s, [&] { return r.view().bonus.continue_visible; }))
            return "Continue never showed";
        click(s->continue_button());
        if (!ticks_until(s, [&] { return s->play_again_button()->isVisible(); }))
            return "the button that goes on never showed";
        if (s->essay_button(0)->isVisible()) {
            click(s->essay_button(0));
            if (s->go_back_button()->isVisible()) click(s->go_back_button());
        }
        click(s->play_again_button());
        return nullptr;
    }

    // Prints the growth after the warm-up; returns that of the resident size, KB a round.
    double report(const std::vector<RoundSample>& samples, int warm_up) {
        const int n = static_cast<int>(samples.size());
        if (n <= warm_up + 1) return 0;
        std::vector<double> rss, anon, heap;
        for (int i = warm_up; i < n; ++i) {
            rss.push_back(samples[static_cast<std::size_t>(i)].rss_kb);
            anon.push_back(samples[static_cast<std::size_t>(i)].anon_kb);
            heap.push_back(samples[static_cast<std::size_t>(i)].heap_kb);
        }
        const RoundSample& first = samples[static_cast<std::size_t>(warm_up - 1)];
        const RoundSample& last = samples.back();
        std::printf(
            "soak rounds: after the warm-up of %d rounds, over %d rounds: VmRSS %+.1f KB a round "
            "(%+.0f kB in all), RssAnon %+.1f KB a round (%+.0f kB), heap in use %+.1f KB a "
            "round (%+.0f kB)\n",
            warm_up, n - warm_up, slope(rss), last.rss_kb - first.rss_kb, slope(anon),
            last.anon_kb - first.anon_kb, slope(heap), last.heap_kb - first.heap_kb);
        malloc_trim(0);
        const RoundSample trimmed = round_sample();
        // What the allocator kept for reuse without the program holding it: the difference
        // between the resident size before and after it is handed back.
        std::printf("soak rounds: after malloc_trim: VmRSS %.0f kB, RssAnon %.0f kB\n",
                    trimmed.rss_kb, trimmed.anon_kb);
        return slope(rss);
    }

    gm::board::BoardGame game_;
};

int int_option(int argc, char** argv, const char* name, int fallback) {
    const std::size_t len = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, len) == 0 && argv[i][len] == '=')
            return std::max(0, std::atoi(argv[i] + len + 1));
    return fallback;
}

}  // namespace

// Rounds in a real window: on the display given (QT_QPA_PLATFORM and DISPLAY), or else on an
// Xvfb of its own when the machine has one, or else offscreen.
int soak_rounds(int argc, char** argv, int rounds) {
    pid_t xvfb = 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::string display;
        xvfb = bench::start_xvfb(display);
        if (xvfb > 0) {
            qputenv("DISPLAY", display.c_str());
            qputenv("QT_QPA_PLATFORM", "xcb");
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    if (qEnvironmentVariableIsEmpty("GAVELMOOR_RUN_DIR")) qputenv("GAVELMOOR_RUN_DIR", ".");
    int status = 1;
    {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        RoundSoak soak;
        if (soak.set_up())
            status =
                soak.run(rounds, std::min(rounds - 1, int_option(argc, argv, "--warm-up", 40)));
    }
    if (xvfb > 0) {
        ::kill(xvfb, SIGTERM);
        ::waitpid(xvfb, nullptr, 0);
    }
    return status;
}

int main(int argc, char** argv) {
    gm::register_game_levels();
    if (const int rounds = int_option(argc, argv, "--rounds", 0); rounds > 0)
        return soak_rounds(argc, argv, rounds);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    GTEST_FLAG_SET(repeat, 20);
    GTEST_FLAG_SET(brief, true);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SoakReport);
    print("start", 0, sample());
    return RUN_ALL_TESTS();
}
