// The double-size pictures for screens of high pixel density: each design-size picture has
// a copy of exactly twice its width and height with the same drawing in finer detail, and
// the design-size files themselves keep their bytes (the content format names them).

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "generate.h"
#include "support/run_folder.h"
#include "support/temp_folder.h"

namespace gm::assetgen {
namespace {

using gm::test::data_dir;
using gm::test::read_bytes;
using gm::test::TempFolder;

bool is_double_size(const std::string& name) {
    return name.find("@2x") != std::string::npos;
}

bool is_picture(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0;
}

// Mean difference per channel (0..255) between the small picture and the large one with
// each 2 x 2 block averaged: small for the same drawing, large for another one.
double mean_difference(const QImage& small, const QImage& large) {
    double sum = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb s = small.pixel(x, y);
            const QRgb a = large.pixel(2 * x, 2 * y), b = large.pixel(2 * x + 1, 2 * y);
            const QRgb c = large.pixel(2 * x, 2 * y + 1), d = large.pixel(2 * x + 1, 2 * y + 1);
            sum += std::abs((qRed(a) + qRed(b) + qRed(c) + qRed(d)) / 4.0 - qRed(s));
            sum += std::abs((qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d)) / 4.0 - qGreen(s));
            sum += std::abs((qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d)) / 4.0 - qBlue(s));
        }
    return sum / (3.0 * small.width() * small.height());
}

// The share of 2 x 2 blocks of the large picture whose four pixels are not all alike: 0 for
// a picture that only repeats the pixels of the small one.
double detailed_share(const QImage& large) {
    int detailed = 0, blocks = 0;
    for (int y = 0; y + 1 < large.height(); y += 2)
        for (int x = 0; x + 1 < large.width(); x += 2) {
            const QRgb a = large.pixel(x, y);
            ++blocks;
            detailed += large.pixel(x + 1, y) != a || large.pixel(x, y + 1) != a ||
                        large.pixel(x + 1, y + 1) != a;
        }
    return blocks ? static_cast<double>(detailed) / blocks : 0;
}

class DoubleSizePictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        result_ = new GenerateResult(generate_all(folder_->dir().string(),
                                                  (data_dir() / "portrait_features.txt").string(),
                                                  GM_PORTRAIT_COUNT));
    }
    static void TearDownTestSuite() {
        delete result_;
        delete folder_;
    }
    static QImage read(const std::string& name) {
        return QImage(QString::fromStdString((folder_->dir() / name).string()));
    }
    static TempFolder* folder_;
    static GenerateResult* result_;
};

TempFolder* DoubleSizePictures::folder_ = nullptr;
GenerateResult* DoubleSizePictures::result_ = nullptr;

TEST_F(DoubleSizePictures, EveryPictureHasACopyOfTwiceItsSizeWithTheSameDrawing) {
    ASSERT_TRUE(result_->ok) << result_->error;
    const std::set<std::string> written(result_->written.begin(), result_->written.end());
    int pairs = 0;
    for (const std::string& name : result_->written) {
        if (!is_picture(name) || is_double_size(name)) continue;
        const std::string copy = double_size_name(name);
        ASSERT_TRUE(written.count(copy)) << name << " has no double-size copy";
        const QImage small = read(name), large = read(copy);
        ASSERT_FALSE(small.isNull()) << name;
        ASSERT_FALSE(large.isNull()) << copy;
        EXPECT_EQ(large.size(), small.size() * 2) << copy;
        // The same drawing: averaged down it is within a level or two of the small one (a
        // shifted or different drawing differs by tens).
        EXPECT_LT(mean_difference(small, large), 2.0) << copy;
        // Painted at its size, not enlarged: most 2 x 2 blocks of a portrait hold more than
        // one colour (the painted portraits have 74 to 87 %).
        if (name.rfind("pres_", 0) == 0) {
            EXPECT_GT(detailed_share(large), 0.5) << copy;
        }
        ++pairs;
    }
    EXPECT_EQ(pairs, GM_PORTRAIT_COUNT + static_cast<int>(design_picture_names().size()));
}

TEST_F(DoubleSizePictures, TheDesignSizeFilesKeepTheirBytes) {
    ASSERT_TRUE(result_->ok) << result_->error;
    std::uint64_t digest = 14695981039346656037ull;  // FNV-1a over names and bytes
    auto add = [&digest](std::uint8_t byte) {
        digest ^= byte;
        digest *= 1099511628211ull;
    };
    for (const std::string& name : result_->written) {
        if (!is_picture(name) || is_double_size(name)) continue;
        for (char c : name) add(static_cast<std::uint8_t>(c));
        for (std::uint8_t b : read_bytes(folder_->dir() / name)) add(b);
    }
    // A deliberate change of a design-size picture changes this value too: then set it anew.
    // The portraits painted follow the content's records, so each count has its own value.
    const std::map<int, std::uint64_t> expected = {{41, 0x723a881a571f8c50ull},
                                                   {45, 0x6262f8b5791c3ec6ull}};
    const auto it = expected.find(GM_PORTRAIT_COUNT);
    ASSERT_NE(it, expected.end()) << "no digest for " << GM_PORTRAIT_COUNT
                                  << " portraits yet; this run's is 0x" << std::hex << digest;
    EXPECT_EQ(digest, it->second);
}

}  // namespace
}  // namespace gm::assetgen
