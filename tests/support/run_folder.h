#pragma once
// The folders CTest names for the tests: the run folder the build assembles and the repo's
// data folder; and a copy of the run folder's content into a test's own folder.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace gm::test {

inline std::filesystem::path env_folder(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::filesystem::path(v) : std::filesystem::path();
}
inline std::filesystem::path run_dir() {
    return env_folder("GAVELMOOR_RUN_DIR");
}
inline std::filesystem::path data_dir() {
    return env_folder("GAVELMOOR_DATA_DIR");
}

inline std::vector<unsigned char> read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
            (ext == ".bmp" || (ext == ".txt" && name != "gavelmoor.txt"))) {
            fs::copy_file(entry.path(), dir / name, fs::copy_options::overwrite_existing);
            // The times go along: a double-size picture counts only when it is not older
            // than its design-size file, and the copying order must not decide that.
            fs::last_write_time(dir / name, fs::last_write_time(entry.path()));
        }
    }
    return true;
}

}  // namespace gm::test
