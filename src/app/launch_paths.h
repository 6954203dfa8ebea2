#pragma once
// Where the game reads its content from and where it keeps the score history, decided once
// before any window opens. Plain C++: the environment, home folder and program folder come
// in as values, so that every rule can be tried without touching the real machine.
//
// Content: a folder named with --data, else the program's own folder when it holds the
// content file (a build run folder or an unpacked copy), else <prefix>/share/gavelmoor next
// to the program's bin folder (an installed program), else the folder the build was
// configured to install to, else the current folder.
//
// Score history, first match wins: --history FILE; GAVELMOOR_HISTORY; `history=` in the
// user's configuration file ($XDG_CONFIG_HOME/gavelmoor/gavelmoor.conf); `history=` in a
// system configuration file ($XDG_CONFIG_DIRS, by default /etc/xdg); gavelmoor.txt beside
// the content when the game runs from its own folder; otherwise the user's data folder,
// $XDG_DATA_HOME/gavelmoor/gavelmoor.txt (~/.local/share/gavelmoor by default), because an
// installed program's folder is not the user's to write.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/splash_mode.h"

namespace gm {

inline constexpr const char* kConfigFileName = "gavelmoor.conf";
inline constexpr const char* kHistoryVariable = "GAVELMOOR_HISTORY";
inline constexpr const char* kAppFolderName = "gavelmoor";

// What a configuration file holds (`history=`, `sound=on|off`, `splash=full|short|off`);
// keys not set are empty. A value the game does not know, an unknown key or a line that is
// not `key=value` is never an error: it is listed in `ignored` (one line each) and the key
// is taken from the next file, or has its default.
struct ConfigValues {
    std::string history;  // empty when the file names none
    std::optional<bool> sound;
    std::optional<SplashMode> splash;
    std::vector<std::string> ignored;
};

// Reads one configuration file; a missing or unreadable file gives no values. The program's
// reader is read_config_file (config_file.h).
using ConfigReader = std::function<ConfigValues(const std::string& path)>;

// Looks up an environment variable; an empty string when it is not set.
using EnvLookup = std::function<std::string(const std::string& name)>;

struct LaunchRequest {
    std::string data_option;        // --data DIR; empty when not given
    std::string history_option;     // --history FILE; empty when not given
    std::string program_dir;        // folder of the running program
    std::string current_dir;        // relative paths on the command line are taken from here
    std::string home;               // the user's home folder
    std::string built_in_data_dir;  // where the build installs the content; may be empty
};

enum class HistorySource {
    command_line,
    environment,
    user_config,
    system_config,
    beside_content,
    user_data_folder,
};

struct LaunchPaths {
    std::string data_dir;
    std::string history_file;  // always absolute
    HistorySource history_source = HistorySource::user_data_folder;
    std::string config_file;            // the file that named the history, if one did
    std::vector<std::string> warnings;  // one line each, for the terminal; never fatal
    // The user's configuration file (it need not exist): where the game keeps the player's
    // own choices, such as Settings > Sound.
    std::string user_config_file;
    // From the configuration files, the user's before the system's; on and full by default.
    bool sound_on = true;
    SplashMode splash = SplashMode::full;
    std::string error;  // set: the program stops with status 2 and this line
};

LaunchPaths resolve_launch_paths(const LaunchRequest& request, const EnvLookup& env,
                                 const ConfigReader& read_config);

// Creates the folder of the history file when it is the user's data folder (created on first
// use, private to the user as the XDG rules ask). A configured file's folder is never created:
// a mistyped shared folder must show up as an error, not as a new empty history. Returns
// false when the folder could not be made; the history's own checks then tell the player.
bool prepare_history_folder(const LaunchPaths& paths);

// The folder of the running program, from the kernel's link to it; falls back to the folder
// part of argv[0].
std::string running_program_dir(const char* argv0);

}  // namespace gm
