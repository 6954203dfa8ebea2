// The readers cost time and memory in proportion to their input on the shapes that once
// made them slow or greedy. Each shape is read at 100 KB and at 1 MB; ten times the input
// may cost at most about ten times the heap work (bytes allocated in all, which tracks
// copying) and ten times the peak heap. A growing container doubles its capacity, which can
// make a linear reader's ratio up to 16; a quadratic one shows 100.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/content_file.h"
#include "content/essays.h"
#include "linear/alloc_counter.h"
#include "linear/hostile_inputs.h"
#include "content/rtf_reader.h"

namespace gm {
namespace {

constexpr std::size_t kSmall = 100 * 1000;
constexpr std::size_t kLarge = 1000 * 1000;
// Ten times the input, with room for capacity doubling and allocator rounding.
constexpr double kMaxGrowth = 20.0;

struct Shape {
    const char* name;
    std::function<std::string(std::size_t)> make;
    std::function<void(const std::string&)> read;
};

void expect_linear(const Shape& shape) {
    SCOPED_TRACE(shape.name);
    const std::string small = shape.make(kSmall);
    const std::string large = shape.make(kLarge);
    const alloc::Counts a = alloc::count([&] { shape.read(small); });
    const alloc::Counts b = alloc::count([&] { shape.read(large); });
    ASSERT_GT(a.total, 0u) << "nothing was counted";
    EXPECT_LE(static_cast<double>(b.total), kMaxGrowth * static_cast<double>(a.total))
        << "bytes allocated: " << a.total << " then " << b.total;
    EXPECT_LE(static_cast<double>(b.peak), kMaxGrowth * static_cast<double>(a.peak))
        << "peak heap: " << a.peak << " then " << b.peak;
    // And the memory stays within ten times the input itself.
    EXPECT_LE(b.peak, 10 * large.size()) << "peak heap " << b.peak << " for " << large.size();
}

TEST(ReaderGrowth, RichTextShapesReadInLinearMemoryAndWork) {
    if (!alloc::available()) GTEST_SKIP() << "heap counting is not available under sanitizers";
    auto rtf = [](const std::string& in) { EXPECT_FALSE(rtf::parse(in).text.empty()); };
    expect_linear({"long font name", hostile::rtf_long_font_name, rtf});
    expect_linear({"format toggles", hostile::rtf_format_toggles, rtf});
    expect_linear({"bare toggles", hostile::rtf_bare_toggles, rtf});
}

TEST(ReaderGrowth, ContentFileOfCountlessNamesKeepsFewRecords) {
    if (!alloc::available()) GTEST_SKIP() << "heap counting is not available under sanitizers";
    expect_linear({"many names", hostile::content_many_names, [](const std::string& in) {
                       const ContentLoad load = parse_content(in);
                       // every name counts but the last, whose field reaches the end
                       EXPECT_EQ(load.record_count, static_cast<int>(in.size() / 4) - 1);
                       EXPECT_EQ(load.tables.records.size(), kMaxContentRecords + 1u);
                   }});
}

TEST(ReaderGrowth, EssayOfCountlessShortParagraphs) {
    if (!alloc::available()) GTEST_SKIP() << "heap counting is not available under sanitizers";
    auto make = [](std::size_t size) {
        std::string s;
        while (s.size() < size) s += "Sixteen letters. And more.\r\n\r\n";
        return s;
    };
    expect_linear({"short paragraphs", make, [](const std::string& in) {
                       const auto paragraphs = split_paragraphs(in);
                       EXPECT_GT(whole_essay(paragraphs).size(), in.size() / 2);
                   }});
}

TEST(ReaderGrowth, DocumentBeyondTheLimitIsRefusedWithAReason) {
    const std::string huge(rtf::kMaxDocumentBytes + 1, 'x');
    const rtf::Document d = rtf::parse(huge);
    EXPECT_TRUE(d.text.empty());
    EXPECT_NE(d.error.find("16 MB"), std::string::npos) << d.error;
    const std::string at_limit = "{\\rtf1 " + std::string(rtf::kMaxDocumentBytes - 8, 'x') + "}";
    EXPECT_TRUE(rtf::parse(at_limit).error.empty());
}

}  // namespace
}  // namespace gm
