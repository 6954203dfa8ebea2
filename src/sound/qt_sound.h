#pragma once
// The Qt Multimedia implementation of Sound, built into the program's audio module.

#include <QSoundEffect>
#include <memory>
#include <string>

#include "core/services.h"

namespace gm {

// Plays cues from the data folder. One effect at a time: a new cue cuts the one playing.
// Nothing here waits for the sound or its signals; with no audio device it stays silent.
class QtSound final : public Sound {
public:
    explicit QtSound(std::string data_dir);
    ~QtSound() override;
    void play(const std::string& file_name) override;
    void beep() override;

private:
    std::string data_dir_;
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace gm
