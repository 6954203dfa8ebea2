#include "support/source_filter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace gm::test {

namespace {

std::vector<std::string>& sources() {
    static std::vector<std::string> paths;
    return paths;
}

// The compiler may have been given the file by an absolute path or by one relative to the
// build folder (ccache rewrites it), so a test's file matches by its trailing path.
bool same_file(const std::string& file, const std::string& wanted) {
    if (file.size() < wanted.size()) return false;
    if (file.compare(file.size() - wanted.size(), wanted.size(), wanted) != 0) return false;
    return file.size() == wanted.size() || file[file.size() - wanted.size() - 1] == '/';
}

}  // namespace

void take_source_arguments(int& argc, char** argv) {
    static constexpr const char* kFlag = "--gm_source=";
    const std::size_t flag_size = std::strlen(kFlag);
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, flag_size) == 0)
            sources().emplace_back(argv[i] + flag_size);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
}

bool select_tests_of_sources() {
    if (sources().empty() || GTEST_FLAG_GET(filter) != "*") return true;
    std::string filter;
    const auto* unit = ::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit->total_test_suite_count(); ++s) {
        const auto* suite = unit->GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            const auto* info = suite->GetTestInfo(t);
            for (const auto& wanted : sources()) {
                if (!same_file(info->file(), wanted)) continue;
                if (!filter.empty()) filter += ':';
                filter += std::string(info->test_suite_name()) + '.' + info->name();
                break;
            }
        }
    }
    if (filter.empty()) {
        std::fprintf(stderr, "no test of this program is defined in");
        for (const auto& wanted : sources()) std::fprintf(stderr, " %s", wanted.c_str());
        std::fprintf(stderr, "\n");
        return false;
    }
    GTEST_FLAG_SET(filter, filter);
    return true;
}

}  // namespace gm::test
