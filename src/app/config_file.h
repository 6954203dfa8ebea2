#pragma once
// The configuration files, read and written as INI files through QSettings. Keys without a
// section belong to [General], so a file of plain `history=...` lines is read as it always
// was. As in any INI file a backslash starts an escape (write `\\` for one) and an unquoted
// comma or semicolon means something: a path holding one is written in double quotes.
//
//   history=/srv/classroom/gavelmoor.txt
//   sound=off          (on by default)
//   splash=short       (full by default; short, or off for none)

#include <string>

#include "app/launch_paths.h"

namespace gm {

// The values of one file; a missing, unreadable or oversized file gives none.
ConfigValues read_config_file(const std::string& path);

// Keeps the player's Settings > Sound choice in the user's configuration file, which is made
// (with its folder) when missing. Every other key of the file is kept; its comments are not,
// since QSettings writes the file anew. Returns false when the file could not be written.
bool remember_sound_choice(const std::string& user_config_file, bool sound_on);

}  // namespace gm
