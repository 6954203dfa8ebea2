// The program's options as QCommandLineParser reads them.

#include "app/command_line.h"

#include <gtest/gtest.h>

namespace gm {
namespace {

CommandLine parse(QStringList args) {
    args.prepend("gavelmoor");
    return parse_command_line(args);
}

TEST(CommandLine, NoOptionsRunsTheGame) {
    const CommandLine line = parse({});
    EXPECT_EQ(line.action, CommandLine::Action::run);
    EXPECT_TRUE(line.data_dir.empty());
    EXPECT_TRUE(line.history_file.empty());
    EXPECT_FALSE(line.scripted_game);
}

TEST(CommandLine, HistoryAndDataInEitherSpelling) {
    for (const QStringList& args : {QStringList{"--history", "h.txt", "--data", "/d"},
                                    QStringList{"--history=h.txt", "--data=/d"}}) {
        const CommandLine line = parse(args);
        EXPECT_EQ(line.action, CommandLine::Action::run);
        EXPECT_EQ(line.history_file, "h.txt");
        EXPECT_EQ(line.data_dir, "/d");
    }
}

TEST(CommandLine, HelpListsTheOptionsButNotTheScriptedGame) {
    for (const char* flag : {"--help", "-h"}) {
        const CommandLine line = parse({flag});
        ASSERT_EQ(line.action, CommandLine::Action::show_help) << flag;
        for (const char* option : {"--help", "--version", "--history <FILE>", "--data <DIR>"})
            EXPECT_NE(line.message.find(option), std::string::npos) << option;
        EXPECT_EQ(line.message.find("scripted"), std::string::npos);
    }
    EXPECT_TRUE(parse({"--scripted-game"}).scripted_game);
}

TEST(CommandLine, VersionLine) {
    const CommandLine line = parse({"--version"});
    EXPECT_EQ(line.action, CommandLine::Action::show_version);
    EXPECT_EQ(line.message.rfind("gavelmoor ", 0), 0u);
    EXPECT_EQ(line.message.back(), '\n');
    EXPECT_EQ(finish_command_line(line), 0);
}

// Every mistake is one line and exit status 2.
TEST(CommandLine, BadUsageIsOneLineAndStatusTwo) {
    const struct {
        QStringList args;
        const char* names;
    } cases[] = {
        {{"--bogus"}, "bogus"}, {{"-x"}, "x"},        {{"--history"}, "history"},
        {{"--data="}, "data"},  {{"extra"}, "extra"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.args);
        ASSERT_EQ(line.action, CommandLine::Action::bad_usage) << c.names;
        EXPECT_EQ(line.message.find('\n'), std::string::npos) << line.message;
        EXPECT_NE(line.message.find(c.names), std::string::npos) << line.message;
        EXPECT_EQ(line.message.rfind("gavelmoor: ", 0), 0u) << line.message;
        EXPECT_EQ(finish_command_line(line), kExitBadCommandLine);
    }
}

}  // namespace
}  // namespace gm
