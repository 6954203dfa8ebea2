#pragma once
// The program's command line, read once the application object has taken out Qt's own
// options (-style, -platform...):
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

// True when the arguments ask for something that opens no window (help, version, the scripted
// game), looked for before the application object exists: the program then needs no window
// system, and Qt's own options among the arguments must not make it ask for one. The value
// of --history or --data is never taken for such a request.
bool asks_for_no_window(const QStringList& arguments);

// The arguments for an application object that must not need a window system: Qt's
// -platform option (with one dash or two) and its value are left out, so that the
// offscreen platform the program asks for is the one used.
QStringList without_platform_option(const QStringList& arguments);

// Prints the message of a help, version or bad-usage result and gives the exit status.
int finish_command_line(const CommandLine& line);

}  // namespace gm
