// Window-sized pictures drawn straight from their BMP files: every pixel as Qt's own reader
// decodes it, for any part of the picture, rows stored either way up, any row padding and a
// double-size copy; other files are left to the decoding cache.

#include "ui/picture_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <string>

#include "support/temp_folder.h"

namespace gm {
namespace {

void put32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

// A 24-bit BMP of `width` x `height` pixels whose colours vary with x and y, rows bottom up
// or top down.
std::string bmp_bytes(int width, int height, bool bottom_up = true, std::uint16_t bits = 24,
                      std::uint32_t compression = 0) {
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string b(54 + static_cast<std::size_t>(stride) * height, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(width));
    put32(b, 22, static_cast<std::uint32_t>(bottom_up ? height : -height));
    put16(b, 26, 1);
    put16(b, 28, bits);
    put32(b, 30, compression);
    for (int y = 0; y < height; ++y) {
        const int row = bottom_up ? height - 1 - y : y;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = 54 + static_cast<std::size_t>(row) * stride + 3 * x;
            b[at] = static_cast<char>(x * 7 + y);        // blue
            b[at + 1] = static_cast<char>(y * 5 + 3);    // green
            b[at + 2] = static_cast<char>(x ^ (y * 3));  // red
        }
    }
    return b;
}

// What the picture draws over `area` of a canvas of its size, the rest left black.
QImage drawn(const PictureFile& picture, const QRect& area) {
    const qreal ratio = picture.ratio();
    QImage canvas(picture.pixel_size(), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setClipRect(area);
    EXPECT_TRUE(picture.draw(painter, area));
    painter.end();
    return canvas;
}

class PictureFileTest : public ::testing::Test {
protected:
    QString write(const std::string& name, const std::string& bytes) {
        folder.write(name, bytes);
        return QString::fromStdString(folder.file(name));
    }
    test::TempFolder folder;
};

TEST_F(PictureFileTest, DrawsEveryPixelAsQtsReaderDecodesIt) {
    // Widths with every row padding (0 to 3 bytes), rows stored either way, and pictures
    // taller than one strip of rows.
    for (const auto& [width, height, bottom_up] : {std::tuple{40, 70, true},
                                                   {41, 33, true},
                                                   {42, 5, false},
                                                   {43, 100, false},
                                                   {1, 1, true}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) +
                     (bottom_up ? " bottom up" : " top down"));
        const QString path = write("p.bmp", bmp_bytes(width, height, bottom_up));
        const QImage want = QImageReader(path, "bmp").read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(want.isNull());
        const auto picture = PictureFile::open(path, 1.0);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), QSize(width, height));
        EXPECT_EQ(drawn(*picture, QRect(0, 0, width, height)), want);
    }
}

TEST_F(PictureFileTest, APartOfThePictureDrawsOnlyThatPart) {
    const QString path = write("p.bmp", bmp_bytes(50, 80));
    const QImage whole = QImageReader(path, "bmp").read().convertToFormat(QImage::Format_RGB32);
    const auto picture = PictureFile::open(path, 1.0);
    ASSERT_TRUE(picture);
    const QRect area(7, 31, 20, 40);
    const QImage got = drawn(*picture, area);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(got.pixel(x, y), area.contains(x, y) ? whole.pixel(x, y) : qRgb(0, 0, 0))
                << x << "," << y;
}

TEST_F(PictureFileTest, ADoubleSizeCopyTakesTheRoomOfItsDesignSize) {
    const QString path = write("p@2x.bmp", bmp_bytes(60, 44));
    const QImage whole = QImageReader(path, "bmp").read().convertToFormat(QImage::Format_RGB32);
    const auto picture = PictureFile::open(path, 2.0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(30, 22));
    // Every pixel of the double-size file lands on its own pixel of a double-density canvas.
    QImage got = drawn(*picture, QRect(0, 0, 30, 22));
    got.setDevicePixelRatio(1.0);
    EXPECT_EQ(got, whole);
}

TEST_F(PictureFileTest, OtherFilesAreLeftToTheDecoder) {
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
    const QString png_path = QString::fromStdString(folder.file("p.png"));
    ASSERT_TRUE(png.save(png_path, "PNG"));
    std::string cut = bmp_bytes(10, 10);
    cut.resize(cut.size() - 5);
    const std::pair<const char*, std::string> others[] = {
        {"8-bit", bmp_bytes(10, 10, true, 8)},
        {"compressed", bmp_bytes(10, 10, true, 24, 1)},
        {"cut short", cut},
        {"empty", ""},
        {"no width", bmp_bytes(0, 10)},
    };
    for (const auto& [what, bytes] : others) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(PictureFile::open(write("o.bmp", bytes), 1.0));
    }
    EXPECT_FALSE(PictureFile::open(png_path, 1.0));
    EXPECT_FALSE(PictureFile::open(QString::fromStdString(folder.file("missing.bmp")), 1.0));
}

TEST_F(PictureFileTest, AFileCutShortAfterOpeningFailsTheDrawInsteadOfShowingGarbage) {
    const QString path = write("p.bmp", bmp_bytes(20, 20));
    const auto picture = PictureFile::open(path, 1.0);
    ASSERT_TRUE(picture);
    ASSERT_EQ(::truncate(folder.file("p.bmp").c_str(), 100), 0);
    QImage canvas(20, 20, QImage::Format_RGB32);
    QPainter painter(&canvas);
    EXPECT_FALSE(picture->draw(painter, QRect(0, 0, 20, 20)));
}

}  // namespace
}  // namespace gm
