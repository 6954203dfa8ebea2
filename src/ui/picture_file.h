#pragma once
// A window-sized picture drawn straight from its file. The backgrounds of the startup, sign-in
// and welcome screens fill the window: decoded whole, each would hold a second copy of the
// window's pixels in memory (1.8 MB at design size, 7 MB double size) for as long as it
// shows, and the start would wait for that memory before its first paint. They are plain
// 24-bit BMP files, whose rows need no decoding, only their bytes reordered: a paint reads
// the rows it needs from the file (kept open, and in the system's cache after the first
// paint) a strip at a time and draws them. Other files are left to the picture cache.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "core/file_io.h"

class QPainter;

namespace gm {

class PictureFile {
public:
    // The picture in `path` when it is an uncompressed 24-bit BMP, shown at device pixel ratio
    // `ratio`; null for any other file, or one that cannot be opened or is cut short.
    static std::unique_ptr<PictureFile> open(const QString& path, qreal ratio);
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    QSize pixel_size() const { return {width_, height_}; }
    qreal ratio() const { return ratio_; }
    // The room it takes on screen, in the painter's units.
    QSize size() const;

    // Draws the part of the picture under `area` (in the painter's units, the picture's
    // top-left corner at the origin). False when the file could not be read then; what was
    // drawn before the failure stays.
    bool draw(QPainter& painter, const QRect& area) const;

private:
    explicit PictureFile(int fd) : fd_(fd) {}

    static constexpr int kStripRows = 32;
    FileDescriptor fd_;
    int width_ = 0;
    int height_ = 0;
    bool bottom_up_ = true;
    qint64 pixels_at_ = 0;
    qint64 stride_ = 0;
    qreal ratio_ = 1.0;
    // One strip's file bytes and pixels, reused by every paint.
    mutable std::vector<unsigned char> bytes_;
    mutable QImage strip_;
};

}  // namespace gm
