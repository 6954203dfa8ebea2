/*
 * Opening checks a BMP's headers and length once and keeps the layout they give: row stride, pixel
 * offset and row order. Each paint then turns the requested area into picture pixels and copies
 * those rows through one reusable strip to the painter. Drawing relies on the checks made at
 * opening and reports only failed reads. Since painting writes to the shared strip and byte
 * buffer, one picture must not be drawn from two threads at once.
 */
#include "ui/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace gm {

namespace {

// BMP numbers are little-endian. The top byte is widened first, as shifting it as an int could
// reach the sign bit.
std::uint32_t u32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}
std::uint16_t u16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

bool read_at(int fd, unsigned char* to, qint64 size, qint64 offset) {
    while (size > 0) {
        const ssize_t got = ::pread(fd, to, static_cast<std::size_t>(size), offset);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file ended before the request was filled, so a partial read counts as
        // failure.
        if (got <= 0) return false;
        to += got;
        size -= got;
        offset += got;
    }
    return true;
}

}  // namespace

std::unique_ptr<PictureFile> PictureFile::open(const QString& path, qreal ratio) {
    const int fd = open_retrying(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return nullptr;
    std::unique_ptr<PictureFile> picture(new PictureFile(fd));
    // The file header and the start of the info header: type, pixel offset, header size,
    // width, height, planes, bits per pixel, compression.
    unsigned char head[34];
    struct stat st {};
    if (!read_at(fd, head, sizeof head, 0) || ::fstat(fd, &st) != 0) return nullptr;
    if (head[0] != 'B' || head[1] != 'M') return nullptr;
    const std::uint32_t pixels_at = u32(head + 10), header_size = u32(head + 14);
    const auto width = static_cast<std::int32_t>(u32(head + 18));
    const auto height = static_cast<std::int32_t>(u32(head + 22));
    if (header_size < 40 || u16(head + 26) != 1 || u16(head + 28) != 24 || u32(head + 30) != 0)
        return nullptr;
    // Sizes a screen can show; anything else goes to the general reader, which judges it.
    constexpr std::int32_t kLargest = 16384;
    // A negative height marks rows stored top down. Bounding it here also keeps std::abs below
    // from meeting the lowest 32-bit value, which has no positive counterpart.
    if (width <= 0 || width > kLargest || height == 0 || height < -kLargest || height > kLargest)
        return nullptr;
    picture->width_ = width;
    picture->height_ = std::abs(height);
    picture->bottom_up_ = height > 0;
    picture->pixels_at_ = pixels_at;
    // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, stored as 16.
    picture->stride_ = (static_cast<qint64>(width) * 3 + 3) / 4 * 4;
    if (pixels_at < 14 + header_size ||
        st.st_size < picture->pixels_at_ + picture->stride_ * picture->height_)
        return nullptr;
    picture->ratio_ = ratio > 0 ? ratio : 1.0;
    return picture;
}

QSize PictureFile::size() const {
    return QSize(static_cast<int>(std::lround(width_ / ratio_)),
                 static_cast<int>(std::lround(height_ / ratio_)));
}

bool PictureFile::draw(QPainter& painter, const QRect& area) const {
    // The picture's pixels under the area, whole pixels outward.
    const int left = std::max(0, static_cast<int>(std::floor(area.left() * ratio_)));
    const int top = std::max(0, static_cast<int>(std::floor(area.top() * ratio_)));
    // QRect::right() is the last column inside, hence the + 1: at ratio 1.5, columns 5 to 7 need
    // pixels 7 up to, not including, 12.
    const int right = std::min(width_, static_cast<int>(std::ceil((area.right() + 1) * ratio_)));
    const int bottom = std::min(height_, static_cast<int>(std::ceil((area.bottom() + 1) * ratio_)));
    // An area wholly outside the picture is no read failure.
    if (left >= right || top >= bottom) return true;
    if (strip_.isNull()) {
        strip_ = QImage(width_, kStripRows, QImage::Format_RGB32);
        strip_.setDevicePixelRatio(ratio_);
        bytes_.resize(static_cast<std::size_t>(stride_ * kStripRows));
    }
    for (int y = top; y < bottom; y += kStripRows) {
        const int rows = std::min(kStripRows, bottom - y);
        // The file keeps its rows bottom up unless its height says otherwise; either way the
        // strip's rows lie together in it.
        const qint64 first_row = bottom_up_ ? height_ - (y + rows) : y;
        if (!read_at(fd_.get(), bytes_.data(), stride_ * rows, pixels_at_ + first_row * stride_))
            return false;
        for (int i = 0; i < rows; ++i) {
            // With height 100, y 64 and 32 rows, a bottom-up read starts at file row 4; picture
            // row 64 is file row 35, the last one read, so the strip fills from the end of the
            // buffer.
            const unsigned char* from =
                bytes_.data() + stride_ * (bottom_up_ ? rows - 1 - i : i) + 3 * left;
            auto* to = reinterpret_cast<QRgb*>(strip_.scanLine(i));
            for (int x = 0; x < right - left; ++x, from += 3)
                to[x] = qRgb(from[2], from[1], from[0]);
        }
        // Pixels were packed from the strip's column 0, so the source starts there; its size
        // leaves out stale pixels from earlier, larger strips.
        painter.drawImage(QPointF(left / ratio_, y / ratio_), strip_,
                          QRectF(0, 0, right - left, rows));
    }
    return true;
}

}  // namespace gm
