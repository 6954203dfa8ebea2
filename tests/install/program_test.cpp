// The built program as a user starts it: its command line, and the scripted game that plays
// an IQ test through the real start-up and recording path and writes to the history file
// the program chose.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        root_ = fs::temp_directory_path() /
                ("gm_program_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        // A desktop session's private runtime folder, which Qt looks for once the
        // application object exists.
        fs::create_directories(root_ / "runtime");
        fs::permissions(root_ / "runtime", fs::perms::owner_all);
    }
    ~ProgramTest() override { fs::remove_all(root_); }

    // Runs the program with a clean environment: only PATH, HOME (a fresh folder), the
    // offscreen platform, no system configuration and whatever `env` adds.
    Outcome run(const std::string& args, const std::string& env = "") {
        const fs::path out = root_ / "out.txt", err = root_ / "err.txt";
        const std::string cmd =
            "env -i PATH=/usr/bin:/bin HOME=" + quoted((root_ / "home").string()) +
            " QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + quoted((root_ / "runtime").string()) +
            " XDG_CONFIG_DIRS=" + quoted((root_ / "etc").string()) + " " + env + " " +
            quoted(GM_PROGRAM) + " " + args + " >" + quoted(out.string()) + " 2>" +
            quoted(err.string());
        Outcome r;
        const int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = read_text(out);
        r.err = read_text(err);
        return r;
    }

    fs::path root_;
};

// One recorded IQ test of the scripted player who always answers right.
const std::regex kScriptedLine(R"("Scripted Player","\d\d-\d\d-\d{4}",-1,3,100\r\n)");

TEST_F(ProgramTest, VersionAndHelpNeedNoWindowSystem) {
    Outcome r = run("--version", "QT_QPA_PLATFORM=none");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "gavelmoor 1.0\n");
    r = run("--help", "QT_QPA_PLATFORM=none");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("--history <FILE>"), std::string::npos) << r.out;
}

// Qt's own options are Qt's: the application object takes them before the program reads its
// own, with or without a window system ("none" is a platform that does not exist).
TEST_F(ProgramTest, QtsOwnOptionsAreTakenWithTheProgramsOwn) {
    const struct {
        const char* args;
        const char* env;
        const char* out;
    } cases[] = {
        {"-style Fusion --version", "QT_QPA_PLATFORM=none", "gavelmoor 1.0\n"},
        {"--style=Fusion -reverse --version", "QT_QPA_PLATFORM=none", "gavelmoor 1.0\n"},
        {"-platform xcb --version", "QT_QPA_PLATFORM=none", "gavelmoor 1.0\n"},
        {"-style Fusion --help", "QT_QPA_PLATFORM=none", "--history <FILE>"},
        // A normal start with the window system given: it opens its first window and ends.
        {"-style Fusion -platform offscreen --exit-at-first-paint", "QT_QPA_PLATFORM=none", ""},
    };
    for (const auto& c : cases) {
        const Outcome r = run(c.args, c.env);
        EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << c.args << ": " << r.out;
    }
    // A folder named like an option is a folder, not a request for the version.
    const Outcome named = run("--data --version");
    EXPECT_EQ(named.status, 2);
    EXPECT_TRUE(named.out.empty()) << named.out;
    EXPECT_NE(named.err.find("content folder"), std::string::npos) << named.err;
}

TEST_F(ProgramTest, BadOptionOrMissingFolderStopsWithOneLineAndStatusTwo) {
    for (const std::string& args : {std::string("--bogus"), std::string("--history"),
                                    "--data " + quoted((root_ / "missing").string())}) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        ASSERT_FALSE(r.err.empty()) << args;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

TEST_F(ProgramTest, ScriptedGameRecordsInTheHistoryNamedOnTheCommandLine) {
    const fs::path history = root_ / "class" / "scores.txt";
    fs::create_directories(history.parent_path());
    std::ofstream{history};  // a configured file is made only when the player says so
    const Outcome r = run("--scripted-game --history " + quoted(history.string()));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::regex_match(read_text(history), kScriptedLine)) << read_text(history);
    EXPECT_NE(r.out.find(history.string()), std::string::npos);
}

// A classroom's shared file named in the system-wide configuration, with a line the
// program does not understand: the line is reported and passed over, the file is used.
TEST_F(ProgramTest, ScriptedGameUsesTheSystemConfiguration) {
    fs::create_directories(root_ / "etc/gavelmoor");
    std::ofstream(root_ / "etc/gavelmoor/gavelmoor.conf")
        << "[General]\ncolour=blue\nhistory=shared.txt\n";
    // Missing, it is never made by a pupil's game: the game says so and saves nothing.
    const Outcome missing = run("--scripted-game");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Ask your teacher"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(root_ / "etc/gavelmoor/shared.txt"));

    std::ofstream{root_ / "etc/gavelmoor/shared.txt"};
    const Outcome r = run("--scripted-game");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::regex_match(read_text(root_ / "etc/gavelmoor/shared.txt"), kScriptedLine));
    EXPECT_NE(r.err.find("unknown key \"colour\""), std::string::npos) << r.err;

    // The environment comes before any configuration file.
    std::ofstream{root_ / "env.txt"};
    const Outcome env =
        run("--scripted-game", "GAVELMOOR_HISTORY=" + quoted((root_ / "env.txt").string()));
    ASSERT_EQ(env.status, 0) << env.err;
    EXPECT_TRUE(std::regex_match(read_text(root_ / "env.txt"), kScriptedLine));
}

// A content folder that exists but holds no content: the loader's message names the folder.
TEST_F(ProgramTest, DataFolderWithoutContentEndsWithTheLoadersMessage) {
    fs::create_directories(root_ / "empty");
    const Outcome r = run("--scripted-game --data " + quoted((root_ / "empty").string()));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot find its content file presidents_numb.txt in the folder " +
                         (root_ / "empty").string()),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(root_ / "home/.local/share/gavelmoor/gavelmoor.txt"));
}

// A history that cannot be written is told (naming the file's folder) and the game is played
// all the same; only the record is missing.
TEST_F(ProgramTest, UnwritableHistoryIsToldAndTheGameGoesOn) {
    const fs::path history = root_ / "no-such-folder" / "scores.txt";
    const Outcome r = run("--scripted-game --history " + quoted(history.string()));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("[Score Not Saved]"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find((root_ / "no-such-folder").string()), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(history));
}

}  // namespace
