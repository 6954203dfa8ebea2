#include "app/desktop_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/command_line.h"
#include "app/config_file.h"
#include "app/scripted_game.h"
#include "players/history.h"

#ifndef GAVELMOOR_INSTALL_DATA_DIR
#define GAVELMOOR_INSTALL_DATA_DIR ""
#endif

namespace gm {

namespace {

std::string environment_value(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    return v ? v : "";
}

LaunchRequest request_for(const CommandLine& line, const char* argv0) {
    LaunchRequest request;
    request.data_option = line.data_dir;
    request.history_option = line.history_file;
    request.program_dir = running_program_dir(argv0);
    std::error_code ec;
    request.current_dir = std::filesystem::current_path(ec).string();
    request.home = environment_value("HOME");
    request.built_in_data_dir = GAVELMOOR_INSTALL_DATA_DIR;
    return request;
}

// Tells the history where its path came from: the game creates only a history of its own
// choosing without asking.
void note_history_origin(const LaunchPaths& paths) {
    switch (paths.history_source) {
        case HistorySource::command_line:
            set_history_origin(paths.history_file, HistoryOrigin::configured, "--history");
            break;
        case HistorySource::environment:
            set_history_origin(paths.history_file, HistoryOrigin::configured, kHistoryVariable);
            break;
        case HistorySource::user_config:
            set_history_origin(paths.history_file, HistoryOrigin::configured, paths.config_file);
            break;
        case HistorySource::system_config:
            set_history_origin(paths.history_file, HistoryOrigin::shared, paths.config_file);
            break;
        case HistorySource::beside_content:
        case HistorySource::user_data_folder:
            break;
    }
}

}  // namespace

DesktopStart prepare_desktop_start(const QStringList& arguments, const char* argv0) {
    DesktopStart start;
    const CommandLine line = parse_command_line(arguments);
    if (line.action != CommandLine::Action::run) {
        start.exit_status = finish_command_line(line);
        return start;
    }
    start.paths =
        resolve_launch_paths(request_for(line, argv0), environment_value, read_config_file);
    if (!start.paths.error.empty()) {
        std::fprintf(stderr, "%s\n", start.paths.error.c_str());
        start.exit_status = kExitBadCommandLine;
        return start;
    }
    for (const std::string& warning : start.paths.warnings)
        std::fprintf(stderr, "%s\n", warning.c_str());
    note_history_origin(start.paths);
    prepare_history_folder(start.paths);
    if (line.scripted_game) {
        start.exit_status = play_scripted_game(start.paths.data_dir, start.paths.history_file);
        return start;
    }
    start.open_windows = true;
    start.exit_at_first_paint = line.exit_at_first_paint;
    return start;
}

void apply_desktop_identity() {
    QCoreApplication::setApplicationVersion(GAVELMOOR_VERSION);
    QGuiApplication::setDesktopFileName("gavelmoor");
}

void apply_window_icon(const std::string& data_dir) {
    // In the run folder the icons lie in icons/, in an installed tree in share/icons, next
    // to share/gavelmoor.
    QIcon files;
    const QDir dir(QString::fromStdString(data_dir));
    for (const int size : {16, 22, 32, 48, 64, 128, 256}) {
        const QString name = QString("hicolor/%1x%1/apps/gavelmoor.png").arg(size);
        for (const QString& candidate :
             {dir.filePath("icons/" + name), dir.filePath("../icons/" + name)}) {
            if (QFileInfo::exists(candidate)) {
                files.addFile(candidate, QSize(size, size));
                break;
            }
        }
    }
    QGuiApplication::setWindowIcon(QIcon::fromTheme("gavelmoor", files));
}

}  // namespace gm
