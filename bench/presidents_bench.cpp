// The presidents file at a million lines (2,000 players, generated once into a temporary
// folder): one game's append to it, a reading of every line, and one player's mastery, which
// is what practice and My Progress ask. Reports time per call, throughput and how much the
// process grew.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/history_path.h"
#include "core/services.h"
#include "mastery/mastery.h"
#include "players/presidents_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLines = 1'000'000;
constexpr int kPlayers = 2'000;
// A three-board game of all presidents meets about this many.
constexpr int kMetInAGame = 24;

std::string player(int i) {
    return "Player " + std::to_string(i);
}

class FixedClock final : public gm::Clock {
public:
    float seconds_since_midnight() override { return 0; }
    std::string today() override { return "12-15-2026"; }
};

class BigFile {
public:
    BigFile() {
        dir_ = fs::temp_directory_path() / ("gm_bench_presidents_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        path_ = gm::presidents_path(gm::history_path(dir_.string()));
        std::ofstream out(path_, std::ios::binary);
        std::mt19937 gen(42);
        const gm::Meeting meetings[] = {{gm::MeetingKind::game, 1},
                                        {gm::MeetingKind::game, 4},
                                        {gm::MeetingKind::practice, 1},
                                        {gm::MeetingKind::iq_test, gm::kIqTestLevel}};
        gm::MeetingRecord r;
        std::string line;
        for (int i = 0; i < kLines; ++i) {
            r.name = player(static_cast<int>(gen() % kPlayers));
            r.date =
                "0" + std::to_string(1 + gen() % 9) + "-1" + std::to_string(gen() % 10) + "-2026";
            r.president = 1 + static_cast<int>(gen() % 45);
            r.right = static_cast<int>(gen() % 4);
            r.wrong = r.right == 0 ? 1 : static_cast<int>(gen() % 2);
            r.meeting = meetings[gen() % 4];
            line = gm::format_president_line(r);
            line += "\r\n";
            out << line;
        }
        out.close();
        bytes_ = static_cast<std::int64_t>(fs::file_size(path_));
    }
    ~BigFile() { fs::remove_all(dir_); }
    const std::string& path() const { return path_; }
    std::int64_t bytes() const { return bytes_; }

private:
    fs::path dir_;
    std::string path_;
    std::int64_t bytes_ = 0;
};

const BigFile& big_file() {
    static const BigFile f;
    return f;
}

double peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void report_reading(benchmark::State& state, double rss_before) {
    const double mb = static_cast<double>(big_file().bytes()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * big_file().bytes());
    state.counters["file_MB"] = mb;
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(kLines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["peak_growth_MB"] = peak_rss_mb() - rss_before;
}

void BM_read_every_line(benchmark::State& state) {
    const double rss_before = peak_rss_mb();
    std::int64_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        gm::read_president_records(big_file().path(), [&](const gm::MeetingFields&) { ++lines; });
        benchmark::DoNotOptimize(lines);
    }
    // Appends by BM_append_game come after this one in the file, not before it.
    if (lines < kLines) state.SkipWithError("the generated file did not read back whole");
    report_reading(state, rss_before);
}
BENCHMARK(BM_read_every_line)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_one_players_mastery(benchmark::State& state) {
    const double rss_before = peak_rss_mb();
    std::vector<int> presidents;
    for (int p = 1; p <= 45; ++p) presidents.push_back(p);
    int met = 0;
    for (auto _ : state) {
        const gm::MasteryBook book = gm::read_mastery(big_file().path(), player(7));
        const std::vector<int> order = book.weakest_first(presidents);
        met = 0;
        for (const int p : presidents) met += book.of(p).met() ? 1 : 0;
        benchmark::DoNotOptimize(order.data());
    }
    if (met == 0) state.SkipWithError("the generated file has no lines for the player");
    state.counters["presidents_met"] = met;
    report_reading(state, rss_before);
}
BENCHMARK(BM_one_players_mastery)->Unit(benchmark::kMillisecond)->UseRealTime();

// One finished game's lines appended to the million-line file, under its lock and flushed
// to disk: the file lies in the temporary folder (TMPDIR), so the figure depends on that
// disk's flush.
void BM_append_game(benchmark::State& state) {
    FixedClock clock;
    gm::PresidentTally tally;
    for (int p = 1; p <= kMetInAGame; ++p) {
        tally.right(p);
        if (p % 5 == 0) tally.wrong(p);
    }
    bool all_saved = true;
    const auto before = fs::file_size(big_file().path());
    for (auto _ : state)
        all_saved =
            all_saved && gm::append_president_records(big_file().path(), clock, player(7),
                                                      {gm::MeetingKind::game, 1}, tally, false)
                             .ok;
    if (!all_saved) state.SkipWithError("an append failed");
    state.counters["lines_per_game"] = kMetInAGame;
    state.counters["bytes_per_game"] =
        static_cast<double>(fs::file_size(big_file().path()) - before) /
        static_cast<double>(state.iterations());
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_append_game)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::fprintf(stderr, "Generating a presidents file of %d lines of %d players...\n", kLines,
                 kPlayers);
    big_file();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
