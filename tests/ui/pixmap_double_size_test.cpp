// The picture cache on screens of high pixel density: a picture's double-size copy beside
// it is handed out with device pixel ratio 2 there and only there, and only when it is the
// picture's pair; otherwise the design-size file is.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "ui/pixmap_cache.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

class PixmapDoubleSizeTest : public ::testing::Test {
protected:
    PixmapDoubleSizeTest()
        : folder_(fs::temp_directory_path() /
                  ("gavelmoor_double_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~PixmapDoubleSizeTest() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Writes a width x height picture of one colour; returns its path.
    QString picture(const char* name, QSize size, QColor color) const {
        QImage img(size, QImage::Format_RGB32);
        img.fill(color);
        const QString path = QString::fromStdString((folder_ / name).string());
        EXPECT_TRUE(img.save(path, "BMP"));
        return path;
    }
    // The design-size picture (red) and its double-size copy (blue).
    QString pair() const {
        const QString path = picture("pres_7.bmp", {85, 101}, Qt::red);
        picture("pres_7@2x.bmp", {170, 202}, Qt::blue);
        return path;
    }
    static QColor colour_of(const QPixmap& pm) { return pm.toImage().pixelColor(0, 0); }

    fs::path folder_;
};

TEST(PixmapDoubleSizePath, SitsBeforeTheSuffixOfTheFileName) {
    const struct {
        const char* path;
        const char* copy;
    } cases[] = {{"data/pres_1.bmp", "data/pres_1@2x.bmp"},
                 {"pres_12.bmp", "pres_12@2x.bmp"},
                 {"my.data/status_bar", "my.data/status_bar@2x"},
                 {"data/.bmp", "data/.bmp@2x"},
                 {"a.b.bmp", "a.b@2x.bmp"}};
    for (const auto& c : cases)
        EXPECT_EQ(PixmapCache::double_size_path(QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.copy))
            << c.path;
}

TEST_F(PixmapDoubleSizeTest, TheCopyAtRatioTwoTheDesignSizeFileAtRatioOne) {
    PixmapCache cache;
    const QString path = pair();

    const QPixmap sharp = cache.get(path, 2.0);
    ASSERT_FALSE(sharp.isNull());
    EXPECT_EQ(sharp.size(), QSize(170, 202));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize().toSize(), QSize(85, 101));  // same room on screen
    EXPECT_EQ(colour_of(sharp), QColor(Qt::blue));

    const QPixmap plain = cache.get(path, 1.0);
    EXPECT_EQ(plain.size(), QSize(85, 101));
    EXPECT_EQ(plain.devicePixelRatio(), 1.0);
    EXPECT_EQ(colour_of(plain), QColor(Qt::red));

    // Both stay in memory: asked again at either ratio, nothing is read again.
    EXPECT_EQ(cache.decodes(), 2);
    EXPECT_EQ(cache.get(path, 2.0).cacheKey(), sharp.cacheKey());
    EXPECT_EQ(cache.get(path, 1.0).cacheKey(), plain.cacheKey());
    EXPECT_EQ(cache.decodes(), 2);
    EXPECT_EQ(cache.bytes(), 5 * 85 * 101 * plain.depth() / 8);  // the copy is four times as big
}

TEST_F(PixmapDoubleSizeTest, WithoutItsPairTheDesignSizeFileIsHandedOut) {
    const QString path = picture("pres_7.bmp", {85, 101}, Qt::red);
    const fs::path copy = folder_ / "pres_7@2x.bmp";
    const struct {
        const char* why;
        QSize copy_size;  // empty: no copy at all
        bool copy_older;
    } cases[] = {{"no copy", {}, false},
                 {"a copy not twice the size", {170, 200}, false},
                 {"a copy of the same size", {85, 101}, false},
                 {"a copy older than the picture (the picture was replaced)", {170, 202}, true}};
    for (const auto& c : cases) {
        fs::remove(copy);
        if (!c.copy_size.isEmpty()) picture("pres_7@2x.bmp", c.copy_size, Qt::blue);
        if (c.copy_older)
            fs::last_write_time(
                copy, fs::last_write_time(folder_ / "pres_7.bmp") - std::chrono::hours(1));
        PixmapCache cache;
        const QPixmap pm = cache.get(path, 2.0);
        ASSERT_FALSE(pm.isNull()) << c.why;
        EXPECT_EQ(pm.size(), QSize(85, 101)) << c.why;
        EXPECT_EQ(pm.devicePixelRatio(), 1.0) << c.why;
        EXPECT_EQ(colour_of(pm), QColor(Qt::red)) << c.why;
        EXPECT_EQ(cache.decodes(), 1) << c.why << ": the copy was decoded though it is no pair";
    }
}

TEST_F(PixmapDoubleSizeTest, ACopyWithoutItsDesignSizeFileShowsNothing) {
    // The content names the design-size file: when it is missing the screens show their
    // "no picture" card, whatever copy lies about.
    picture("pres_7@2x.bmp", {170, 202}, Qt::blue);
    PixmapCache cache;
    EXPECT_TRUE(cache.get(QString::fromStdString((folder_ / "pres_7.bmp").string()), 2.0).isNull());
}

TEST_F(PixmapDoubleSizeTest, ACopyThatIsNoPictureFallsBackToTheDesignSizeFile) {
    const QString path = picture("pres_7.bmp", {85, 101}, Qt::red);
    std::ofstream(folder_ / "pres_7@2x.bmp") << "not a picture";
    PixmapCache cache;
    const QPixmap pm = cache.get(path, 2.0);
    EXPECT_EQ(pm.size(), QSize(85, 101));
    EXPECT_EQ(colour_of(pm), QColor(Qt::red));
}

}  // namespace
}  // namespace gm
