// Several copies of the game appending to one history at once, and copies that die or fail
// in the middle of an append: every record reported as saved is there, whole and once.
// Each copy is a forked process, as it would be on a real machine.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "players/history.h"
#include "temp_history.h"

namespace gm {
namespace {

using test::TempHistory;

// Runs `body` in a child process; its exit status is 0 when body returns true.
pid_t spawn(const std::function<bool()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body() ? 0 : 1);
    return pid;
}

int exit_status(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(fds), 0); }
    ~Pipe() {
        close_read();
        close_write();
    }
    void close_read() {
        if (fds[0] >= 0) ::close(fds[0]);
        fds[0] = -1;
    }
    void close_write() {
        if (fds[1] >= 0) ::close(fds[1]);
        fds[1] = -1;
    }
    void send(int value) const {
        if (::write(fds[1], &value, sizeof value) != sizeof value) ::_exit(3);
    }
    // Blocks for the next value; false at the end of the pipe.
    bool receive(int& value) const {
        ssize_t got;
        do {
            got = ::read(fds[0], &value, sizeof value);
        } while (got < 0 && errno == EINTR);
        return got == sizeof value;
    }
};

// The file split at its line ends: whole lines, and the cut piece after the last line end.
struct Lines {
    std::vector<std::string> whole;
    std::string cut;
};

Lines split_lines(const std::string& bytes) {
    Lines out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) break;
        out.whole.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    out.cut = bytes.substr(start);
    return out;
}

class HistoryFaultTest : public TempHistory {};

TEST_F(HistoryFaultTest, EightWritersAtOnceLeaveEveryLineWholeAndDistinct) {
    constexpr int kWriters = 8, kRecords = 500;
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(spawn([&, w] {
            test::FakeClock clock;
            for (int i = 0; i < kRecords; ++i)
                if (!append_history_record(path_, clock, "Writer " + std::to_string(w), 1, 0, i).ok)
                    return false;
            return true;
        }));
    }
    for (const pid_t pid : writers) EXPECT_EQ(exit_status(pid), 0);

    const Lines lines = split_lines(file_bytes());
    EXPECT_EQ(lines.cut, "");
    ASSERT_EQ(lines.whole.size(), static_cast<std::size_t>(kWriters * kRecords));
    std::set<std::pair<std::string, int>> distinct;
    for (const std::string& line : lines.whole) {
        const auto record = parse_history_line(line);
        ASSERT_TRUE(record.has_value()) << "damaged line: " << line;
        distinct.insert({record->name, record->score});
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kWriters * kRecords));
    EXPECT_EQ(records().size(), static_cast<std::size_t>(kWriters * kRecords));
}

TEST_F(HistoryFaultTest, AHolderKilledWithTheLockDoesNotStopTheNextAppend) {
    Pipe locked;
    const pid_t holder = spawn([&] {
        HistoryFileLayer layer;
        layer.on_locked = [&] {
            locked.send(1);
            while (true) ::pause();  // holds the lock until killed
        };
        test::FakeClock clock;
        return append_history_record(path_, clock, "Holder", 1, 0, 1, layer).ok;
    });
    locked.close_write();
    int value = 0;
    ASSERT_TRUE(locked.receive(value));

    // While the holder lives, an append gives up after its wait and says why.
    HistoryFileLayer impatient;
    impatient.lock_timeout = std::chrono::milliseconds(200);
    const HistoryResult refused =
        append_history_record(path_, clock_, "Waiter", 2, 0, 2, impatient);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("locked"), std::string::npos) << refused.error;
    EXPECT_NE(refused.error.find("gavelmoor.txt"), std::string::npos) << refused.error;

    ::kill(holder, SIGKILL);
    EXPECT_EQ(exit_status(holder), 128 + SIGKILL);
    HistoryFileLayer patient;
    patient.lock_timeout = std::chrono::milliseconds(5000);
    const HistoryResult saved = append_history_record(path_, clock_, "Waiter", 2, 0, 3, patient);
    EXPECT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(file_bytes(), "\"Waiter\",\"04-12-2000\",2,0,3\r\n");
}

TEST_F(HistoryFaultTest, AWriteFailingPartWayDoesNotCostAnotherWritersRecord) {
    write_file("\"A\",\"04-12-2000\",1,0,10\r\n");
    Pipe half_written;
    const pid_t failing = spawn([&] {
        int calls = 0;
        HistoryFileLayer layer;
        layer.write = [&](int fd, const void* data, std::size_t size) -> ssize_t {
            if (++calls == 1) {
                const ssize_t n = ::write(fd, data, size / 2);
                half_written.send(1);
                // The other writer starts and waits on the lock meanwhile.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                return n;
            }
            errno = ENOSPC;  // the disk fills in the middle of the line
            return -1;
        };
        test::FakeClock clock;
        // Success here would be the fault.
        return !append_history_record(path_, clock, "Failing", 5, 0, -177, layer).ok;
    });
    half_written.close_write();
    int value = 0;
    ASSERT_TRUE(half_written.receive(value));
    const pid_t other = spawn([&] {
        test::FakeClock clock;
        return append_history_record(path_, clock, "Other", 4, 1, 55).ok;
    });
    EXPECT_EQ(exit_status(failing), 0);
    EXPECT_EQ(exit_status(other), 0);
    EXPECT_EQ(file_bytes(),
              "\"A\",\"04-12-2000\",1,0,10\r\n"
              "\"Other\",\"04-12-2000\",4,1,55\r\n");
}

TEST_F(HistoryFaultTest, KilledAtRandomMomentsInAnAppendLoopLosesNoReportedRecord) {
    constexpr int kKills = 20;
    std::mt19937 random(20261213);
    std::set<int> reported;
    int in_flight_allowance = 0;
    for (int round = 0; round < kKills; ++round) {
        Pipe reports;
        const pid_t looper = spawn([&, round] {
            reports.close_read();
            test::FakeClock clock;
            for (int i = 0;; ++i) {
                const int id = round * 1000 + i % 1000;
                if (append_history_record(path_, clock, "Looper", 3, 2, id).ok) reports.send(id);
            }
            return true;
        });
        reports.close_write();
        int id = 0;
        ASSERT_TRUE(reports.receive(id));  // running
        reported.insert(id);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(looper, SIGKILL);
        EXPECT_EQ(exit_status(looper), 128 + SIGKILL);
        while (reports.receive(id)) reported.insert(id);
        ++in_flight_allowance;  // one record may be saved but not yet reported
    }

    const std::vector<int> saved = scores_at(path_, "Looper", 3, 2);
    const std::set<int> saved_set(saved.begin(), saved.end());
    EXPECT_EQ(saved_set.size(), saved.size()) << "a record was written twice";
    for (const int id : reported) EXPECT_TRUE(saved_set.count(id)) << "lost record " << id;
    EXPECT_LE(saved_set.size(), reported.size() + in_flight_allowance);

    // Whole lines are records; the only piece without its line end is the last.
    const Lines lines = split_lines(file_bytes());
    int damaged = 0;
    for (const std::string& line : lines.whole)
        if (!parse_history_line(line)) ++damaged;
    EXPECT_LE(damaged, kKills);  // a kill can only cut the line being written
    EXPECT_LE(lines.cut.size(), kHistoryMaxLineBytes);

    ASSERT_TRUE(append_history_record(path_, clock_, "After", 1, 0, 1).ok);
    EXPECT_EQ(scores_at(path_, "After", 1, 0), std::vector<int>{1});
    EXPECT_EQ(split_lines(file_bytes()).cut, "");
}

}  // namespace
}  // namespace gm
