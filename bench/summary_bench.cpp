// Opening the score summary against a bare Qt window opening a second window: the summary as
// the game opens it after a game (summary_window.cpp), with a score history of 100,000
// records read at start, and the bare window of bare_window.cpp in its second-window mode.
// Each program prints the milliseconds from its request to the end of the new window's first
// paint; they run interleaved, 15 rounds, and the medians are reported. Under Xvfb when the
// machine has it, else on Qt's offscreen platform. Run from the build's run folder, as
// `make bench` does.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench_launch.h"

namespace {

using bench::median;
using bench::start_xvfb;

namespace fs = std::filesystem;

constexpr int kRounds = 15;
constexpr int kRecords = 100'000;

// The number the program printed, or a negative one when it failed.
double run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        // The platform's notes (no runtime folder, no raise on offscreen) are not results.
        if (!std::freopen("/dev/null", "w", stderr)) ::_exit(126);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char chunk[256];
    for (ssize_t got; (got = ::read(out[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    ::close(out[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return -1;
    return std::atof(text.c_str());
}

// Records of 2,000 players, then the game just finished: Player 7 at level 3, subject 0.
void write_history(const fs::path& path, int records) {
    bench::write_history(path, records);
    std::ofstream(path, std::ios::binary | std::ios::app)
        << "\"Player 7\",\"04-12-2000\",3,0,100\r\n";
}

}  // namespace

int main() {
    const fs::path run_dir = fs::current_path();
    const fs::path summary = run_dir / ".." / "bench" / "gavelmoor-summary-window";
    const fs::path bare = run_dir / ".." / "bench" / "gavelmoor-bare-window";
    if (!fs::exists(summary) || !fs::exists(bare)) {
        std::fprintf(stderr, "summary bench: run from the build's run folder (needs %s and %s)\n",
                     summary.c_str(), bare.c_str());
        return 1;
    }
    const fs::path dir =
        fs::temp_directory_path() / ("gm_bench_summary_" + std::to_string(::getpid()));
    fs::create_directories(dir);

    std::string display;
    const pid_t xvfb = start_xvfb(display);
    if (xvfb > 0) {
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);

    const fs::path history = dir / "gavelmoor.txt";
    write_history(history, kRecords);
    std::vector<double> bare_ms, summary_ms;
    bool all_ok = true;
    for (int round = 0; round < kRounds; ++round) {
        const double b = run({bare.string(), "--second-window"});
        const double s = run({summary.string(), history.string()});
        all_ok = all_ok && b >= 0 && s >= 0;
        if (b >= 0) bare_ms.push_back(b);
        if (s >= 0) summary_ms.push_back(s);
    }
    const double bm = median(bare_ms), sm = median(summary_ms);
    std::printf("Opening a window after the first, %d rounds interleaved, platform %s\n", kRounds,
                xvfb > 0 ? "Xvfb" : "offscreen");
    std::printf("%10s %18s %14s %7s\n", "records", "bare second ms", "summary ms", "ratio");
    std::printf("%10d %18.2f %14.2f %7.2f\n", kRecords, bm, sm, bm > 0 ? sm / bm : 0.0);
    if (xvfb > 0) {
        ::kill(xvfb, SIGTERM);
        ::waitpid(xvfb, nullptr, 0);
    }
    fs::remove_all(dir);
    if (!all_ok) std::fprintf(stderr, "summary bench: a launch did not end cleanly\n");
    return all_ok ? 0 : 1;
}
