#pragma once
// The pictures of every screen, each file decoded once per run: the startup picture the
// splash and the sign-in screen both show, the portraits of the boards and the study
// screen, the status bars and panels. A picture asked for again comes from memory as long
// as its file has not changed (same size and modification time).
//
// On a screen of high pixel density (device pixel ratio above 1) a picture `x.bmp` is read
// from its double-size copy `x@2x.bmp` beside it when there is one, and handed out with
// device pixel ratio 2: it takes the same room on screen as the design-size picture, with
// every pixel of the screen its own. The copy is taken only as the pair of its file: twice
// its width and height and not older than it, so a picture replaced in a data folder is not
// hidden behind the copy of the one it replaced. At ratio 1 the design-size file is read, so
// nothing is scaled down.
//
// The cache keeps the most recently used pictures up to a limit in bytes of decoded
// pixels and drops the least recently used beyond it. The game's own pictures take about
// 5.6 MB decoded at design size and four times that, about 22.6 MB, as double-size copies,
// so the 32 MB limit (33,554,432 bytes of pixels) keeps every one of them for the run while
// bounding what larger pictures in a data folder could hold. It is its own small LRU rather
// than QPixmapCache because that one is shared with Qt's styles, which fill and evict it by
// their own needs, and it can neither tell a changed file nor count what it decoded. GUI
// thread only, as QPixmap is.
//
// Backgrounds drawn from their file (backdrop()) are kept apart, one per window-filling
// picture file, never decoded whole: each holds an open file and, once painted, one strip of
// 32 rows, as pixels and as file bytes (7 bytes a pixel of its width: 176,512 bytes for the
// 788-pixel startup picture, 353,024 for its double-size copy). The game has two such
// pictures, so they hold at most 702,464 bytes (351,232 at design size).

#include <QHash>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <list>
#include <memory>

#include "ui/picture_file.h"

namespace gm {

class PixmapCache {
public:
    // 33,554,432 bytes of decoded pixels: the ceiling of the pictures kept.
    static constexpr std::int64_t kDefaultLimitBytes = 32LL * 1024 * 1024;

    explicit PixmapCache(std::int64_t limit_bytes = kDefaultLimitBytes);
    PixmapCache(const PixmapCache&) = delete;
    PixmapCache& operator=(const PixmapCache&) = delete;

    // The one cache the screens share.
    static PixmapCache& shared();

    // The picture in file `path` for the screens' highest device pixel ratio; a null pixmap
    // when there is no such file or it cannot be decoded (neither is remembered, so a file
    // that appears later is read then).
    QPixmap get(const QString& path);
    // The same for a screen of the given device pixel ratio.
    QPixmap get(const QString& path, qreal device_pixel_ratio);

    // The picture in file `path` (or its double-size copy, as get() would choose) to be drawn
    // from its file, for a background that fills a window; null when the file is not one
    // PictureFile draws, and then get() decodes it. Opened once while the file is unchanged.
    std::shared_ptr<const PictureFile> backdrop(const QString& path);

    // "dir/pres_1.bmp" -> "dir/pres_1@2x.bmp": where a picture's double-size copy lies.
    static QString double_size_path(const QString& path);

    // Files decoded so far (each attempt that read a file, successful or not).
    int decodes() const { return decodes_; }
    // Decoded pixels held, in bytes, and the limit they are kept under.
    std::int64_t bytes() const { return bytes_; }
    std::int64_t limit() const { return limit_; }
    int size() const { return static_cast<int>(entries_.size()); }
    void clear();

private:
    struct Entry {
        QString path;
        std::int64_t file_size = 0;
        std::int64_t file_time = 0;
        QPixmap pixmap;
        std::int64_t bytes = 0;
    };
    using Entries = std::list<Entry>;  // most recently used first

    // The file a screen of this ratio is shown, and the ratio it is shown at.
    std::pair<QString, qreal> choose(const QString& path, qreal device_pixel_ratio) const;
    // The picture in `file` (cached by that name) with the given device pixel ratio.
    QPixmap load(const QString& file, qreal ratio);
    static bool is_double_of(const QString& sharp, const QString& path);
    void drop(Entries::iterator it);

    std::int64_t limit_;
    std::int64_t bytes_ = 0;
    int decodes_ = 0;
    Entries entries_;
    QHash<QString, Entries::iterator> index_;
    struct Backdrop {
        std::int64_t file_size = 0;
        std::int64_t file_time = 0;
        std::shared_ptr<const PictureFile> picture;
    };
    QHash<QString, Backdrop> backdrops_;
};

}  // namespace gm
