#pragma once
// "My Progress" through its chart module. Qt Charts and the OpenGL libraries it pulls in would
// roughly double what the dynamic loader does before the first window, for a window most runs
// never open; so the window lives in a module of its own, loaded the first time it is asked
// for. The program keeps the plain model: it reads the history and hands the module the
// finished ProgressModel. Without the module (or with one that does not load, say because
// Qt Charts is not installed) a message box says what is missing and the game goes on.

#include <QStringList>
#include <string>

class QWidget;

namespace gm {

struct Context;
struct ProgressModel;

// The module's file (lib<name>.so) and the one function it exports:
//   extern "C" QWidget* gavelmoor_show_progress(const gm::ProgressModel* model, QWidget* owner)
// which shows the window for `model` over `owner` (replacing one already open) and returns it,
// or null if it could not be made. The window belongs to Qt (deleted when closed).
inline constexpr const char* kProgressModuleName = "gavelmoor-progress";
inline constexpr const char* kProgressModuleEntry = "gavelmoor_show_progress";
using ShowProgressFn = QWidget* (*)(const ProgressModel* model, QWidget* owner);

// Loads the module from the first of `folders` that holds it and returns its entry; null with
// `why` set to a sentence on what is missing or what failed to load.
ShowProgressFn load_progress_module(const QStringList& folders, std::string& why);

// Reads the session player's games and shows them through the module found in `folders`;
// without it, tells the player in a message box. Returns the window, or null.
QWidget* open_progress_through_module(Context& ctx, QWidget* owner, const QStringList& folders);

// The program's opener for My Progress: the module beside the program (a build's run folder),
// then in the installed module folder.
void open_progress_from_module(Context& ctx, QWidget* owner);

}  // namespace gm
