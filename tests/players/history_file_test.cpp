// The history file layer: what one writer writes, every reader reads back the same; what
// a reader cannot use (cut lines, other encodings, things that are not files) is never
// mistaken for records and never hangs the game.

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "players/history.h"
#include "players/name_rules.h"
#include "temp_history.h"

namespace gm {
namespace {

namespace fs = std::filesystem;
using test::TempHistory;

class HistoryFileTest : public TempHistory {};

std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(HistoryFileTest, WhatTheWriterStoresEveryReaderReadsBack) {
    const std::string cjk40 = [] {
        std::string s;
        for (int i = 0; i < 40; ++i) s += "\xE6\x9D\x8E";  // 李, three bytes each
        return s;
    }();
    // The longest name whose line still fits the shared limit (it is the 13th case below,
    // with score 13).
    const std::string at_limit(
        kHistoryMaxLineBytes - format_history_line({"", "04-12-2000", 2, 1, 13}).size(), 'n');
    struct Case {
        std::string name;    // handed to the writer
        std::string stored;  // what every reader gives back
    };
    const Case cases[] = {
        {"Zoë Ünal", "Zoë Ünal"},
        {"Ольга Петрова", "Ольга Петрова"},
        {"李小龍", "李小龍"},
        {"Ελένη", "Ελένη"},
        {"مریم", "مریم"},
        {"Ana 🙂", "Ana 🙂"},
        {cjk40, cjk40},
        {"Lee, Ann", "Lee, Ann"},
        {"  spaced  ", "  spaced  "},
        {"Al \"Big\" Jo", "Al 'Big' Jo"},
        {"Ann\r\nLee", "Ann  Lee"},
        {"Ann\tLee\x7F", "Ann Lee "},
        {at_limit, at_limit},
    };
    int score = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.substr(0, 40));
        EXPECT_EQ(storable_history_text(c.name), c.stored);
        ++score;
        const HistoryResult r = append_history_record(path_, clock_, c.name, 2, 1, score);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(scores_at(path_, c.stored, 2, 1), std::vector<int>{score});
        EXPECT_EQ(find_last_level_and_subject(path_, c.stored), std::make_pair(2, 1));
        EXPECT_EQ(collect_known_players(path_).back(), c.stored);
    }
    EXPECT_EQ(records().size(), std::size(cases));
}

TEST_F(HistoryFileTest, ALineTheReadersWouldSkipIsNeverWritten) {
    append_history_record(path_, clock_, "Ann", 1, 0, 1);
    const std::string before = file_bytes();
    const std::string too_long(kHistoryMaxLineBytes, 'x');
    const HistoryResult r = append_history_record(path_, clock_, too_long, 1, 0, 2);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("too long"), std::string::npos) << r.error;
    EXPECT_EQ(file_bytes(), before);
    // The sign-in's cap leaves room to spare: forty four-byte characters.
    std::string widest;
    for (std::size_t i = 0; i < kMaxNameLength; ++i) widest += "\xF0\x9F\x99\x82";
    EXPECT_EQ(check_new_name(widest), NameProblem::none);
    EXPECT_TRUE(append_history_record(path_, clock_, widest, 1, 0, 3).ok);
    EXPECT_EQ(scores_at(path_, widest, 1, 0), std::vector<int>{3});
}

TEST_F(HistoryFileTest, LineEndsByteOrderMarkAndOtherEncodings) {
    const std::string a = "\"A\",\"04-12-2000\",1,0,10";
    const std::string b = "\"B\",\"04-12-2000\",2,1,-5";
    struct Case {
        const char* what;
        std::string bytes;
        bool readable;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"CR LF", a + "\r\n" + b + "\r\n", true, {"A", "B"}},
        {"LF", a + "\n" + b + "\n", true, {"A", "B"}},
        {"CR alone", a + "\r" + b + "\r", true, {"A", "B"}},
        {"mixed", a + "\r" + b + "\n" + a + "\r\n", true, {"A", "B", "A"}},
        {"UTF-8 mark", "\xEF\xBB\xBF" + a + "\r\n" + b + "\r\n", true, {"A", "B"}},
        {"only a mark", "\xEF\xBB\xBF", true, {}},
        {"no line end on the last", a + "\r\n" + b, true, {"A"}},
        {"UTF-16 LE with mark", std::string("\xFF\xFE\"\0A\0\"\0", 8), false, {}},
        {"UTF-16 BE with mark", std::string("\xFE\xFF\0\"\0A\0\"", 8), false, {}},
        {"UTF-16 LE without", std::string("\"\0A\0\"\0,\0", 8), false, {}},
        {"UTF-16 BE without", std::string("\0\"\0A\0\"\0,", 8), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(c.bytes);
        std::vector<std::string> seen;
        const bool ok =
            read_history_records(path_, [&](const HistoryRecord& r) { seen.push_back(r.name); });
        EXPECT_EQ(ok, c.readable);
        EXPECT_EQ(seen, c.names);
        EXPECT_EQ(prepare_history_file(path_).health,
                  c.readable ? HistoryHealth::usable : HistoryHealth::utf16);
        // A UTF-8 line added to UTF-16 text could never be read back: refused, and said so.
        const HistoryResult appended = append_history_record(path_, clock_, "C", 1, 0, 1);
        EXPECT_EQ(appended.ok, c.readable);
        if (!c.readable) {
            EXPECT_NE(appended.error.find("UTF-16"), std::string::npos) << appended.error;
            EXPECT_EQ(file_bytes(), c.bytes);
        }
    }
}

// Names that could pass for others in a list: marks that turn the text's direction and
// characters of no width are refused as line breaks are; other letters of any script pass.
TEST(NameRules, HiddenCharactersAreRefused) {
    const struct {
        const char* name;
        NameProblem problem;
    } cases[] = {
        {"Amy\u202ELee", NameProblem::hidden_character},  // right-to-left override
        {"Amy\u2066Lee\u2069", NameProblem::hidden_character},
        {"Amy\u200FLee", NameProblem::hidden_character},  // right-to-left mark
        {"Amy\u061CLee", NameProblem::hidden_character},  // Arabic letter mark
        {"Amy\u200BLee", NameProblem::hidden_character},  // zero-width space
        {"Amy\u200DLee", NameProblem::hidden_character},  // zero-width joiner
        {"Amy\u2060Lee", NameProblem::hidden_character},  // word joiner
        {"Amy\uFEFFLee", NameProblem::hidden_character},
        {"Amy\u2028Lee", NameProblem::control_character},
        {"Zo\u00EB \u05E9\u05E8\u05D4", NameProblem::none},  // Hebrew letters
        {"\u0645\u0631\u064A\u0645", NameProblem::none},     // Arabic letters
        {"Amy\u2013Lee", NameProblem::none},                 // an en dash, E2 80 93
        {"Amy\u2070", NameProblem::none},                    // superscript zero, E2 81 B0
    };
    for (const auto& c : cases) EXPECT_EQ(check_new_name(c.name), c.problem) << c.name;
}

TEST_F(HistoryFileTest, LineEndsSplitAcrossReadChunksEndOneLine) {
    // Lines of 64 bytes, shifted by one, put a CR as the last byte of the reader's first
    // chunk (256 KiB) and its LF first in the next; then a record split across the chunks.
    std::string line = "\"P\",\"04-12-2000\",1,0,1";
    line += std::string(62 - line.size(), ' ');  // blanks after a number are allowed
    std::string bytes = "\n";
    for (int i = 0; i < 4096; ++i) bytes += line + "\r\n";
    ASSERT_EQ(bytes[256 * 1024 - 1], '\r');
    ASSERT_EQ(bytes[256 * 1024], '\n');
    bytes += std::string(2 * 256 * 1024 - 10 - bytes.size(), '\n');
    bytes += "\"Q\",\"04-12-2000\",1,0,2\r\n";
    bytes += "\"R\",\"04-12-2000\",1,0,3\r";
    write_file(bytes);
    const std::vector<std::string> seen = names();
    ASSERT_EQ(seen.size(), 4096u + 2);
    EXPECT_EQ(seen[4096], "Q");
    EXPECT_EQ(seen[4097], "R");
}

TEST_F(HistoryFileTest, ACutLastLineIsNeverARecordBeforeOrAfterTheNextAppend) {
    const std::string a = "\"A\",\"04-12-2000\",1,0,10\r\n";
    const std::string b = "\"B\",\"04-12-2000\",1,0,-177\r\n";
    // Every place a crash could cut B's write; a cut after its CR leaves the record whole.
    for (std::size_t cut = 1; cut < b.size() - 1; ++cut) {
        SCOPED_TRACE(b.substr(0, cut));
        write_file(a + b.substr(0, cut));
        EXPECT_EQ(names(), std::vector<std::string>{"A"});
        ASSERT_TRUE(append_history_record(path_, clock_, "C", 2, 0, 5).ok);
        EXPECT_EQ(names(), (std::vector<std::string>{"A", "C"}));
        ASSERT_TRUE(append_history_record(path_, clock_, "D", 2, 0, 6).ok);
        EXPECT_EQ(names(), (std::vector<std::string>{"A", "C", "D"}));
        EXPECT_TRUE(scores_at(path_, "B", 1, 0).empty());
    }
    write_file(a + b.substr(0, b.size() - 1));
    ASSERT_TRUE(append_history_record(path_, clock_, "C", 2, 0, 5).ok);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(HistoryFileTest, AppendsAddNoEmptyLines) {
    // Whole files of every line-end kind get no extra line end; a file with only a mark
    // gets none either.
    const std::string starts[] = {"", "\xEF\xBB\xBF", "\"A\",\"04-12-2000\",1,0,1\r\n",
                                  "\"A\",\"04-12-2000\",1,0,1\n", "\"A\",\"04-12-2000\",1,0,1\r"};
    for (const std::string& start : starts) {
        SCOPED_TRACE(start);
        write_file(start);
        ASSERT_TRUE(append_history_record(path_, clock_, "C", 2, 0, 5).ok);
        EXPECT_EQ(file_bytes(), start + "\"C\",\"04-12-2000\",2,0,5\r\n");
    }
}

TEST_F(HistoryFileTest, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
    const std::string pipe_path = (dir_ / "pipe" / kHistoryFileName).string();
    fs::create_directories(dir_ / "pipe");
    ASSERT_EQ(::mkfifo(pipe_path.c_str(), 0644), 0) << std::strerror(errno);
    fs::create_directories(dir_ / "folder" / kHistoryFileName);
    struct Case {
        std::string path;
        const char* kind;
    };
    std::vector<Case> cases = {{pipe_path, "named pipe"},
                               {(dir_ / "folder" / kHistoryFileName).string(), "folder"}};
    if (fs::exists("/dev/full")) cases.push_back({"/dev/full", "device"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each of these would block on a pipe that no one writes to if it waited.
        EXPECT_FALSE(read_history_records(c.path, [](const HistoryRecord&) { FAIL(); }));
        EXPECT_TRUE(collect_known_players(c.path).empty());
        const HistoryResult made = ensure_history_file(c.path);
        EXPECT_FALSE(made.ok);
        EXPECT_NE(made.error.find(c.kind), std::string::npos) << made.error;
        const HistoryResult appended = append_history_record(c.path, clock_, "Ann", 1, 0, 5);
        EXPECT_FALSE(appended.ok);
        EXPECT_NE(appended.error.find(c.kind), std::string::npos) << appended.error;
        const HistoryCheck check = prepare_history_file(c.path);
        EXPECT_EQ(check.health, HistoryHealth::not_a_file);
        EXPECT_NE(check.message.find(c.kind), std::string::npos) << check.message;
        EXPECT_NE(check.message.find("start the game again"), std::string::npos);
    }
}

// A link at the history's path. In a shared folder without the sticky bit anyone may have put
// it there, pointing the game's appends at a file of his own: it is refused, and so is a link
// made by another user anywhere, and a link to nothing (the game would create its target).
// The user's own link to an existing file in a folder of his own is followed.
TEST_F(HistoryFileTest, LinksThatAnotherUserCouldHavePlantedAreNotFollowed) {
    const fs::path theirs = dir_ / "theirs.txt";
    const std::string line = "\"Ann\",\"04-12-2000\",1,0,5\r\n";
    struct Case {
        const char* what;
        fs::perms folder;
        bool dangling;
        bool other_owner;
        bool followed;
    };
    std::vector<Case> cases = {
        {"own link, own folder", fs::perms::owner_all, false, false, true},
        {"own link, shared sticky folder", fs::perms::all | fs::perms::sticky_bit, false, false,
         true},
        {"shared folder without the sticky bit", fs::perms::all, false, false, false},
        {"group-writable folder", fs::perms::owner_all | fs::perms::group_all, false, false, false},
        {"a link to nothing", fs::perms::owner_all, true, false, false},
    };
    if (::geteuid() == 0)
        cases.push_back({"another user's link", fs::perms::owner_all, false, true, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir_ / "shared";
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string path = history_path(folder.string());
        fs::remove(theirs);
        if (!c.dangling) std::ofstream(theirs, std::ios::binary) << line;
        fs::create_symlink(theirs, path);
        if (c.other_owner) {
            ASSERT_EQ(::lchown(path.c_str(), 65534, 65534), 0);
        }
        fs::permissions(folder, c.folder);

        const HistoryResult appended = append_history_record(path, clock_, "Bo", 1, 0, 7);
        EXPECT_EQ(appended.ok, c.followed) << appended.error;
        EXPECT_EQ(ensure_history_file(path).ok, c.followed);
        EXPECT_EQ(prepare_history_file(path).health == HistoryHealth::usable, c.followed);
        EXPECT_EQ(collect_known_players(path).size(), c.followed ? 2u : 0u);
        if (c.followed) continue;
        EXPECT_NE(appended.error.find("link"), std::string::npos) << appended.error;
        // Nothing was written through the link, nor made where it points.
        if (c.dangling) {
            EXPECT_FALSE(fs::exists(theirs));
        } else {
            EXPECT_EQ(bytes_of(theirs), line);
        }
        EXPECT_TRUE(fs::is_symlink(path));
    }
}

// A new history is asked for with mode 0666: the umask takes away what the user does not
// share, whether the start-up makes the file or the first append does.
TEST_F(HistoryFileTest, ANewHistorysModeIsTheUmasks) {
    const struct {
        mode_t umask;
        mode_t mode;
    } cases[] = {{002, 0664}, {022, 0644}, {077, 0600}};
    const mode_t saved = ::umask(022);
    int n = 0;
    for (const auto& c : cases) {
        for (const bool by_append : {false, true}) {
            SCOPED_TRACE(std::to_string(c.umask) + (by_append ? " append" : " start-up"));
            const fs::path folder = dir_ / ("mode" + std::to_string(n++));
            fs::create_directories(folder);
            const std::string path = history_path(folder.string());
            ::umask(c.umask);
            const bool made = by_append ? append_history_record(path, clock_, "Ann", 1, 0, 5).ok
                                        : ensure_history_file(path).ok;
            ::umask(022);
            ASSERT_TRUE(made);
            struct stat st {};
            ASSERT_EQ(::stat(path.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.mode);
        }
    }
    ::umask(saved);
}

// Where the kernel guards shared sticky folders (fs.protected_regular), opening another
// user's existing file with O_CREAT is refused although its mode allows writing. The game
// opens an existing history without O_CREAT, and creates a missing one exclusively.
TEST_F(HistoryFileTest, AnExistingHistoryIsOpenedWithoutAskingToCreateIt) {
    HistoryFileLayer guarded;
    std::vector<int> creating;
    guarded.open = [&creating](const char* path, int flags) {
        struct stat st {};
        if ((flags & O_CREAT) != 0) {
            creating.push_back(flags);
            if (::stat(path, &st) == 0) {
                errno = EACCES;
                return -1;
            }
        }
        return ::open(path, flags, 0666);
    };
    EXPECT_TRUE(ensure_history_file(path_, guarded).ok);
    ASSERT_EQ(creating.size(), 1u);
    EXPECT_NE(creating[0] & O_EXCL, 0);
    EXPECT_TRUE(ensure_history_file(path_, guarded).ok);
    const HistoryResult r = append_history_record(path_, clock_, "Ann", 1, 0, 5, guarded);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(creating.size(), 1u);
    EXPECT_EQ(names(), std::vector<std::string>{"Ann"});
}

// A classroom's folder: owned by the class's group, group-writable, with the set-group-ID bit
// (and, in the second case, the sticky bit). Two pupils of the group, each with the umask 002,
// both append to the history the first one made; a user outside the group cannot. Needs root
// to become those users.
TEST_F(HistoryFileTest, TwoPupilsOfOneGroupAppendToTheHistoryTheFirstMade) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play two pupils";
    constexpr gid_t kClass = 64100;
    constexpr uid_t kFirst = 64101, kSecond = 64102, kOutsider = 64103;
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const mode_t folder_mode : {02770, 03770}) {
        SCOPED_TRACE(folder_mode);
        const fs::path folder = dir_ / ("class" + std::to_string(folder_mode));
        fs::create_directories(folder);
        ASSERT_EQ(::chown(folder.c_str(), 0, kClass), 0);
        ASSERT_EQ(::chmod(folder.c_str(), folder_mode), 0);
        const std::string path = history_path(folder.string());
        // Plays one game as `uid` in a child process; its exit status is 0 when it was saved.
        auto play_as = [&](uid_t uid, gid_t gid, const char* name) {
            const pid_t child = ::fork();
            if (child == 0) {
                const gid_t groups[] = {gid};
                if (::setgroups(1, groups) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                    ::_exit(3);
                ::umask(002);
                test::FakeClock clock;
                ::_exit(append_history_record(path, clock, name, 1, 0, 5).ok ? 0 : 1);
            }
            int status = -1;
            ::waitpid(child, &status, 0);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        };
        EXPECT_EQ(play_as(kFirst, kClass, "Ann"), 0);
        EXPECT_EQ(play_as(kSecond, kClass, "Bo"), 0);
        EXPECT_EQ(play_as(kOutsider, kOutsider, "Cy"), 1);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kFirst);
        EXPECT_EQ(st.st_gid, kClass);  // from the folder, not from the first pupil
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        EXPECT_EQ(collect_known_players(path), (std::vector<std::string>{"Ann", "Bo"}));
    }
}

// Only the game's own history is made without asking. A configured one that is missing is
// made only when the player says yes; a shared one set up for a class is never made by a
// pupil's game, which says to ask the teacher and goes on without saving. Once the game has
// started, no append makes a configured or shared history that has gone.
TEST_F(HistoryFileTest, AMissingConfiguredHistoryIsCreatedOnlyWhenThePlayerSaysSo) {
    const struct {
        const char* what;
        HistoryOrigin origin;
        std::optional<Answer> answer;  // the question's answer; nothing: no question
        bool created;
        const char* says;  // in the question or the start-up message
    } cases[] = {
        {"the game's own", HistoryOrigin::usual, std::nullopt, true, ""},
        {"configured, yes", HistoryOrigin::configured, Answer::yes, true, "--history"},
        {"configured, no", HistoryOrigin::configured, Answer::no, false, "--history"},
        {"shared", HistoryOrigin::shared, std::nullopt, false, "Ask your teacher"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir_ / ("case" + std::to_string(n++));
        fs::create_directories(folder);
        const std::string path = history_path(folder.string());
        set_history_origin(
            path, c.origin,
            c.origin == HistoryOrigin::shared ? "/etc/xdg/gavelmoor/gavelmoor.conf" : "--history");
        test::ScriptedDialogs dialogs;
        if (c.answer) dialogs.push(*c.answer);
        const HistoryCheck check = prepare_history_at_start(path, dialogs);
        EXPECT_EQ(fs::exists(path), c.created);
        EXPECT_EQ(dialogs.shown.size(), c.answer ? 1u : 0u);
        const std::string said = c.answer ? dialogs.shown.at(0).text : check.message;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(said.empty() || said.find(folder.string()) != std::string::npos, true) << said;
        if (c.origin == HistoryOrigin::shared) {
            EXPECT_NE(said.find("no score will be saved"), std::string::npos) << said;
            EXPECT_NE(said.find("/etc/xdg/gavelmoor/gavelmoor.conf"), std::string::npos) << said;
        }
        EXPECT_EQ(check.health == HistoryHealth::usable, c.created) << check.message;

        // A game finished now is saved only into a file that exists.
        EXPECT_EQ(append_history_record(path, clock_, "Ann", 1, 0, 5).ok, c.created);
        EXPECT_EQ(fs::exists(path), c.created);
        // The file goes (a network folder comes loose): only the game's own is made again.
        fs::remove(path);
        const HistoryResult later = append_history_record(path, clock_, "Ann", 1, 0, 6);
        EXPECT_EQ(later.ok, c.origin == HistoryOrigin::usual) << later.error;
        EXPECT_EQ(fs::exists(path), c.origin == HistoryOrigin::usual);
    }
}

TEST_F(HistoryFileTest, StartUpCheckNamesTheFileTheFaultAndWhatToDo) {
    // The open is the seam: root passes every permission check, and a read-only mount
    // cannot be made in a test.
    auto failing_open = [](int failing_access, int err) {
        HistoryFileLayer layer;
        layer.open = [=](const char* path, int flags) {
            if ((flags & O_ACCMODE) == failing_access) {
                errno = err;
                return -1;
            }
            return ::open(path, flags, 0644);
        };
        return layer;
    };
    struct Case {
        const char* what;
        HistoryFileLayer layer;
        HistoryHealth health;
        std::vector<const char*> says;
    };
    const Case cases[] = {
        {"usable", {}, HistoryHealth::usable, {}},
        {"unreadable",
         failing_open(O_RDONLY, EACCES),
         HistoryHealth::unreadable,
         {"cannot be read", "Permission denied", "No known players"}},
        {"read-only file",
         failing_open(O_WRONLY, EACCES),
         HistoryHealth::read_only,
         {"cannot be written", "Permission denied", "no score will be saved"}},
        {"read-only mount",
         failing_open(O_WRONLY, EROFS),
         HistoryHealth::read_only,
         {"cannot be written", "read-only", "disk you can write to"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file("\"Ann\",\"04-12-2000\",1,0,5\r\n");
        const HistoryCheck check = prepare_history_file(path_, c.layer);
        EXPECT_EQ(check.health, c.health);
        EXPECT_EQ(check.message.empty(), c.says.empty());
        for (const char* phrase : c.says) {
            EXPECT_NE(check.message.find(phrase), std::string::npos) << check.message;
            EXPECT_NE(check.message.find("gavelmoor.txt"), std::string::npos);
            EXPECT_NE(check.message.find(dir_.string()), std::string::npos);
        }
        EXPECT_EQ(check.message.find('\n'), std::string::npos);  // boxes break lines at CR
        EXPECT_EQ(file_bytes(), "\"Ann\",\"04-12-2000\",1,0,5\r\n");
    }
    // A missing file is created, and is then usable.
    fs::remove(path_);
    EXPECT_EQ(prepare_history_file(path_).health, HistoryHealth::usable);
    EXPECT_TRUE(fs::exists(path_));
    EXPECT_EQ(prepare_history_file(history_path((dir_ / "no" / "such").string())).health,
              HistoryHealth::cannot_create);
}

// A write that fails part way through (a full disk) leaves the file as it was; bytes that
// someone else wrote meanwhile (a copy of the game that takes no lock) are never cut.
TEST_F(HistoryFileTest, AFailedWriteCutsAwayOnlyItsOwnBytes) {
    write_file("\"A\",\"04-12-2000\",1,0,10\r\n");
    const std::string before = file_bytes();
    const std::string foreign = "\"F\",\"04-12-2000\",1,0,7\r\n";
    for (const bool other_writer : {false, true}) {
        SCOPED_TRACE(other_writer ? "another writer in between" : "alone");
        write_file(before);
        HistoryFileLayer layer;
        int calls = 0;
        layer.write = [&](int fd, const void* data, std::size_t size) -> ssize_t {
            if (++calls > 1) {
                errno = ENOSPC;
                return -1;
            }
            const ssize_t half = ::write(fd, data, size / 2);
            if (other_writer) {
                const int other = ::open(path_.c_str(), O_WRONLY | O_APPEND);
                EXPECT_EQ(::write(other, foreign.data(), foreign.size()),
                          static_cast<ssize_t>(foreign.size()));
                ::close(other);
            }
            return half;
        };
        const HistoryResult r = append_history_record(path_, clock_, "Bo", 2, 0, 9, layer);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(std::strerror(ENOSPC)), std::string::npos) << r.error;
        if (!other_writer) {
            EXPECT_EQ(file_bytes(), before);
        } else {
            // The half line stays, the other writer's bytes behind it; the next append
            // closes whatever is cut.
            EXPECT_NE(file_bytes().find(foreign), std::string::npos);
        }
        EXPECT_TRUE(append_history_record(path_, clock_, "Cy", 3, 0, 1).ok);
        EXPECT_TRUE(scores_at(path_, "Bo", 2, 0).empty());
        EXPECT_EQ(scores_at(path_, "Cy", 3, 0), std::vector<int>{1});
        EXPECT_EQ(scores_at(path_, "A", 1, 0), std::vector<int>{10});
    }
}

}  // namespace
}  // namespace gm
