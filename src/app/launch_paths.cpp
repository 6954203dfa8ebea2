#include "app/launch_paths.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <filesystem>

#include "core/history_path.h"

namespace gm {

namespace fs = std::filesystem;

namespace {

constexpr const char* kContentFile = "presidents_numb.txt";

bool holds_content(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_regular_file(dir / kContentFile, ec);
}

// `p` made absolute against `base` and tidied ("a/../b" becomes "b").
fs::path absolute_from(const fs::path& p, const fs::path& base) {
    return (p.is_absolute() ? p : base / p).lexically_normal();
}

// The XDG rules ignore a base folder given as a relative path.
fs::path xdg_base(const EnvLookup& env, const char* variable, const fs::path& fallback) {
    const std::string value = env(variable);
    if (!value.empty() && fs::path(value).is_absolute()) return value;
    return fallback;
}

std::vector<fs::path> xdg_config_dirs(const EnvLookup& env) {
    std::vector<fs::path> dirs;
    std::string list = env("XDG_CONFIG_DIRS");
    if (list.empty()) list = "/etc/xdg";
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        const fs::path dir = list.substr(start, colon - start);
        if (dir.is_absolute()) dirs.push_back(dir);
        start = colon + 1;
    }
    return dirs;
}

// A `history=` value from a configuration file: "~/" is the home folder; a relative path is
// taken from the configuration file's own folder, so that a file copied to every machine of
// a classroom means the same thing wherever the program was started from.
fs::path config_history_path(const std::string& value, const fs::path& config_file,
                             const fs::path& home) {
    if (value == "~") return home;
    if (value.rfind("~/", 0) == 0) return (home / value.substr(2)).lexically_normal();
    return absolute_from(value, config_file.parent_path());
}

void find_data_dir(const LaunchRequest& r, LaunchPaths& out, bool& runs_from_own_folder) {
    const fs::path cwd = r.current_dir;
    runs_from_own_folder = false;
    if (!r.data_option.empty()) {
        const fs::path dir = absolute_from(r.data_option, cwd);
        std::error_code ec;
        if (!fs::is_directory(dir, ec))
            out.error = "gavelmoor: the content folder " + dir.string() + " does not exist";
        out.data_dir = dir.string();
        return;
    }
    const fs::path program = fs::path(r.program_dir).lexically_normal();
    if (holds_content(program)) {
        out.data_dir = program.string();
        runs_from_own_folder = true;
        return;
    }
    if (!program.empty()) {
        const fs::path shared = (program / ".." / "share" / kAppFolderName).lexically_normal();
        if (holds_content(shared)) {
            out.data_dir = shared.string();
            return;
        }
    }
    if (holds_content(r.built_in_data_dir)) {
        out.data_dir = fs::path(r.built_in_data_dir).lexically_normal().string();
        return;
    }
    if (holds_content(cwd)) {
        out.data_dir = cwd.lexically_normal().string();
        runs_from_own_folder = true;
        return;
    }
    // Nothing found: the content loader names this folder in its message.
    out.data_dir = program.empty() ? cwd.string() : program.string();
}

}  // namespace

LaunchPaths resolve_launch_paths(const LaunchRequest& r, const EnvLookup& env,
                                 const ConfigReader& read_config) {
    LaunchPaths out;
    bool own_folder = false;
    find_data_dir(r, out, own_folder);
    if (!out.error.empty()) return out;

    const fs::path cwd = r.current_dir;
    const fs::path home = r.home.empty() ? cwd : fs::path(r.home);

    // Every configuration file is read, the user's first: each setting is taken from the first
    // file that sets it.
    std::vector<fs::path> configs;
    configs.push_back(xdg_base(env, "XDG_CONFIG_HOME", home / ".config") / kAppFolderName /
                      kConfigFileName);
    for (const fs::path& dir : xdg_config_dirs(env))
        configs.push_back(dir / kAppFolderName / kConfigFileName);
    out.user_config_file = configs.front().string();
    std::optional<bool> sound;
    std::optional<SplashMode> splash;
    std::string history_value;
    std::size_t history_from = 0;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const ConfigValues values = read_config(configs[i].string());
        for (const std::string& why : values.ignored)
            out.warnings.push_back("gavelmoor: " + configs[i].string() + ", " + why + " (ignored)");
        if (!sound) sound = values.sound;
        if (!splash) splash = values.splash;
        if (history_value.empty() && !values.history.empty()) {
            history_value = values.history;
            history_from = i;
        }
    }
    out.sound_on = sound.value_or(true);
    out.splash = splash.value_or(SplashMode::full);

    if (!r.history_option.empty()) {
        out.history_file = absolute_from(r.history_option, cwd).string();
        out.history_source = HistorySource::command_line;
        return out;
    }
    if (const std::string from_env = env(kHistoryVariable); !from_env.empty()) {
        out.history_file = absolute_from(from_env, cwd).string();
        out.history_source = HistorySource::environment;
        return out;
    }
    if (!history_value.empty()) {
        const fs::path& config = configs[history_from];
        out.history_file = config_history_path(history_value, config, home).string();
        out.history_source =
            history_from == 0 ? HistorySource::user_config : HistorySource::system_config;
        out.config_file = config.string();
        return out;
    }

    if (own_folder) {
        out.history_file = (fs::path(out.data_dir) / kHistoryFileName).string();
        out.history_source = HistorySource::beside_content;
        return out;
    }
    const fs::path data_home = xdg_base(env, "XDG_DATA_HOME", home / ".local" / "share");
    out.history_file = (data_home / kAppFolderName / kHistoryFileName).lexically_normal().string();
    out.history_source = HistorySource::user_data_folder;
    return out;
}

bool prepare_history_folder(const LaunchPaths& paths) {
    if (paths.history_source != HistorySource::user_data_folder) return true;
    const fs::path folder = fs::path(paths.history_file).parent_path();
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    // Made one level at a time with mode 0700, from the first missing level down.
    std::vector<fs::path> missing;
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return false;
    return fs::is_directory(folder, ec);
}

std::string running_program_dir(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) return self.parent_path().string();
    if (!argv0) return {};
    const fs::path given = argv0;
    if (!given.has_parent_path()) return {};
    return fs::absolute(given, ec).parent_path().lexically_normal().string();
}

}  // namespace gm
