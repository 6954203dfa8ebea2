// The screen-size question at start-up gives the steps of the system the game runs on, in
// the same ten lines everywhere.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup_rules.h"

namespace gm {
namespace {

// Each carriage return starts a new line, so n returns give n + 1 lines: ten lines need nine
// returns, and an empty text still gives one empty line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

TEST(ResolutionQuestionSteps, LinuxNamesTheDesktopsDisplaySettingsInTheSameTenLines) {
    const auto linux_lines = lines_of(resolution_question(ScreenSettingsSteps::linux_desktop).text);
    const auto windows_lines = lines_of(resolution_question(ScreenSettingsSteps::windows).text);
    // Both sizes are asserted because the checks below index up to 9 without a bounds check.
    ASSERT_EQ(linux_lines.size(), 10u);
    ASSERT_EQ(windows_lines.size(), 10u);
    // Indices 0 to 2 and 7 to 9 must be alike on both systems, which leaves indices 3 to 6 for the
    // system's own four steps. The message counts from 1.
    for (std::size_t i : {0u, 1u, 2u, 7u, 8u, 9u})
        EXPECT_EQ(linux_lines[i], windows_lines[i]) << "line " << i + 1;
    EXPECT_EQ(linux_lines[3], "1.  Open the Settings of your desktop");
    EXPECT_EQ(linux_lines[4], "2.  Choose Displays (or Display)");
    EXPECT_EQ(linux_lines[5], "3.  Under Resolution select 800 x 600 or more");
    EXPECT_EQ(linux_lines[6], "4.  Apply the change and keep it");
}

// A build for anything other than Linux expects the Windows steps.
TEST(ResolutionQuestionSteps, TheRunningSystemGetsItsOwnSteps) {
#if defined(__linux__)
    EXPECT_EQ(this_system_steps(), ScreenSettingsSteps::linux_desktop);
    const std::string text = resolution_question().text;
    EXPECT_NE(text.find("Settings of your desktop"), std::string::npos);
    EXPECT_EQ(text.find("Right click"), std::string::npos);
    EXPECT_EQ(text.find("Properties"), std::string::npos);
#else
    EXPECT_EQ(this_system_steps(), ScreenSettingsSteps::windows);
#endif
}

}  // namespace
}  // namespace gm
