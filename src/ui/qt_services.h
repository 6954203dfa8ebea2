#pragma once
// The services of the real program over Qt.

#include <QSoundEffect>
#include <memory>
#include <string>

#include "core/services.h"

namespace gm {

// Message boxes; line breaks in the text are single carriage returns.
class QtDialogs final : public Dialogs {
public:
    Answer show(const MessageBox& box) override;
};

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

// Runs posted work from the event loop once the current event is handled.
class QtScheduler final : public Scheduler {
public:
    void post(std::function<void()> work) override;
};

}  // namespace gm
