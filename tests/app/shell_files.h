#pragma once
// Small fixture files for shell tests, written into a temporary folder.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace gm::test {

// A fresh, empty folder that is removed again at the end of the test.
class TempFolder {
public:
    TempFolder() {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("gavelmoor_shell_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out << text;
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

// A content file the loader accepts: 41 records of six clue lines and four zany lines.
inline std::string valid_content_text() {
    std::string text;
    for (int p = 1; p <= 41; ++p) {
        text += "\"President " + std::to_string(p) + "$\"\r\n";
        for (int k = 1; k <= 10; ++k)
            text += "\"0101 Line " + std::to_string(k) + " of " + std::to_string(p) + "\"\r\n";
    }
    return text + "\"end\"\r\n";  // the field that reaches the end of the file is not read
}

}  // namespace gm::test
