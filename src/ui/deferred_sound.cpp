/*
 * Stands in for the real sound until load() is called, then passes cues on to it. load() runs the
 * loader once, plays the kept cue and starts a chain of zero timers that prepares the game's cues,
 * which needs a running event loop. The loader made at the end looks for the module in two
 * folders.
 */
#include "ui/deferred_sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

#include "core/cues.h"

namespace gm {

DeferredSound::DeferredSound(Loader loader, std::function<void()> beep, Note note)
    : loader_(std::move(loader)), beep_(std::move(beep)), note_(std::move(note)) {}

// Members go in reverse order of declaration: preparing_ first, which cancels its waiting timer,
// and sound_ after it.
DeferredSound::~DeferredSound() = default;

void DeferredSound::play(const std::string& file_name) {
    // After a failed load neither branch applies, and the cue is dropped.
    if (sound_) {
        sound_->play(file_name);
    } else if (!tried_) {
        waiting_ = file_name;
    }
}

void DeferredSound::beep() {
    if (beep_) beep_();
}

void DeferredSound::load() {
    if (tried_) return;
    // Set before the loader runs, so a failed load is not tried again.
    tried_ = true;
    std::string why;
    sound_ = loader_ ? loader_(why) : nullptr;
    if (!sound_) {
        waiting_.reset();
        if (note_)
            note_("gavelmoor: no sound: " + (why.empty() ? "the sound module is missing" : why) +
                  "; the game plays silently.");
        return;
    }
    if (waiting_) {
        const std::string cue = std::move(*waiting_);
        waiting_.reset();
        sound_->play(cue);
    }
    preparing_ = std::make_unique<QObject>();
    QTimer::singleShot(0, preparing_.get(), [this] { prepare_next(); });
}

void DeferredSound::prepare_next() {
    if (next_to_prepare_ >= cues::all.size()) return;
    // sound_ is set here, as the chain starts only after a successful load. The index moves on
    // with each pass until the list ends.
    sound_->prepare(cues::all[next_to_prepare_++]);
    QTimer::singleShot(0, preparing_.get(), [this] { prepare_next(); });
}

// The loader keeps its own copies of both folders, so it can run long after this call.
DeferredSound::Loader sound_module_loader(std::string data_dir, std::string installed_dir) {
    return [data_dir = std::move(data_dir),
            installed_dir = std::move(installed_dir)](std::string& why) -> std::unique_ptr<Sound> {
        // Beside the program first, so that a build's run folder uses its own module.
        const QStringList folders = {QCoreApplication::applicationDirPath(),
                                     QString::fromStdString(installed_dir)};
        QString errors;
        for (const QString& folder : folders) {
            if (folder.isEmpty()) continue;
            const QString file = folder + "/lib" + kSoundModuleName + ".so";
            // A folder without the module is passed over quietly; a module that cannot be loaded
            // or lacks the entry adds its error, and the search goes on.
            if (!QFileInfo::exists(file)) continue;
            QLibrary module(file);
            // The module stays loaded for the whole run: its sound outlives this call.
            module.setLoadHints(QLibrary::PreventUnloadHint);
            using Make = Sound* (*)(const char*);
            const auto make = reinterpret_cast<Make>(module.resolve(kSoundModuleEntry));
            if (!make) {
                errors += module.errorString();
                continue;
            }
            if (Sound* sound = make(data_dir.c_str())) return std::unique_ptr<Sound>(sound);
        }
        why = errors.isEmpty() ? "the sound module lib" + std::string(kSoundModuleName) +
                                     ".so is not beside the program nor in " + installed_dir
                               : errors.toStdString();
        return nullptr;
    };
}

}  // namespace gm
