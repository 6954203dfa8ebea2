// Start-up against a bare Qt window: launches the game (ended at its first paint) and the bare
// window of bare_window.cpp, interleaved, 15 rounds, with score histories of 0, 100,000 and
// 1,000,000 records, and reports the median wall time from launch to the end of the first
// paint and the peak resident memory of each. Both programs print the moment their first
// paint is done on the monotonic clock, so the time is launch to first pixels, without the
// programs' ends; the memory is each process's peak over its whole run. Under Xvfb when the
// machine has it, else on Qt's offscreen platform. Run from the build's run folder, as
// `make bench` does.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bench_launch.h"

namespace {

using bench::median;
using bench::start_xvfb;
using bench::write_history;

namespace fs = std::filesystem;

constexpr int kRounds = 15;
constexpr int kSizes[] = {0, 100'000, 1'000'000};

struct Launch {
    double ms = 0;
    double rss_mb = 0;
    bool ok = false;
};

Launch run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    Launch out;
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return out;
    const long long start = bench::monotonic_ns();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The platform's notes (no runtime folder, no raise on offscreen) are not results.
        if (!std::freopen("/dev/null", "w", stderr)) ::_exit(126);
        ::dup2(pipe_fds[1], STDOUT_FILENO);
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    std::string printed;
    char buf[256];
    for (ssize_t got; (got = ::read(pipe_fds[0], buf, sizeof buf)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        printed.append(buf, static_cast<std::size_t>(got));
    }
    ::close(pipe_fds[0]);
    if (pid < 0) return out;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return out;
    const long long painted = std::atoll(printed.c_str());
    out.ms = static_cast<double>(painted - start) / 1e6;
    out.rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > start;
    return out;
}

}  // namespace

int main() {
    const fs::path run_dir = fs::current_path();
    const fs::path game = run_dir / "gavelmoor";
    const fs::path bare = run_dir / ".." / "bench" / "gavelmoor-bare-window";
    if (!fs::exists(game) || !fs::exists(bare)) {
        std::fprintf(stderr, "startup bench: run from the build's run folder (needs %s and %s)\n",
                     game.c_str(), bare.c_str());
        return 1;
    }
    const fs::path dir =
        fs::temp_directory_path() / ("gm_bench_startup_" + std::to_string(::getpid()));
    fs::create_directories(dir);

    std::string display;
    const pid_t xvfb = start_xvfb(display);
    if (xvfb > 0) {
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // Nothing from the user's own set-up: configuration, history location, sound server.
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    std::printf("Start-up to first paint, %d rounds interleaved, platform %s\n", kRounds,
                xvfb > 0 ? "Xvfb" : "offscreen");
    // "paired" is the median of each round's game time over the bare window's launched just
    // before it: drift of the machine between rounds, which can move both by a tenth, then
    // cancels out.
    std::printf("%10s %12s %12s %7s %7s %12s %12s %7s\n", "records", "bare ms", "game ms", "ratio",
                "paired", "bare MB", "game MB", "ratio");

    // Every history is written first, and each round launches the pair for every size in
    // turn, so that whatever the machine does meanwhile falls on every size alike.
    constexpr std::size_t kSizeCount = std::size(kSizes);
    std::vector<fs::path> histories;
    for (const int records : kSizes) {
        histories.push_back(dir / ("gavelmoor_" + std::to_string(records) + ".txt"));
        write_history(histories.back(), records);
    }
    auto game_args = [&](const fs::path& history) {
        return std::vector<std::string>{game.string(), "--data",         run_dir.string(),
                                        "--history",   history.string(), "--exit-at-first-paint"};
    };
    // One launch of each first, untimed: the files they read are then in the system's cache
    // for every timed round alike.
    run({bare.string()});
    for (const fs::path& history : histories) run(game_args(history));

    bool all_ok = true;
    std::vector<double> bare_ms[kSizeCount], game_ms[kSizeCount], bare_mb[kSizeCount],
        game_mb[kSizeCount];
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < kSizeCount; ++i) {
            const Launch b = run({bare.string()});
            const Launch g = run(game_args(histories[i]));
            all_ok = all_ok && b.ok && g.ok;
            bare_ms[i].push_back(b.ms);
            bare_mb[i].push_back(b.rss_mb);
            game_ms[i].push_back(g.ms);
            game_mb[i].push_back(g.rss_mb);
        }
    }
    for (std::size_t i = 0; i < kSizeCount; ++i) {
        const double bm = median(bare_ms[i]), gm = median(game_ms[i]);
        const double br = median(bare_mb[i]), gr = median(game_mb[i]);
        std::vector<double> paired;
        for (std::size_t r = 0; r < game_ms[i].size(); ++r)
            paired.push_back(game_ms[i][r] / bare_ms[i][r]);
        std::printf("%10d %12.1f %12.1f %7.2f %7.2f %12.1f %12.1f %7.2f\n", kSizes[i], bm, gm,
                    gm / bm, median(paired), br, gr, gr / br);
    }
    if (xvfb > 0) {
        ::kill(xvfb, SIGTERM);
        ::waitpid(xvfb, nullptr, 0);
    }
    fs::remove_all(dir);
    if (!all_ok) std::fprintf(stderr, "startup bench: a launch did not end cleanly\n");
    return all_ok ? 0 : 1;
}
