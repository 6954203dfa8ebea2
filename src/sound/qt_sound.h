#pragma once
// The Qt Multimedia implementation of Sound, built into the program's audio module.

#include <QSoundEffect>
#include <map>
#include <memory>
#include <string>

#include "core/services.h"

namespace gm {

// Plays cues from the data folder. One cue at a time: a new cue cuts the one playing. Each
// cue's effect is made once, by prepare() or its first play, and kept for the run: one effect
// a cue file, never more, and an effect holds its sound as the file has it, so the game's nine
// cues hold at most their files' 475,350 bytes. Nothing here waits for the sound or its signals;
// with no audio device it stays silent.
class QtSound final : public Sound {
public:
    explicit QtSound(std::string data_dir);
    ~QtSound() override;
    void play(const std::string& file_name) override;
    void beep() override;
    void prepare(const std::string& file_name) override;

private:
    // The cue's effect, made on first need; null while its file is missing (it may appear).
    QSoundEffect* effect(const std::string& file_name);

    std::string data_dir_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

}  // namespace gm
