// The class report on large histories: 100,000 and 1,000,000 records of 300 players (a school's
// worth of classes), generated once into a temporary folder. Reports the time to read the
// history and write the page, and how far the process's peak memory rose: the smaller file
// runs first, so a larger history that needed more memory would show as growth on its row.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "class_report.h"
#include "report_html.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlayers = 300;

class GeneratedHistory {
public:
    explicit GeneratedHistory(int records) : records_(records) {
        dir_ = fs::temp_directory_path() /
               ("gm_bench_report_" + std::to_string(::getpid()) + "_" + std::to_string(records));
        fs::create_directories(dir_);
        path_ = (dir_ / "gavelmoor.txt").string();
        std::ofstream out(path_, std::ios::binary);
        std::mt19937 gen(7);
        const int levels[] = {-1, 1, 2, 3, 4, 5, 6, 7};
        char line[128];
        for (int r = 0; r < records; ++r) {
            const int month = 1 + static_cast<int>(gen() % 12);
            const int day = 1 + static_cast<int>(gen() % 28);
            const int n =
                std::snprintf(line, sizeof line, "\"Student %d\",\"%02d-%02d-2026\",%d,%d,%d\r\n",
                              static_cast<int>(gen() % kPlayers), month, day, levels[gen() % 8],
                              static_cast<int>(gen() % 4), static_cast<int>(gen() % 160) - 10);
            out.write(line, n);
        }
    }
    ~GeneratedHistory() { fs::remove_all(dir_); }
    const std::string& path() const { return path_; }
    int records() const { return records_; }

private:
    int records_;
    fs::path dir_;
    std::string path_;
};

const GeneratedHistory& history(int records) {
    static std::map<int, std::unique_ptr<GeneratedHistory>> made;
    auto& h = made[records];
    if (!h) h = std::make_unique<GeneratedHistory>(records);
    return *h;
}

double peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_class_report(benchmark::State& state) {
    const GeneratedHistory& h = history(static_cast<int>(state.range(0)));
    const double rss_before = peak_rss_mb();
    std::size_t page_bytes = 0, players = 0;
    std::int64_t games = 0;
    for (auto _ : state) {
        gm::report::ClassReportBuilder builder;
        if (!gm::report::read_history_into(h.path(), builder).ok) {
            state.SkipWithError("the generated history could not be read");
            return;
        }
        const gm::report::ClassReport report = builder.finish();
        const std::string page = gm::report::render_report_html(report, "gavelmoor.txt");
        page_bytes = page.size();
        players = report.players.size();
        games = report.games;
        benchmark::DoNotOptimize(page.data());
    }
    if (games != h.records()) state.SkipWithError("records were lost");
    state.counters["records"] = static_cast<double>(h.records());
    state.counters["players"] = static_cast<double>(players);
    state.counters["page_KB"] = static_cast<double>(page_bytes) / 1024.0;
    state.counters["peak_growth_MB"] = peak_rss_mb() - rss_before;
    state.counters["peak_MB"] = peak_rss_mb();
}
BENCHMARK(BM_class_report)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::fprintf(stderr, "Generating histories of 100,000 and 1,000,000 records...\n");
    history(100'000);
    history(1'000'000);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
