#pragma once
// Everything a screen needs from the rest of the program, handed to it when it opens.

#include <functional>
#include <string>

#include "core/history_path.h"
#include "core/services.h"
#include "core/splash_mode.h"

namespace gm {

class ScreenFlow;
struct Session;
class ContentTables;

struct Context {
    Session& session;
    ScreenFlow& flow;
    Clock& clock;
    Random& random;
    Sound& sound;
    Dialogs& dialogs;
    Scheduler& scheduler;
    // Loaded once at start-up and never changed; null until the startup screen loads it.
    const ContentTables* content = nullptr;
    // Folder the program reads its content from.
    std::string data_dir = ".";

    Services services() const { return {clock, random, sound, dialogs}; }

    // data_dir joined with a file name.
    std::string path(const std::string& file_name) const {
        return data_dir.empty() || data_dir == "." ? file_name : data_dir + "/" + file_name;
    }

    // The score history file in use, as the program's launch paths chose it; empty means
    // the history beside the content (history_path of data_dir).
    std::string history_file;
    std::string score_history() const {
        return history_file.empty() ? history_path(data_dir) : history_file;
    }
    GameFiles files() const { return {data_dir, score_history()}; }

    // From the configuration files: whether sound is on when the game starts, and how the
    // splash plays.
    bool start_with_sound = true;
    SplashMode splash = SplashMode::full;
    // Keeps the player's Settings > Sound choice for the next run; may be empty.
    std::function<void(bool sound_on)> keep_sound_choice;
};

}  // namespace gm
