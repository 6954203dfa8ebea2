// Loading the content file and cutting all 41 essays into paragraphs and sentences, as the
// game's screens do, from the assembled run folder (GAVELMOOR_RUN_DIR, else the current one).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/content_file.h"
#include "content/essays.h"

namespace {

std::string run_folder() {
    const char* dir = std::getenv("GAVELMOOR_RUN_DIR");
    return dir && *dir ? dir : ".";
}

void BM_load_content_and_split_essays(benchmark::State& state) {
    const std::string folder = run_folder();
    if (!std::filesystem::exists(std::filesystem::path(folder) / gm::kContentFileName)) {
        state.SkipWithError(("no content file in " + folder +
                             "; build the run folder first or "
                             "set GAVELMOOR_RUN_DIR")
                                .c_str());
        return;
    }
    std::size_t sentences = 0;
    for (auto _ : state) {
        const gm::ContentLoad load = gm::load_content_file(folder);
        if (!load.ok) {
            state.SkipWithError(load.error.c_str());
            return;
        }
        sentences = 0;
        for (int p = 1; p <= load.tables.president_count(); ++p) {
            const gm::EssayText essay = gm::read_essay_text(folder, p);
            if (!essay.ok) {
                state.SkipWithError(essay.error.c_str());
                return;
            }
            for (const std::string& paragraph : gm::split_paragraphs(essay.text))
                sentences += gm::split_sentences(paragraph).size();
        }
        benchmark::DoNotOptimize(sentences);
    }
    state.counters["sentences"] = static_cast<double>(sentences);
}
BENCHMARK(BM_load_content_and_split_essays)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
