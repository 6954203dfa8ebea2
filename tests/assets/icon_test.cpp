// The program's icon: a PNG per size that the desktop's own image loader reads back, with a
// transparent ground around an opaque gavel, the same bytes on every run.

#include "icon.h"

#include <gtest/gtest.h>

#include <QImage>

#include "png.h"
#include "support/run_folder.h"
#include "support/temp_folder.h"

namespace gm::assetgen {
namespace {

QImage decode(const std::vector<std::uint8_t>& bytes) {
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
}

TEST(Icon, EverySizeDecodesWithAlphaAndTheGavelInTheMiddle) {
    for (const int size : kIconSizes) {
        const std::vector<std::uint8_t> bytes = encode_png(paint_gavel_icon(size));
        const QImage img = decode(bytes);
        ASSERT_FALSE(img.isNull()) << size;
        EXPECT_EQ(img.size(), QSize(size, size));
        EXPECT_TRUE(img.hasAlphaChannel()) << size;
        // Corners are ground, the head of the gavel (left of the middle) is solid.
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(img.pixel(size - 1, 0)), 0) << size;
        EXPECT_EQ(qAlpha(img.pixel(size * 96 / 256, size * 104 / 256)), 255) << size;
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) opaque += qAlpha(img.pixel(x, y)) == 255;
        EXPECT_GT(opaque, size * size / 8) << size;
        EXPECT_LT(opaque, size * size * 3 / 4) << size;
        EXPECT_EQ(bytes, encode_png(paint_gavel_icon(size))) << "size " << size << " differs";
    }
}

// The encoder against a picture whose every pixel is known.
TEST(Icon, PngRoundTripsEveryChannel) {
    RgbaImage img;
    img.width = 3;
    img.height = 2;
    img.rgba = {255, 0,  0,  255, 0,   255, 0,  128, 0, 0, 255, 0,
                10,  20, 30, 40,  200, 100, 50, 255, 1, 2, 3,   4};
    const QImage back = decode(encode_png(img)).convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(back.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const std::uint8_t* want = &img.rgba[static_cast<std::size_t>((y * 3 + x) * 4)];
            const uchar* got = back.constScanLine(y) + x * 4;
            for (int c = 0; c < 4; ++c) EXPECT_EQ(got[c], want[c]) << x << "," << y << " ch " << c;
        }
    RgbaImage wrong = img;
    wrong.rgba.pop_back();
    EXPECT_THROW(encode_png(wrong), std::invalid_argument);
}

// The build wrote the same icons into the run folder, where the installed tree takes them.
TEST(Icon, RunFolderHoldsTheGeneratedIcons) {
    ASSERT_FALSE(test::run_dir().empty()) << "GAVELMOOR_RUN_DIR is not set";
    for (const int size : kIconSizes) {
        const auto on_disk = test::read_bytes(test::run_dir() / icon_file(size));
        const auto fresh = encode_png(paint_gavel_icon(size));
        EXPECT_TRUE(std::vector<std::uint8_t>(on_disk.begin(), on_disk.end()) == fresh) << size;
    }
}

}  // namespace
}  // namespace gm::assetgen
