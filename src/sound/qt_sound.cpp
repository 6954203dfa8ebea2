#include "sound/qt_sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>

namespace gm {

QtSound::QtSound(std::string data_dir) : data_dir_(std::move(data_dir)) {}
QtSound::~QtSound() = default;

void QtSound::play(const std::string& file_name) {
    const QString path = QString::fromStdString(
        data_dir_.empty() || data_dir_ == "." ? file_name : data_dir_ + "/" + file_name);
    if (!QFileInfo::exists(path)) {
        beep();  // a missing cue plays the default sound, not silence
        return;
    }
    if (effect_) effect_->stop();
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    effect_->play();
}

void QtSound::beep() {
    QApplication::beep();
}

}  // namespace gm

// The module's one entry, looked up by name when the program loads it.
extern "C" Q_DECL_EXPORT gm::Sound* gavelmoor_make_sound(const char* data_dir) {
    return new gm::QtSound(data_dir ? data_dir : ".");
}
