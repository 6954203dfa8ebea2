// Appends to one score history by 1 and by 8 processes at once, each append under the
// file's lock and flushed to disk: records per second over all writers. The file lies in
// the temporary folder (TMPDIR), so the figure depends on that disk's flush.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "players/history.h"
#include "core/services.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAppendsPerWriter = 200;

class FixedClock final : public gm::Clock {
public:
    float seconds_since_midnight() override { return 0; }
    std::string today() override { return "04-12-2000"; }
};

void BM_append(benchmark::State& state) {
    const int writers = static_cast<int>(state.range(0));
    const fs::path dir =
        fs::temp_directory_path() / ("gm_bench_append_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = gm::history_path(dir.string());
    bool all_saved = true;
    for (auto _ : state) {
        std::vector<pid_t> pids;
        for (int w = 0; w < writers; ++w) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                FixedClock clock;
                for (int i = 0; i < kAppendsPerWriter; ++i)
                    if (!gm::append_history_record(path, clock, "Writer " + std::to_string(w), 1, 0,
                                                   i)
                             .ok)
                        ::_exit(1);
                ::_exit(0);
            }
            pids.push_back(pid);
        }
        for (const pid_t pid : pids) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            all_saved = all_saved && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    fs::remove_all(dir);
    if (!all_saved) state.SkipWithError("an append failed");
    state.counters["writers"] = writers;
    state.counters["appends/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * writers * kAppendsPerWriter,
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_append)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
