#pragma once
// What the launchers of start-up and screen-opening benchmarks share: a median, a score
// history of random records, and an Xvfb of their own when the machine has one.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace bench {

// Now on the monotonic clock, in nanoseconds: what the game prints at its first paint.
inline long long monotonic_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// `records` random records of 2,000 players.
inline void write_history(const std::filesystem::path& path, int records) {
    std::ofstream out(path, std::ios::binary);
    std::mt19937 gen(42);
    const int levels[] = {-1, 1, 2, 3, 4, 5, 6, 7};
    for (int r = 0; r < records; ++r) {
        out << "\"Player " << gen() % 2000 << "\",\"04-12-2000\"," << levels[gen() % 8] << ','
            << gen() % 4 << ',' << static_cast<int>(gen() % 160) - 10 << "\r\n";
    }
    out.close();
    // On disk before anything is timed: the system writing it back meanwhile would take the
    // processor from the launches.
    if (const int fd = ::open(path.c_str(), O_RDONLY); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Starts Xvfb on a free display when the machine has it; the pid, or 0 for offscreen.
inline pid_t start_xvfb(std::string& display) {
    const char* const candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
    for (const char* xvfb : candidates) {
        if (::access(xvfb, X_OK) != 0) continue;
        for (int n = 99; n < 120; ++n) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) continue;
            display = ":" + std::to_string(n);
            const pid_t pid = ::fork();
            if (pid == 0) {
                std::freopen("/dev/null", "w", stderr);
                ::execl(xvfb, xvfb, display.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
                        "tcp", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            for (int i = 0;
                 i < 50 && !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
                ::usleep(100'000);
            return pid;
        }
    }
    return 0;
}

}  // namespace bench
