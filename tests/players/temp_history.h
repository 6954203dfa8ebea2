/*
 * Gives tests a history path inside a temporary folder, helpers to set and read the file's raw
 * bytes, and the records the game's own reader finds in it. SetUp only works out the paths, so a
 * test calls write_file or the code under test before it expects any content.
 */
#pragma once
// A history file in a fresh temporary folder of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "players/history.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace gm::test {

class TempHistory : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.dir();
        path_ = history_path(folder_.path());
    }

    void write_file(const std::string& bytes) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string file_bytes() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<HistoryRecord> records() const {
        std::vector<HistoryRecord> out;
        // The reader's result is ignored, so a missing file looks the same as one without records.
        read_history_records(path_, [&](const HistoryRecord& r) { out.push_back(r); });
        return out;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const HistoryRecord& r : records()) out.push_back(r.name);
        return out;
    }

    TempFolder folder_;
    std::filesystem::path dir_;
    std::string path_;
    FakeClock clock_;
};

}  // namespace gm::test
