#pragma once
// The score history's file name, and where it lies in a folder: the one rule the program's
// launch paths, the screens' context and the history's readers share. The record of
// presidents met lies beside the history, named after it.

#include <string>

namespace gm {

inline constexpr const char* kHistoryFileName = "gavelmoor.txt";

// Path of the history file in a folder ("." or empty: the current folder).
inline std::string history_path(const std::string& folder) {
    if (folder.empty() || folder == ".") return kHistoryFileName;
    if (folder.back() == '/') return folder + kHistoryFileName;
    return folder + "/" + kHistoryFileName;
}

// The record of presidents met that belongs to the history at `history_file`: in the same
// folder, named after the history with "-presidents" before its extension, so that
// gavelmoor.txt has gavelmoor-presidents.txt, and two histories in one folder (two classes)
// never share one.
inline std::string presidents_path(const std::string& history_file) {
    const auto slash = history_file.find_last_of('/');
    const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
    auto dot = history_file.find_last_of('.');
    // A dot that starts the name (".history") begins no extension.
    if (dot == std::string::npos || dot <= name_at) dot = history_file.size();
    return history_file.substr(0, dot) + "-presidents" + history_file.substr(dot);
}

}  // namespace gm
