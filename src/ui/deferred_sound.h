#pragma once
// The program's Sound before and after its audio module is loaded. Qt Multimedia and the
// libraries it pulls in (the sound server's client, audio codecs, networking) would double
// what the program loads at start, though no cue plays before the first window shows; so the
// sound lives in a module of its own, loaded once the first window is painted. A cue asked for
// before then is kept (only the most recent: an older one would play late and out of place)
// and played as soon as the module is there. Without the module the game plays silently and
// says so once on stderr.

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/services.h"

namespace gm {

class DeferredSound final : public Sound {
public:
    // Gives the loaded sound, or null with `why` set to a sentence on what failed.
    using Loader = std::function<std::unique_ptr<Sound>(std::string& why)>;

    // Where a message for the person running the game goes: one line, without its end.
    using Note = std::function<void(const std::string& line)>;

    // `beep` sounds the system's bell, which needs no module. Messages go to `note`.
    DeferredSound(Loader loader, std::function<void()> beep, Note note);
    ~DeferredSound() override;

    void play(const std::string& file_name) override;
    void beep() override;

    // Loads the module (the first call only) and plays the cue kept meanwhile; then, one per
    // pass of the event loop, prepares every cue of the game, so that none is created while a
    // screen opens.
    void load();
    bool loaded() const { return sound_ != nullptr; }

private:
    Loader loader_;
    std::function<void()> beep_;
    Note note_;
    bool tried_ = false;
    std::unique_ptr<Sound> sound_;
    std::optional<std::string> waiting_;
    std::size_t next_to_prepare_ = 0;
    // Context of the preparation's timers: they end with this object.
    std::unique_ptr<QObject> preparing_;

    void prepare_next();
};

// The name of the audio module's file, and the function it exports:
//   extern "C" gm::Sound* gavelmoor_make_sound(const char* data_dir)
// which returns a Sound the caller owns.
inline constexpr const char* kSoundModuleName = "gavelmoor-sound";
inline constexpr const char* kSoundModuleEntry = "gavelmoor_make_sound";

// A loader that finds the module beside the program (the build's run folder) or in the
// installed module folder `installed_dir`, and makes its sound for cues in `data_dir`.
DeferredSound::Loader sound_module_loader(std::string data_dir, std::string installed_dir);

}  // namespace gm
