// The asset generator: repeatable output, sound encoders, and a feature table that cannot
// quietly go wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>

#include "canvas.h"
#include "content/content_file.h"
#include "generate.h"
#include "image.h"
#include "portrait.h"
#include "portrait_paint.h"
#include "support/run_folder.h"
#include "support/temp_folder.h"
#include "wav.h"

namespace gm::assetgen {
namespace {

using gm::test::data_dir;
using gm::test::read_bytes;
using gm::test::TempFolder;

constexpr int kPortraits = GM_PORTRAIT_COUNT;

std::string table_path() {
    return (data_dir() / "portrait_features.txt").string();
}

std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(AssetGenerator, WritesTheSameBytesOnEveryRun) {
    TempFolder a, b;
    const GenerateResult first = generate_all(a.dir().string(), table_path(), kPortraits);
    ASSERT_TRUE(first.ok) << first.error;
    const GenerateResult second = generate_all(b.dir().string(), table_path(), kPortraits);
    ASSERT_TRUE(second.ok) << second.error;
    ASSERT_EQ(first.written, second.written);
    EXPECT_EQ(first.written.size(),
              2 * (kPortraits + design_picture_names().size()) + cue_names().size());
    for (const std::string& name : first.written) {
        const auto x = read_bytes(a.dir() / name), y = read_bytes(b.dir() / name);
        EXPECT_FALSE(x.empty()) << name;
        EXPECT_TRUE(x == y) << name << " differs between two runs";
    }
}

TEST(AssetGenerator, ReportsAMissingTableAndAnUnwritableFolderWithoutWritingAnything) {
    TempFolder out;
    const GenerateResult no_table =
        generate_all(out.dir().string(), (out.dir() / "absent.txt").string());
    EXPECT_FALSE(no_table.ok);
    EXPECT_NE(no_table.error.find("absent.txt"), std::string::npos) << no_table.error;
    EXPECT_TRUE(no_table.written.empty());
    EXPECT_TRUE(std::filesystem::is_empty(out.dir()));

    const GenerateResult no_folder =
        generate_all((out.dir() / "no" / "such").string(), table_path());
    EXPECT_FALSE(no_folder.ok);
    EXPECT_NE(no_folder.error.find("pres_1.bmp"), std::string::npos) << no_folder.error;
}

// The table may run ahead of the content (faces ready for records still to come): only the
// content's records are painted. A table behind the content stops the run before it writes.
TEST(AssetGenerator, PaintsTheRecordsOfTheContentFromALongerTableAndRefusesAShorterOne) {
    TempFolder out;
    const std::filesystem::path table = out.dir() / "table.txt";
    {
        std::ofstream f(table);
        f << "president 1 A\nhair bald\npresident 2 B\nmouth grin\npresident 3 C\n";
    }
    std::filesystem::create_directory(out.dir() / "two");
    const GenerateResult painted = generate_all((out.dir() / "two").string(), table.string(), 2);
    ASSERT_TRUE(painted.ok) << painted.error;
    const std::set<std::string> written(painted.written.begin(), painted.written.end());
    EXPECT_TRUE(written.count("pres_2.bmp") && written.count("pres_2@2x.bmp"));
    EXPECT_FALSE(written.count("pres_3.bmp"));
    EXPECT_FALSE(std::filesystem::exists(out.dir() / "two" / "pres_3.bmp"));

    std::filesystem::create_directory(out.dir() / "four");
    const GenerateResult four = generate_all((out.dir() / "four").string(), table.string(), 4);
    EXPECT_FALSE(four.ok);
    EXPECT_NE(four.error.find("has 3 presidents, not the 4"), std::string::npos) << four.error;
    EXPECT_TRUE(std::filesystem::is_empty(out.dir() / "four"));
}

TEST(BitmapEncoder, WritesBottomUpRowsPaddedToFourBytes) {
    Image img(3, 2);
    img.set(0, 0, {10, 20, 30});  // top-left
    img.set(2, 1, {40, 50, 60});  // bottom-right
    const auto bmp = encode_bmp(img);
    ASSERT_EQ(bmp.size(), 54u + 2 * 12u);  // 3 pixels = 9 bytes, padded to 12
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(u32(bmp, 2), bmp.size());
    EXPECT_EQ(u32(bmp, 10), 54u);  // pixel data offset
    EXPECT_EQ(u32(bmp, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(u32(bmp, 18), 3u);
    EXPECT_EQ(u32(bmp, 22), 2u);  // positive height: bottom-up
    EXPECT_EQ(u16(bmp, 28), 24u);
    EXPECT_EQ(u32(bmp, 30), 0u);  // uncompressed
    // The first stored row is the bottom one, in blue-green-red order, then zero padding.
    EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + 60, bmp.begin() + 66),
              (std::vector<std::uint8_t>{60, 50, 40, 0, 0, 0}));
    EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + 66, bmp.begin() + 69),
              (std::vector<std::uint8_t>{30, 20, 10}));
}

TEST(WaveEncoder, ClampsSamplesAndWritesAMonoPcmHeader) {
    const auto pcm = to_pcm16({0.0f, 1.0f, -1.0f, 1.5f, -2.0f, std::nanf("")});
    EXPECT_EQ(pcm, (std::vector<std::int16_t>{0, 32767, -32767, 32767, -32767, 0}));
    const auto wav = encode_wav(pcm);
    ASSERT_EQ(wav.size(), 44u + 12u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(u32(wav, 4), wav.size() - 8);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u16(wav, 20), 1u);  // PCM
    EXPECT_EQ(u16(wav, 22), 1u);  // mono
    EXPECT_EQ(u32(wav, 24), 22050u);
    EXPECT_EQ(u32(wav, 28), 44100u);
    EXPECT_EQ(u16(wav, 34), 16u);
    EXPECT_EQ(u32(wav, 40), 12u);
    EXPECT_EQ(u16(wav, 46), 32767u);
}

TEST(PortraitTable, NamesTheLineOfEveryFault) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"president 1 A\nhair bald\npresident 3 C\n", "line 3: expected 'president 2"},
        {"hair bald\n", "line 1: 'hair' before the first 'president' line"},
        {"president 1 A\nnose hooked\n", "line 2: unknown nose 'hooked'"},
        {"president 1 A\nskin #12345\n", "line 2: bad colour '#12345'"},
        {"president 1 A\nface width=40\n", "line 2: bad number '40'"},
        {"president 1 A\nface width=wide\n", "line 2: bad number 'wide'"},
        {"president 1 A\n\n# comment\nmonocle left\n", "line 4: unknown key 'monocle'"},
        {"president 1 A\nhair short colour=#101010 shine=2\n", "line 2: unknown setting 'shine'"},
        {"president 1 A\nhair short colour=#101010 curly\n",
         "line 2: value 'curly' after a setting"},
        {"president 1 A\nmouth smile grin\n", "line 2: too many values for mouth"},
    };
    for (const Case& c : cases) {
        const PortraitTable t = parse_portrait_table(c.text);
        EXPECT_NE(t.error.find(c.expected), std::string::npos) << c.text << "\n-> " << t.error;
    }
}

TEST(PortraitTable, ReadsSettingsAndKeepsDefaultsForTheRest) {
    const PortraitTable t = parse_portrait_table(
        "president 1 Test Person\r\nhair tousled colour=#102030 part=right\r\nbeard chin_curtain "
        "length=7\r\n"
        "president 2 Other\r\n");
    ASSERT_TRUE(t.error.empty()) << t.error;
    ASSERT_EQ(t.portraits.size(), 2u);
    const Sitter& p = t.portraits[0];
    EXPECT_EQ(p.name, "Test Person");
    EXPECT_EQ(p.hair, HairStyle::tousled);
    EXPECT_EQ(p.part_side, 1);
    EXPECT_EQ(p.beard, Beard::chin_curtain);
    EXPECT_FLOAT_EQ(p.beard_length, 7.0f);
    // A beard without its own colour takes the hair's.
    EXPECT_FLOAT_EQ(p.beard_color.r, 0x10);
    EXPECT_FLOAT_EQ(p.beard_color.b, 0x30);
    EXPECT_EQ(t.portraits[1].hair, Sitter{}.hair);

    // The features that set one man apart: a tilted head, a cleft chin, a stiff high collar,
    // long hair behind the ears, a staring eye, a long nose, an untrimmed beard.
    const PortraitTable f = parse_portrait_table(
        "president 1 A\nface tilt=-9 dimple=0.5\ncollar cravat height=1\nhair swept_back "
        "length=9\neyes #101010 open=1.4\nnose long size=1.7 length=2.5\nbeard full ragged=1\n"
        "build stout\n");
    ASSERT_TRUE(f.error.empty()) << f.error;
    const Sitter& q = f.portraits[0];
    EXPECT_FLOAT_EQ(q.head_tilt, -9.0f);
    EXPECT_FLOAT_EQ(q.chin_dimple, 0.5f);
    EXPECT_FLOAT_EQ(q.collar_height, 1.0f);
    EXPECT_FLOAT_EQ(q.hair_length, 9.0f);
    EXPECT_FLOAT_EQ(q.eye_open, 1.4f);
    EXPECT_FLOAT_EQ(q.nose_size, 1.7f);
    EXPECT_FLOAT_EQ(q.nose_length, 2.5f);
    EXPECT_FLOAT_EQ(q.beard_ragged, 1.0f);
    EXPECT_GT(q.build, Sitter{}.build);
    EXPECT_NE(parse_portrait_table("president 1 A\nface tilt=20\n").error.find("bad number '20'"),
              std::string::npos);

    // The parts a face is known by: its chin and cheekbones, the eyes' shape and lids, the
    // brows' set, the nose's bridge and hook, the mouth's width, lips and set, lines of age.
    const PortraitTable k = parse_portrait_table(
        "president 1 A\nface jut=-0.5 cheekbones=0.8\neyes #101010 size=0.9 spacing=-1.5 "
        "tilt=-0.6 lids=0.6 deep=0.5 bags=0.7\nbrows arch=0.7 slope=0.8 height=-1\nnose "
        "straight bridge=1.3 tip=1.4 hook=0.9\nmouth pursed width=0.8 lips=0.4 set=-0.9 skew=0.5\n"
        "ears stick=0.6\nskin_marks sag=0.5 furrow=0.7 crows=0.8\nextra mole\n");
    ASSERT_TRUE(k.error.empty()) << k.error;
    const Sitter& m = k.portraits[0];
    EXPECT_FLOAT_EQ(m.chin_jut, -0.5f);
    EXPECT_FLOAT_EQ(m.cheekbones, 0.8f);
    EXPECT_FLOAT_EQ(m.eye_spacing, -1.5f);
    EXPECT_FLOAT_EQ(m.eye_tilt, -0.6f);
    EXPECT_FLOAT_EQ(m.lids, 0.6f);
    EXPECT_FLOAT_EQ(m.deep_set, 0.5f);
    EXPECT_FLOAT_EQ(m.eye_bags, 0.7f);
    EXPECT_FLOAT_EQ(m.brow_slope, 0.8f);
    EXPECT_FLOAT_EQ(m.brow_height, -1.0f);
    EXPECT_FLOAT_EQ(m.nose_hook, 0.9f);
    EXPECT_FLOAT_EQ(m.mouth_set, -0.9f);
    EXPECT_FLOAT_EQ(m.lips, 0.4f);
    EXPECT_FLOAT_EQ(m.mouth_skew, 0.5f);
    EXPECT_FLOAT_EQ(m.ear_stick, 0.6f);
    EXPECT_FLOAT_EQ(m.furrow, 0.7f);
    EXPECT_TRUE(m.mole);
    EXPECT_NE(
        parse_portrait_table("president 1 A\nmouth grin set=2\n").error.find("bad number '2'"),
        std::string::npos);
}

// The head's outline and the placing of its features: a tall forehead sets the features
// lower, a pear narrows the crown, a square jaw sits lower. Pushed to every end at once, the
// features keep their order from brow to chin and stay inside the face.
TEST(PortraitTable, HeadShapeMovesOutlineAndFeatures) {
    const PortraitTable t = parse_portrait_table(
        "president 1 A\nface temples=0.8 forehead=1 midface=-1 square=1\n"
        "president 2 B\nface temples=1.2 forehead=-1 midface=1\n");
    ASSERT_TRUE(t.error.empty()) << t.error;
    const Sitter &pear = t.portraits[0], &egg = t.portraits[1];
    EXPECT_FLOAT_EQ(pear.temples, 0.8f);
    EXPECT_FLOAT_EQ(pear.forehead, 1.0f);
    EXPECT_FLOAT_EQ(pear.midface, -1.0f);
    EXPECT_FLOAT_EQ(pear.square, 1.0f);
    const paint::Geo a = paint::make_geo(pear), b = paint::make_geo(egg),
                     plain = paint::make_geo({});
    EXPECT_GT(a.eye_y, plain.eye_y);
    EXPECT_LT(b.eye_y, plain.eye_y);
    EXPECT_LT(a.sk_rx, plain.sk_rx);
    EXPECT_GT(b.sk_rx, plain.sk_rx);
    EXPECT_GT(a.jaw_y, plain.jaw_y);
    for (const Sitter& extreme : {pear, egg}) {
        for (float length : {0.8f, 1.32f}) {
            Sitter s = extreme;
            s.face_length = length;
            s.nose_length = 4.0f;
            const paint::Geo g = paint::make_geo(s);
            EXPECT_LT(g.brow_y, g.eye_y);
            EXPECT_LT(g.eye_y, g.nose_y);
            EXPECT_LT(g.nose_y, g.mouth_y);
            EXPECT_LT(g.mouth_y + 2.0f, g.chin) << s.name << " length " << length;
            EXPECT_GT(g.top, 0.0f);
        }
    }
    EXPECT_NE(parse_portrait_table("president 1 A\nface temples=2\n").error.find("bad number"),
              std::string::npos);
}

// A beard split at the chin leaves a notch of what lies behind it under the chin, and a
// forelock lays hair over the forehead where a plain cut shows skin.
TEST(PortraitTable, SplitBeardAndForelockPaintWhereTheySay) {
    const PortraitTable t = parse_portrait_table(
        "president 1 A\nbeard full colour=#00c000 length=18\nhair short colour=#00c000 part=right\n"
        "president 2 B\nbeard full colour=#00c000 length=18 split=1\n"
        "hair short colour=#00c000 part=right forelock=1\n");
    ASSERT_TRUE(t.error.empty()) << t.error;
    const Sitter &plain = t.portraits[0], &marked = t.portraits[1];
    EXPECT_FLOAT_EQ(marked.beard_split, 1.0f);
    EXPECT_FLOAT_EQ(marked.forelock, 1.0f);
    const paint::Geo g = paint::make_geo(plain);
    auto green = [](const Image& img, float x, float y) {
        const Rgb8 p = img.at(static_cast<int>(x), static_cast<int>(y));
        return p.g > p.r + 60 && p.g > p.b + 60;
    };
    const Image a = render_portrait(plain), b = render_portrait(marked);
    const float notch_y = g.chin + 18.0f * 0.9f;
    EXPECT_TRUE(green(a, g.cx, notch_y));
    EXPECT_FALSE(green(b, g.cx, notch_y));
    const float lock_x = g.cx + 0.12f * g.fw + 1.0f, lock_y = g.top + 0.19f * g.H + 2.5f;
    EXPECT_FALSE(green(a, lock_x, lock_y));
    EXPECT_TRUE(green(b, lock_x, lock_y));
}

// A turned canvas draws every shape turned about its pivot, and drawing after the turn is
// cleared lands where it is asked to: a head can lean while the clothes stay upright.
TEST(Canvas, TurnsShapesAboutThePivotUntilCleared) {
    const Color white = hex(0xffffff), red = hex(0xff0000), blue = hex(0x0000ff);
    Canvas cv(40, 40, 2);
    cv.fill(rect_path(0, 0, 40, 40), white);
    cv.set_rotation(90.0f, {20, 20});
    cv.fill(rect_path(28, 18, 32, 22), red);  // right of the pivot, turned to below it
    cv.clear_rotation();
    cv.fill(rect_path(28, 8, 32, 12), blue);  // drawn as given
    const Image img = cv.resolve();
    EXPECT_EQ(img.at(20, 30).r, 255);
    EXPECT_EQ(img.at(20, 30).g, 0);
    EXPECT_EQ(img.at(30, 20).g, 255);  // nothing left where the red square was given
    EXPECT_EQ(img.at(30, 10).b, 255);
    EXPECT_EQ(img.at(30, 10).r, 0);
}

// An enlarged canvas draws shapes, soft spots and shader colours grown about the pivot, as
// one picture brought closer; drawing after the zoom is cleared lands where it is asked to.
TEST(Canvas, EnlargesShapesAndShadersAboutThePivotUntilCleared) {
    const Color white = hex(0xffffff), red = hex(0xff0000), blue = hex(0x0000ff);
    Canvas cv(40, 40, 2);
    cv.fill(rect_path(0, 0, 40, 40), white);
    cv.set_zoom(2.0f, {20, 20});
    cv.fill(rect_path(22, 22, 26, 26), red);  // grown to 24..32 each way
    // A shader split at x = 21 in the drawing's measures splits the picture at x = 22.
    cv.fill_with(rect_path(18, 10, 24, 12), [&](float x, float) { return x < 21.0f ? blue : red; });
    cv.clear_zoom();
    cv.fill(rect_path(2, 2, 4, 4), blue);  // drawn as given
    const Image img = cv.resolve();
    EXPECT_EQ(img.at(30, 30).r, 255);
    EXPECT_EQ(img.at(30, 30).g, 0);
    EXPECT_EQ(img.at(23, 23).g, 255);  // inside the square as given, outside the grown one
    EXPECT_EQ(img.at(20, 1).b, 255);
    EXPECT_EQ(img.at(24, 1).r, 255);
    EXPECT_EQ(img.at(24, 1).b, 0);
    EXPECT_EQ(img.at(3, 3).b, 255);
    EXPECT_EQ(img.at(3, 3).r, 0);
}

// The table must follow the record order of the content file, or every card would carry
// the wrong face.
TEST(PortraitTable, FollowsTheRecordOrderOfTheContentFile) {
    const PortraitTable t = read_portrait_table(table_path());
    ASSERT_TRUE(t.error.empty()) << t.error;
    ASSERT_GE(t.portraits.size(), static_cast<std::size_t>(kPortraits));
    const ContentLoad content = load_content_file(data_dir().string());
    if (!content.ok) GTEST_SKIP() << "no content file yet: " << content.error;
    const auto& records = content.tables.records;  // [0] holds the lines before the first name
    EXPECT_EQ(records.size() - 1, static_cast<std::size_t>(kPortraits));
    for (std::size_t n = 1; n < records.size() && n <= t.portraits.size(); ++n)
        EXPECT_EQ(t.portraits[n - 1].name, records[n].name) << "record " << n;
}

// Every face must be told apart from every other at card size: no two portraits may be
// near copies of each other. Two entries alike but for their noise texture differ by about
// 2 (mean difference per channel, 0..255); a shared background and hair colour alone bring
// two different faces down to about 10. Every entry of the table counts, also those waiting
// for their records; today's closest pair stands near 13.
TEST(Portraits, AnyTwoDifferClearly) {
    const PortraitTable t = read_portrait_table(table_path());
    ASSERT_TRUE(t.error.empty()) << t.error;
    std::vector<Image> images;
    for (const Sitter& p : t.portraits) images.push_back(render_portrait(p));
    for (const Image& img : images) {
        ASSERT_EQ(img.width(), kPortraitWidth);
        ASSERT_EQ(img.height(), kPortraitHeight);
    }
    std::string too_alike;
    double closest = 1e9;
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j) {
            double sum = 0;
            for (int y = 0; y < kPortraitHeight; ++y)
                for (int x = 0; x < kPortraitWidth; ++x) {
                    const Rgb8 a = images[i].at(x, y), b = images[j].at(x, y);
                    sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                }
            const double mean = sum / (3.0 * kPortraitWidth * kPortraitHeight);
            closest = std::min(closest, mean);
            if (mean < 12.0)
                too_alike += " " + std::to_string(i + 1) + "/" + std::to_string(j + 1) + " (" +
                             std::to_string(mean) + ")";
        }
    EXPECT_TRUE(too_alike.empty()) << "portraits too alike:" << too_alike;
    RecordProperty("closest_mean_difference", std::to_string(closest));
}

}  // namespace
}  // namespace gm::assetgen
