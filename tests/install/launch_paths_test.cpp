// Where the program looks for its content and keeps the score history, with a made-up
// environment and home folder in a temporary tree.

#include "app/launch_paths.h"

#include <errno.h>  // program_invocation_short_name
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/config_file.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

class LaunchPathsTest : public ::testing::Test {
protected:
    LaunchPathsTest() {
        root_ = fs::temp_directory_path() /
                ("gm_launch_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        fs::create_directories(root_ / "cwd");
        // Nothing on this machine's real /etc/xdg may take part.
        env_["XDG_CONFIG_DIRS"] = (root_ / "etc" / "xdg").string();
        request_.home = (root_ / "home").string();
        request_.current_dir = (root_ / "cwd").string();
    }
    ~LaunchPathsTest() override { fs::remove_all(root_); }

    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A program in <root>/<prefix>/bin with its content in <prefix>/share/gavelmoor.
    void install_at(const std::string& prefix) {
        fs::create_directories(root_ / prefix / "bin");
        write(root_ / prefix / "share" / "gavelmoor" / "presidents_numb.txt", "x");
        request_.program_dir = (root_ / prefix / "bin").string();
    }
    // A program in a run folder that holds its content.
    void run_folder() {
        write(root_ / "run" / "presidents_numb.txt", "x");
        request_.program_dir = (root_ / "run").string();
    }
    LaunchPaths resolve() {
        return resolve_launch_paths(
            request_,
            [this](const std::string& name) {
                const auto it = env_.find(name);
                return it == env_.end() ? std::string() : it->second;
            },
            read_config_file);
    }
    fs::path user_config() const { return root_ / "home/.config/gavelmoor/gavelmoor.conf"; }
    fs::path system_config() const { return root_ / "etc/xdg/gavelmoor/gavelmoor.conf"; }

    fs::path root_;
    LaunchRequest request_;
    std::map<std::string, std::string> env_;
};

TEST_F(LaunchPathsTest, RunFolderKeepsItsHistoryBesideTheContent) {
    run_folder();
    const LaunchPaths p = resolve();
    EXPECT_TRUE(p.error.empty());
    EXPECT_EQ(p.data_dir, (root_ / "run").string());
    EXPECT_EQ(p.history_file, (root_ / "run" / "gavelmoor.txt").string());
    EXPECT_EQ(p.history_source, HistorySource::beside_content);
}

TEST_F(LaunchPathsTest, InstalledProgramReadsShareAndKeepsScoresInTheUsersDataFolder) {
    install_at("usr");
    LaunchPaths p = resolve();
    EXPECT_EQ(p.data_dir, (root_ / "usr/share/gavelmoor").string());
    EXPECT_EQ(p.history_file, (root_ / "home/.local/share/gavelmoor/gavelmoor.txt").string());
    EXPECT_EQ(p.history_source, HistorySource::user_data_folder);

    env_["XDG_DATA_HOME"] = (root_ / "data").string();
    EXPECT_EQ(resolve().history_file, (root_ / "data/gavelmoor/gavelmoor.txt").string());
    // A relative base folder is not valid under the XDG rules and is passed over.
    env_["XDG_DATA_HOME"] = "relative/data";
    EXPECT_EQ(resolve().history_file,
              (root_ / "home/.local/share/gavelmoor/gavelmoor.txt").string());
}

TEST_F(LaunchPathsTest, ContentFolderOnTheCommandLine) {
    install_at("usr");
    // Relative to the current folder; a folder without the content file is accepted here,
    // the content loader then names it in its message.
    fs::create_directories(root_ / "cwd" / "mine");
    request_.data_option = "mine";
    LaunchPaths p = resolve();
    EXPECT_TRUE(p.error.empty());
    EXPECT_EQ(p.data_dir, (root_ / "cwd/mine").string());
    EXPECT_EQ(p.history_source, HistorySource::user_data_folder);

    request_.data_option = (root_ / "missing").string();
    p = resolve();
    EXPECT_EQ(p.error,
              "gavelmoor: the content folder " + (root_ / "missing").string() + " does not exist");
    EXPECT_EQ(p.error.find('\n'), std::string::npos);
}

TEST_F(LaunchPathsTest, ConfiguredHistoryWinsInItsOrder) {
    install_at("usr");
    write(system_config(), "history=/shared/class.txt\n");
    EXPECT_EQ(resolve().history_file, "/shared/class.txt");
    EXPECT_EQ(resolve().history_source, HistorySource::system_config);
    EXPECT_EQ(resolve().config_file, system_config().string());

    write(user_config(), "history=/home/mine.txt\n");
    EXPECT_EQ(resolve().history_file, "/home/mine.txt");
    EXPECT_EQ(resolve().history_source, HistorySource::user_config);

    env_["GAVELMOOR_HISTORY"] = "env.txt";  // relative: from the current folder
    EXPECT_EQ(resolve().history_file, (root_ / "cwd/env.txt").string());
    EXPECT_EQ(resolve().history_source, HistorySource::environment);

    request_.history_option = "../option.txt";
    EXPECT_EQ(resolve().history_file, (root_ / "option.txt").string());
    EXPECT_EQ(resolve().history_source, HistorySource::command_line);
}

// The run folder's own history gives way to a configured one too: the administrator's
// choice holds however the program was started.
TEST_F(LaunchPathsTest, ConfiguredHistoryAlsoWinsOverTheRunFolder) {
    run_folder();
    write(system_config(), "history=/shared/class.txt\n");
    EXPECT_EQ(resolve().history_file, "/shared/class.txt");
}

TEST_F(LaunchPathsTest, ConfigDirsAreSearchedInOrderAndXdgConfigHomeIsHonoured) {
    install_at("usr");
    env_["XDG_CONFIG_DIRS"] =
        "relative/ignored:" + (root_ / "first").string() + ":" + (root_ / "second").string();
    write(root_ / "second/gavelmoor/gavelmoor.conf", "history=/second.txt\n");
    EXPECT_EQ(resolve().history_file, "/second.txt");
    write(root_ / "first/gavelmoor/gavelmoor.conf", "history=/first.txt\n");
    EXPECT_EQ(resolve().history_file, "/first.txt");

    env_["XDG_CONFIG_HOME"] = (root_ / "conf").string();
    write(user_config(), "history=/not/read.txt\n");  // ~/.config is not the user's folder now
    EXPECT_EQ(resolve().history_file, "/first.txt");
    write(root_ / "conf/gavelmoor/gavelmoor.conf", "history=/conf.txt\n");
    EXPECT_EQ(resolve().history_file, "/conf.txt");
}

TEST_F(LaunchPathsTest, RelativeConfiguredPathsAreTakenFromTheConfigFileOrHome) {
    install_at("usr");
    write(system_config(), "history=scores/class.txt\n");
    EXPECT_EQ(resolve().history_file, (root_ / "etc/xdg/gavelmoor/scores/class.txt").string());
    write(user_config(), "history=~/school/scores.txt\n");
    EXPECT_EQ(resolve().history_file, (root_ / "home/school/scores.txt").string());
}

// A configuration file with mistakes is read for what it has and never stops the game.
TEST_F(LaunchPathsTest, DamagedConfigFileIsReadForWhatItHas) {
    install_at("usr");
    write(user_config(),
          "# a comment\n"
          "; another\n"
          "[General]\n"
          "colour = blue\n"
          "just some words\n"
          "  history  =  /kept/here.txt  \r\n"
          "sound = loud\n"
          "splash = long\n"
          "\n");
    write(system_config(), "sound=off\nsplash=short\n");
    const LaunchPaths p = resolve();
    EXPECT_TRUE(p.error.empty());
    EXPECT_EQ(p.history_file, "/kept/here.txt");
    // The bad values give way to the system's.
    EXPECT_FALSE(p.sound_on);
    EXPECT_EQ(p.splash, SplashMode::brief);
    const std::string all = [&] {
        std::string text;
        for (const std::string& w : p.warnings) text += w + "\n";
        return text;
    }();
    // A line that is not key=value is passed over by the INI reader without a word.
    ASSERT_EQ(p.warnings.size(), 3u) << all;
    for (const char* why : {"unknown key \"colour\"", "sound= must be on or off, not \"loud\"",
                            "splash= must be full, short or off, not \"long\""})
        EXPECT_NE(all.find(why), std::string::npos) << why << "\n" << all;
    EXPECT_NE(p.warnings[0].find(user_config().string()), std::string::npos);
}

// Sound and splash: each from the first file that sets it, the user's before the system's;
// on and full when none does. A history named on the command line does not stop the files
// being read for them.
TEST_F(LaunchPathsTest, SoundAndSplashTakeTheUsersFileFirstThenTheSystems) {
    install_at("usr");
    const struct {
        const char* user;
        const char* system;
        bool sound_on;
        SplashMode splash;
    } cases[] = {
        {"", "", true, SplashMode::full},
        {"", "sound=off\nsplash=off\n", false, SplashMode::off},
        {"sound=on\n", "sound=off\nsplash=off\n", true, SplashMode::off},
        {"[General]\nsplash=full\nsound=OFF\n", "splash=short\n", false, SplashMode::full},
        {"sound=1\nsplash=\n", "", true, SplashMode::full},
        // A key of another section is not the game's.
        {"[Other]\nsound=off\n", "", true, SplashMode::full},
    };
    request_.history_option = "mine.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " | " + c.system);
        write(user_config(), c.user);
        write(system_config(), c.system);
        const LaunchPaths p = resolve();
        EXPECT_EQ(p.sound_on, c.sound_on);
        EXPECT_EQ(p.splash, c.splash);
        EXPECT_EQ(p.history_source, HistorySource::command_line);
        EXPECT_EQ(p.user_config_file, user_config().string());
    }
}

// Today's files read as they always did: a plain history= line with no section, blanks inside
// a path, "~/". Characters an INI file gives a meaning to are written as INI files write them.
TEST_F(LaunchPathsTest, HistoryPathsReadTheSameThroughTheIniReader) {
    install_at("usr");
    const struct {
        const char* line;
        std::string path;
    } cases[] = {
        {"history=/srv/class room/scores 2026.txt", "/srv/class room/scores 2026.txt"},
        {"history = /srv/x.txt ", "/srv/x.txt"},
        {"history=~/school/scores.txt", (root_ / "home/school/scores.txt").string()},
        {"history=/srv/#7/x.txt", "/srv/#7/x.txt"},
        {"history=\"/srv/a;b,c\\\\d.txt\"", "/srv/a;b,c\\d.txt"},
        // An unquoted comma is put back with the blank after it, and the player is told.
        {"history=/srv/Smith, John.txt", "/srv/Smith, John.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        write(user_config(), std::string(c.line) + "\n");
        const LaunchPaths p = resolve();
        EXPECT_EQ(p.history_file, c.path);
        EXPECT_EQ(p.warnings.empty(), std::string(c.line).find(", ") == std::string::npos);
    }
}

// The player's Sound choice is written to the user's file, made with its folder when missing,
// and every other setting there is kept.
TEST_F(LaunchPathsTest, TheSoundChoiceIsKeptInTheUsersFile) {
    install_at("usr");
    ASSERT_TRUE(remember_sound_choice(user_config().string(), false));
    EXPECT_FALSE(resolve().sound_on);
    write(user_config(), "history=/srv/class room/x.txt\nsplash=short\n");
    ASSERT_TRUE(remember_sound_choice(user_config().string(), false));
    LaunchPaths p = resolve();
    EXPECT_FALSE(p.sound_on);
    EXPECT_EQ(p.history_file, "/srv/class room/x.txt");
    EXPECT_EQ(p.splash, SplashMode::brief);
    ASSERT_TRUE(remember_sound_choice(user_config().string(), true));
    p = resolve();
    EXPECT_TRUE(p.sound_on);
    EXPECT_EQ(p.history_file, "/srv/class room/x.txt");
    EXPECT_TRUE(p.warnings.empty());
}

TEST_F(LaunchPathsTest, ConfigFileWithoutHistoryFallsThrough) {
    install_at("usr");
    write(user_config(), "volume=3\n");
    write(system_config(), "history=/shared.txt\n");
    EXPECT_EQ(resolve().history_file, "/shared.txt");
    // A binary file or a folder in the config's place is no configuration.
    fs::remove(system_config());
    fs::create_directories(system_config());
    write(user_config(), std::string("\0\x01\xff=\n", 5));
    EXPECT_EQ(resolve().history_source, HistorySource::user_data_folder);
}

TEST_F(LaunchPathsTest, UserDataFolderIsCreatedPrivateButAConfiguredFolderNever) {
    install_at("usr");
    LaunchPaths p = resolve();
    ASSERT_FALSE(fs::exists(root_ / "home/.local"));
    EXPECT_TRUE(prepare_history_folder(p));
    for (const char* made : {"home/.local", "home/.local/share", "home/.local/share/gavelmoor"}) {
        struct stat st {};
        ASSERT_EQ(::stat((root_ / made).c_str(), &st), 0) << made;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    EXPECT_TRUE(prepare_history_folder(p));  // already there

    request_.history_option = (root_ / "shared/drive/class.txt").string();
    p = resolve();
    EXPECT_TRUE(prepare_history_folder(p));
    EXPECT_FALSE(fs::exists(root_ / "shared"));
}

TEST_F(LaunchPathsTest, NoContentAnywhereLeavesTheProgramFolderForTheLoaderToName) {
    fs::create_directories(root_ / "empty/bin");
    request_.program_dir = (root_ / "empty/bin").string();
    const LaunchPaths p = resolve();
    EXPECT_TRUE(p.error.empty());
    EXPECT_EQ(p.data_dir, (root_ / "empty/bin").string());
}

TEST(LaunchProgramDir, IsTheFolderOfThisTestProgram) {
    const std::string dir = running_program_dir("ignored");
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::path(dir).is_absolute());
    // The name this program was started under (the area's test program), from its arguments.
    EXPECT_TRUE(fs::exists(fs::path(dir) / program_invocation_short_name));
}

}  // namespace
}  // namespace gm
