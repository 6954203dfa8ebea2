// The shared picture cache: a file is decoded once while it stays the same, a changed or
// new file is read again, and the least recently used pictures go beyond the byte limit.

#include "ui/pixmap_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>

namespace gm {
namespace {

class PixmapCacheTest : public ::testing::Test {
protected:
    PixmapCacheTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("gavelmoor_pixmaps_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~PixmapCacheTest() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Writes a `side` x `side` picture of one colour; returns its path.
    QString picture(const char* name, int side, QColor color = Qt::red) const {
        QImage img(side, side, QImage::Format_RGB32);
        img.fill(color);
        const QString path = QString::fromStdString((folder_ / name).string());
        EXPECT_TRUE(img.save(path, "BMP"));
        return path;
    }
    QString path(const char* name) const {
        return QString::fromStdString((folder_ / name).string());
    }

    std::filesystem::path folder_;
};

TEST_F(PixmapCacheTest, AFileIsDecodedOnceAndSharedByEveryCaller) {
    PixmapCache cache;
    const QString a = picture("a.bmp", 8);
    const QPixmap first = cache.get(a);
    const QPixmap second = cache.get(a);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(8, 8));
    EXPECT_EQ(cache.decodes(), 1);
    EXPECT_EQ(first.cacheKey(), second.cacheKey()) << "one decoded copy, shared";
    EXPECT_GT(cache.bytes(), 0);
}

TEST_F(PixmapCacheTest, MissingAndBrokenFilesGiveNoPictureAndAreReadOnceTheyAppear) {
    PixmapCache cache;
    EXPECT_TRUE(cache.get(path("late.bmp")).isNull());
    EXPECT_EQ(cache.decodes(), 0) << "a missing file is not decoded";
    std::ofstream(path("broken.bmp").toStdString(), std::ios::binary) << "BM not a picture";
    EXPECT_TRUE(cache.get(path("broken.bmp")).isNull());
    EXPECT_EQ(cache.size(), 0);

    picture("late.bmp", 4);
    EXPECT_EQ(cache.get(path("late.bmp")).size(), QSize(4, 4));
    EXPECT_EQ(cache.size(), 1);
}

TEST_F(PixmapCacheTest, AChangedFileIsReadAgain) {
    PixmapCache cache;
    const QString a = picture("a.bmp", 4, Qt::red);
    EXPECT_EQ(cache.get(a).toImage().pixelColor(0, 0), QColor(Qt::red));
    picture("a.bmp", 6, Qt::blue);
    const QPixmap now = cache.get(a);
    EXPECT_EQ(now.size(), QSize(6, 6));
    EXPECT_EQ(now.toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(cache.decodes(), 2);
    EXPECT_EQ(cache.size(), 1) << "the old picture is not kept beside the new one";
}

TEST_F(PixmapCacheTest, TheLeastRecentlyUsedGoBeyondTheByteLimit) {
    const QString a = picture("a.bmp", 10), b = picture("b.bmp", 10), c = picture("c.bmp", 10);
    PixmapCache probe;
    const std::int64_t one = [&] {
        probe.get(a);
        return probe.bytes();
    }();
    ASSERT_GT(one, 0);
    PixmapCache cache(2 * one + one / 2);  // room for two
    cache.get(a);
    cache.get(b);
    cache.get(a);  // a is now the more recent
    cache.get(c);  // pushes out b
    EXPECT_EQ(cache.size(), 2);
    EXPECT_LE(cache.bytes(), cache.limit());
    EXPECT_EQ(cache.decodes(), 3);
    cache.get(a);
    cache.get(c);
    EXPECT_EQ(cache.decodes(), 3);
    cache.get(b);
    EXPECT_EQ(cache.decodes(), 4);

    // A picture bigger than the whole limit is handed out but not kept.
    const QString big = picture("big.bmp", 40);
    EXPECT_EQ(cache.get(big).size(), QSize(40, 40));
    EXPECT_EQ(cache.size(), 2);
    EXPECT_LE(cache.bytes(), cache.limit());
}

}  // namespace
}  // namespace gm
