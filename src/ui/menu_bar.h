#pragma once
// The menu bar of the play screens (Level, Subject, Settings > Sound, Help, Exit) and the
// welcome screen's short one (Help, Exit), with the handlers every screen shares.
//
// Every menu and entry carries its design name as objectName, control arrays with the
// index as a suffix ("level_menu_4", "subject_menu_0", "sound_menu_1"), so that tests
// and scripted players can find an entry and trigger it.

#include <functional>

#include "core/menu_kind.h"
#include "core/services.h"

class QMenuBar;
class QWidget;

namespace gm {

class ScreenWindow;
struct Context;

// Builds the menu bar of a screen on `screen` (ScreenWindow::install_menu_bar), sets the
// check marks from the session, and handles every entry as the menus do. `clear_counters`
// clears the screen's own counters (game total, round score, question counter...) for the
// Level and Subject choices; it may be empty.
//
// A Level or Subject choice closes `screen` (reloading) and opens the screen for the level;
// the caller must not touch the screen after triggering one.
QMenuBar* attach_game_menu_bar(ScreenWindow& screen, MenuBarKind kind,
                               std::function<void()> clear_counters);

// What Help > My Progress opens; the program sets it once (the progress window lives
// above this layer). Until then the entry does nothing.
using ProgressOpener = void (*)(Context& ctx, QWidget* owner);
void set_progress_opener(ProgressOpener opener);
// Opens My Progress as the Help entry does; the score summary's button comes here too.
void open_progress(Context& ctx, QWidget* owner);

// The About box, the same on every screen: the program, its makers and its licences (an
// "About Qt" button beside OK names the toolkit's); with a history file, its last lines say
// where the scores are kept, so that a player or teacher can find the file.
MessageBox about_box(const std::string& history_file = {});

}  // namespace gm
