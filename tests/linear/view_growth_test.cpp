// The rich-text view shows a document in work and memory in proportion to its runs: a
// document of many short runs is laid out once, not once per run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "linear/alloc_counter.h"
#include "linear/hostile_inputs.h"
#include "ui/rich_text_view.h"
#include "content/rtf_reader.h"

namespace gm {
namespace {

alloc::Counts show(const std::string& rtf_text) {
    const rtf::Document doc = rtf::parse(rtf_text);
    RichTextView view(nullptr);
    view.resize(437, 251);
    return alloc::count([&] {
        view.set_document(doc);
        (void)view.document()->size();  // lays it out
    });
}

TEST(ViewGrowth, ManyShortRunsAreLaidOutInProportion) {
    if (!alloc::available()) GTEST_SKIP() << "heap counting is not available under sanitizers";
    // Both sizes stay below the view's bounds, so all of each is shown.
    for (auto make : {hostile::rtf_format_toggles, hostile::rtf_long_font_name}) {
        const alloc::Counts small = show(make(20 * 1000));
        const alloc::Counts large = show(make(200 * 1000));
        ASSERT_GT(small.total, 0u);
        // Ten times the runs, with room for capacity doubling (see the reader growth test).
        EXPECT_LE(large.total, 20 * small.total) << small.total << " then " << large.total;
        EXPECT_LE(large.peak, 20 * small.peak) << small.peak << " then " << large.peak;
    }
}

TEST(ViewGrowth, DocumentBeyondTheShownBoundsEndsInANote) {
    const std::string huge = hostile::rtf_format_toggles(2 * 1000 * 1000);
    const rtf::Document doc = rtf::parse(huge);
    ASSERT_GT(doc.spans.size(), RichTextView::kMaxShownRuns);
    RichTextView view(nullptr);
    const alloc::Counts cost = alloc::count([&] {
        view.set_document(doc);
        (void)view.document()->size();
    });
    const QString shown = view.toPlainText();
    EXPECT_TRUE(shown.startsWith("abcdabcd"));
    EXPECT_TRUE(shown.endsWith(RichTextView::kCutNote));
    EXPECT_LT(shown.size(), 100 * 1000);
    if (alloc::available()) {
        EXPECT_LT(cost.peak, 4 * huge.size()) << cost.peak;
    }

    const std::string long_text = "{\\rtf1 " + std::string(1'500'000, 'x') + "}";
    view.set_document(rtf::parse(long_text));
    EXPECT_EQ(view.toPlainText().count('x'), static_cast<qsizetype>(RichTextView::kMaxShownBytes));
    EXPECT_TRUE(view.toPlainText().endsWith(RichTextView::kCutNote));
}

TEST(ViewGrowth, OversizedFileIsRefusedWithItsReasonBeforeReading) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("big.rtf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(static_cast<qint64>(rtf::kMaxDocumentBytes) + 1));
    }
    RichTextView view(nullptr);
    EXPECT_FALSE(view.load_rtf_file(path));
    EXPECT_TRUE(view.load_error().contains("big.rtf")) << view.load_error().toStdString();
    EXPECT_TRUE(view.load_error().contains("16 MB"));
    EXPECT_TRUE(view.document()->isEmpty());
}

}  // namespace
}  // namespace gm
