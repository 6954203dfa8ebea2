#pragma once
// What the program does before its first window: reads the command line (once the
// application object has taken out Qt's own options), decides where the content and the
// score history are, and prints help, version or the one-line error; gives the application
// the desktop's name and icon.

#include <QStringList>
#include <string>

#include "app/launch_paths.h"

namespace gm {

struct DesktopStart {
    bool open_windows = false;  // false: the program ends now with `exit_status`
    int exit_status = 0;
    bool exit_at_first_paint = false;
    LaunchPaths paths;
};

// Help, version, a bad option, a missing content folder and the scripted game all end here;
// only a normal start leaves open_windows set. Configuration warnings go to stderr.
// `arguments` are the application's (Qt's options taken out); `argv0` as the program got it.
DesktopStart prepare_desktop_start(const QStringList& arguments, const char* argv0);

// The version and the desktop file name (for the task bar's grouping and icon).
void apply_desktop_identity();

// The window icon: the gavel from the icon theme, else from the icon files next to the
// content. Qt decodes every size it is given at once (seven pictures up to 256 pixels), so
// the program gives it just after its first window is painted, not before.
void apply_window_icon(const std::string& data_dir);

}  // namespace gm
