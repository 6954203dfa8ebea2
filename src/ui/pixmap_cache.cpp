#include "ui/pixmap_cache.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace gm {

namespace {

struct FileStamp {
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t time = 0;
};

FileStamp stamp_of(const QString& path) {
    namespace fs = std::filesystem;
    const fs::path p(QFile::encodeName(path).toStdString());
    std::error_code ec;
    FileStamp s;
    if (!fs::is_regular_file(p, ec)) return s;
    const auto size = fs::file_size(p, ec);
    if (ec) return s;
    const auto time = fs::last_write_time(p, ec);
    if (ec) return s;
    s.exists = true;
    s.size = static_cast<std::int64_t>(size);
    s.time = static_cast<std::int64_t>(time.time_since_epoch().count());
    return s;
}

// The game's pictures are BMP files, which Qt reads itself. Named as such, a reader goes
// straight to that reader: left to guess, it first loads every image plugin the machine has
// (JPEG, GIF, icons...) to ask each whether it knows the file, which costs the start time and
// memory for nothing. A file that is not what its name says is still read by guessing.
void name_the_format(QImageReader& reader, const QString& path) {
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        reader.setFormat("bmp");
        reader.setAutoDetectImageFormat(false);
    }
}

QSize picture_size(const QString& path) {
    QImageReader reader(path);
    name_the_format(reader, path);
    const QSize size = reader.size();
    return size.isValid() ? size : QImageReader(path).size();
}

QImage read_picture(const QString& path) {
    QImageReader reader(path);
    name_the_format(reader, path);
    QImage image = reader.read();
    return image.isNull() ? QImageReader(path).read() : image;
}

std::int64_t bytes_of(const QPixmap& pm) {
    return static_cast<std::int64_t>(pm.width()) * pm.height() * std::max(1, pm.depth()) / 8;
}

}  // namespace

PixmapCache::PixmapCache(std::int64_t limit_bytes) : limit_(limit_bytes) {}

PixmapCache& PixmapCache::shared() {
    static PixmapCache cache;
    return cache;
}

QString PixmapCache::double_size_path(const QString& path) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash + 1) return path + QStringLiteral("@2x");  // no suffix, or a dot file
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap PixmapCache::get(const QString& path) {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return get(path, ratio);
}

QPixmap PixmapCache::get(const QString& path, qreal device_pixel_ratio) {
    const auto [file, ratio] = choose(path, device_pixel_ratio);
    if (ratio > 1.0) {
        QPixmap pm = load(file, ratio);
        if (!pm.isNull()) return pm;
    }
    return load(path, 1.0);
}

std::shared_ptr<const PictureFile> PixmapCache::backdrop(const QString& path) {
    const auto [file, ratio] = choose(path, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    const FileStamp stamp = stamp_of(file);
    if (!stamp.exists) return nullptr;
    Backdrop& kept = backdrops_[file];
    if (!kept.picture || kept.file_size != stamp.size || kept.file_time != stamp.time) {
        kept.picture = PictureFile::open(file, ratio);
        kept.file_size = stamp.size;
        kept.file_time = stamp.time;
    }
    return kept.picture;
}

std::pair<QString, qreal> PixmapCache::choose(const QString& path, qreal device_pixel_ratio) const {
    if (device_pixel_ratio > 1.0) {
        const QString sharp = double_size_path(path);
        const FileStamp own = stamp_of(path), copy = stamp_of(sharp);
        // A copy made with its picture may be written a moment before it (one generator run,
        // or two at once in a parallel build); one older by more than a minute was left behind
        // when the picture was replaced, and would show the old picture.
        constexpr std::int64_t kSameMaking =
            std::chrono::duration_cast<std::filesystem::file_time_type::duration>(
                std::chrono::minutes(1))
                .count();
        if (own.exists && copy.exists && copy.time + kSameMaking >= own.time &&
            is_double_of(sharp, path))
            return {sharp, 2.0};
    }
    return {path, 1.0};
}

bool PixmapCache::is_double_of(const QString& sharp, const QString& path) {
    // Only the headers are read here, so a copy that is no pair costs no decoding.
    const QSize own = picture_size(path), copy = picture_size(sharp);
    return own.isValid() && copy == own * 2;
}

QPixmap PixmapCache::load(const QString& path, qreal ratio) {
    const FileStamp stamp = stamp_of(path);
    auto found = index_.find(path);
    if (found != index_.end()) {
        Entries::iterator it = found.value();
        if (stamp.exists && it->file_size == stamp.size && it->file_time == stamp.time) {
            entries_.splice(entries_.begin(), entries_, it);
            return it->pixmap;
        }
        drop(it);  // the file changed or went away since it was read
    }
    if (!stamp.exists) return QPixmap();

    ++decodes_;
    QPixmap pm = QPixmap::fromImage(read_picture(path));
    if (pm.isNull()) return pm;
    // Set before the picture is shared: setting it later would copy the pixels.
    pm.setDevicePixelRatio(ratio);
    const std::int64_t bytes = bytes_of(pm);
    if (bytes > limit_) return pm;  // handed out, never kept: it would push out everything
    entries_.push_front(Entry{path, stamp.size, stamp.time, pm, bytes});
    index_.insert(path, entries_.begin());
    bytes_ += bytes;
    while (bytes_ > limit_) drop(std::prev(entries_.end()));
    return pm;
}

void PixmapCache::drop(Entries::iterator it) {
    bytes_ -= it->bytes;
    index_.remove(it->path);
    entries_.erase(it);
}

void PixmapCache::clear() {
    entries_.clear();
    index_.clear();
    backdrops_.clear();
    bytes_ = 0;
}

}  // namespace gm
