#pragma once
// The program's command line, read before any window opens:
//   --help, --version, --history FILE, --data DIR.
// A bad option ends the program with one line on stderr and exit status 2.

#include <QStringList>
#include <string>

namespace gm {

inline constexpr int kExitBadCommandLine = 2;

struct CommandLine {
    enum class Action { run, show_help, show_version, bad_usage };
    Action action = Action::run;
    std::string data_dir;      // --data
    std::string history_file;  // --history
    // A short game played without windows through the normal start-up and recording path,
    // for the package check; not listed by --help.
    bool scripted_game = false;
    // Ends the program as soon as its first window is painted, printing that moment on the
    // system's monotonic clock in nanoseconds, for measuring the start; not listed by --help.
    bool exit_at_first_paint = false;
    // What to print for help, version or bad usage: the help text, the version line, or the
    // one-line error.
    std::string message;
};

// `arguments` as the program received them, the program's name first.
CommandLine parse_command_line(const QStringList& arguments);

// Prints the message of a help, version or bad-usage result and gives the exit status.
int finish_command_line(const CommandLine& line);

}  // namespace gm
