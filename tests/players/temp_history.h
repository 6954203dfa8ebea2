#pragma once
// A history file in a fresh folder of its own, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "players/history.h"
#include "support/fakes.h"

namespace gm::test {

class TempHistory : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("gm_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = history_path(dir_.string());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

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
        read_history_records(path_, [&](const HistoryRecord& r) { out.push_back(r); });
        return out;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const HistoryRecord& r : records()) out.push_back(r.name);
        return out;
    }

    std::filesystem::path dir_;
    std::string path_;
    FakeClock clock_;
};

}  // namespace gm::test
