#include "app/config_file.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <filesystem>

namespace gm {

namespace {

// A configuration file is a few lines; a huge file is not one, and is not read.
constexpr std::uintmax_t kMaxConfigBytes = 64 * 1024;

// The value as its text. An unquoted comma splits an INI value into a list; a path is never
// a list, so its pieces are put back together (QSettings drops the blanks around them; one
// after each comma is the common way to write one).
QString text_of(const QVariant& value, bool& was_list) {
    was_list = value.typeId() == QMetaType::QStringList;
    return was_list ? value.toStringList().join(", ") : value.toString().trimmed();
}

std::string quoted(const QString& s) {
    return "\"" + s.toStdString() + "\"";
}

}  // namespace

ConfigValues read_config_file(const std::string& path) {
    ConfigValues values;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return values;
    if (std::filesystem::file_size(path, ec) > kMaxConfigBytes || ec) {
        values.ignored.push_back("the file is too large to be a configuration file");
        return values;
    }
    const QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    if (file.status() == QSettings::FormatError)
        values.ignored.push_back("the file is not a well-formed INI file; read for what it has");
    for (const QString& key : file.allKeys()) {
        bool was_list = false;
        const QString text = text_of(file.value(key), was_list);
        if (key == "history") {
            if (text.isEmpty()) {
                values.ignored.push_back("history= names no file");
                continue;
            }
            if (was_list)
                values.ignored.push_back(
                    "history= holds a comma; put the path in double quotes (read as " +
                    quoted(text) + ")");
            values.history = text.toStdString();
        } else if (key == "sound") {
            const QString v = text.toLower();
            if (v == "on" || v == "off")
                values.sound = v == "on";
            else
                values.ignored.push_back("sound= must be on or off, not " + quoted(text));
        } else if (key == "splash") {
            const QString v = text.toLower();
            if (v == "full")
                values.splash = SplashMode::full;
            else if (v == "short")
                values.splash = SplashMode::brief;
            else if (v == "off")
                values.splash = SplashMode::off;
            else
                values.ignored.push_back("splash= must be full, short or off, not " + quoted(text));
        } else {
            values.ignored.push_back("unknown key " + quoted(key));
        }
    }
    return values;
}

bool remember_sound_choice(const std::string& user_config_file, bool sound_on) {
    const std::filesystem::path file(user_config_file);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    QSettings settings(QString::fromStdString(user_config_file), QSettings::IniFormat);
    if (settings.value("sound").toString() == (sound_on ? "on" : "off")) return true;
    settings.setValue("sound", sound_on ? "on" : "off");
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace gm
