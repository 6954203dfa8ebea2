#include "sound/qt_sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>

namespace gm {

QtSound::QtSound(std::string data_dir) : data_dir_(std::move(data_dir)) {}
QtSound::~QtSound() = default;

QSoundEffect* QtSound::effect(const std::string& file_name) {
    if (auto it = effects_.find(file_name); it != effects_.end()) return it->second.get();
    const QString path = QString::fromStdString(
        data_dir_.empty() || data_dir_ == "." ? file_name : data_dir_ + "/" + file_name);
    if (!QFileInfo::exists(path)) return nullptr;
    auto made = std::make_unique<QSoundEffect>();
    made->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    return effects_.emplace(file_name, std::move(made)).first->second.get();
}

void QtSound::play(const std::string& file_name) {
    QSoundEffect* cue = effect(file_name);
    if (!cue) {
        beep();  // a missing cue plays the default sound, not silence
        return;
    }
    if (playing_) playing_->stop();
    playing_ = cue;
    cue->play();
}

void QtSound::prepare(const std::string& file_name) {
    effect(file_name);
}

void QtSound::beep() {
    QApplication::beep();
}

}  // namespace gm

// The module's one entry, looked up by name when the program loads it.
extern "C" Q_DECL_EXPORT gm::Sound* gavelmoor_make_sound(const char* data_dir) {
    return new gm::QtSound(data_dir ? data_dir : ".");
}
