#pragma once
// Helpers for tests that play through real screens: a stand-in for a screen the test does
// not build, and a copy of the assembled run folder's content into a test's own folder.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/screen_flow.h"

namespace gm::test {

// Stands in for a screen the test does not build: counts its openings.
class CountingStandIn final : public ScreenHandle {
public:
    explicit CountingStandIn(int& opened) { ++opened; }
    void display() override {}
    void bring_to_front() override {}
    void destroy() override {}
};

// Copies the content file, essays and pictures of the run folder (GAVELMOOR_RUN_DIR) into
// `dir`, leaving any score history behind. False, with nothing copied, when the run folder
// has no content file.
inline bool copy_run_folder_content(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    const char* run = std::getenv("GAVELMOOR_RUN_DIR");
    if (!run || !fs::exists(fs::path(run) / "presidents_numb.txt")) return false;
    for (const auto& entry : fs::directory_iterator(run)) {
        const std::string name = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() &&
            (ext == ".bmp" || (ext == ".txt" && name != "gavelmoor.txt")))
            fs::copy_file(entry.path(), dir / name, fs::copy_options::overwrite_existing);
    }
    return true;
}

}  // namespace gm::test
