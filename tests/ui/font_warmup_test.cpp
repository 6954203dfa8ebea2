// The screens' fonts and the summary's pictures met while the splash plays: the warm-up takes
// one font per pass of the event loop and none within the call that starts it, its list holds
// every font the score summary sets on its controls, so that opening the summary matches no
// font anew, and pictures decoded ahead are not decoded again.

#include "ui/font_warmup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>

#include "core/screen_flow.h"
#include "scores/summary_screen.h"
#include "support/temp_folder.h"
#include "support/world.h"
#include "ui/pixmap_cache.h"

namespace gm {
namespace {

TEST(FontWarmup, StartsOnTheNextPassAndWarmsOneFontPerPass) {
    std::vector<QFont> fonts = screen_qfonts();
    // With a single font, a warm-up that did everything in one pass would also meet the per-pass
    // bound below.
    ASSERT_GE(fonts.size(), 3u);
    FontWarmup warmup(fonts);
    int done = 0;
    warmup.start([&] { ++done; });
    // Adding 100 keeps the two callbacks apart: were this one to run as well, done would end at
    // 101 instead of 1.
    warmup.start([&] { done += 100; });  // a second start is ignored
    EXPECT_EQ(warmup.warmed(), 0);

    int passes = 0;
    // The cap of 1000 passes turns a warm-up that never finishes into a failed check instead of a
    // hang.
    while (done == 0 && passes < 1000) {
        QCoreApplication::processEvents();
        ++passes;
        EXPECT_LE(warmup.warmed(), passes);
    }
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(warmup.finished());
    EXPECT_EQ(warmup.warmed(), static_cast<int>(fonts.size()));
    // Further passes after the end would show a callback that fires twice.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(done, 1);
}

TEST(FontWarmup, StopsWhenDestroyed) {
    int done = 0;
    {
        // The inner scope destroys the warm-up before the event loop has run, so a step still
        // queued would have to outlive its object to reach done.
        FontWarmup warmup(screen_qfonts());
        warmup.start([&] { ++done; });
    }
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(done, 0);
}

TEST(PictureWarmup, DecodesEachPictureOnceAfterTheCallThenServesItFromMemory) {
    test::TempFolder folder;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString panel = QString::fromStdString(folder.file("panel.bmp"));
    const QString strip = QString::fromStdString(folder.file("strip.bmp"));
    ASSERT_TRUE(picture.save(panel));
    ASSERT_TRUE(picture.save(strip));
    PixmapCache& cache = PixmapCache::shared();
    // The cache is shared by the whole process, so pictures from earlier tests are dropped first,
    // and decodes are counted from before, not from zero.
    cache.clear();
    const int before = cache.decodes();

    int done = 0;
    decode_pictures_when_idle({panel, strip}, [&] { ++done; });
    EXPECT_EQ(cache.decodes(), before);  // nothing within the call
    for (int i = 0; i < 50 && done == 0; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cache.decodes(), before + 2);
    EXPECT_FALSE(cache.get(panel).isNull());
    EXPECT_FALSE(cache.get(strip).isNull());
    // Still before + 2: both get() calls above were answered without another decode.
    EXPECT_EQ(cache.decodes(), before + 2);
    cache.clear();
}

bool same_font(const QFont& a, const QFont& b) {
    return a.families() == b.families() && a.pointSizeF() == b.pointSizeF() &&
           a.bold() == b.bold() && a.italic() == b.italic();
}

TEST(FontWarmup, CoversEveryFontTheSummarySets) {
    test::World w(ContentTables{});
    for (const char* name : {screens::three_board, screens::six_board, screens::iq_test,
                             screens::goodbye, screens::help})
        w.stand_in(name);
    w.session.subject_caption = "All Presidents";
    w.session.game_level = 3;
    w.session.last_game_score = 100;
    register_summary_screen(w.ctx, {});
    ASSERT_TRUE(w.flow.open(screens::summary));
    SummaryScreen* summary = nullptr;
    // The flow opens the screen by name, so the test looks for it among the top-level windows; a
    // hidden summary is passed over.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<SummaryScreen*>(top); s && s->isVisible()) summary = s;
    ASSERT_NE(summary, nullptr);

    const std::vector<QFont> warmed = screen_qfonts();
    int checked = 0;
    for (QWidget* control : summary->findChildren<QWidget*>()) {
        // Qt sets this attribute on widgets given a font of their own; those that merely inherit
        // one are skipped.
        if (!control->testAttribute(Qt::WA_SetFont)) continue;
        const QFont font = control->font();
        ++checked;
        EXPECT_TRUE(std::any_of(warmed.begin(), warmed.end(),
                                [&](const QFont& f) { return same_font(f, font); }))
            << control->objectName().toStdString() << ": " << font.toString().toStdString();
    }
    // Without this, a summary with no fonts set would pass with nothing compared.
    EXPECT_GT(checked, 20);
    w.flow.end_program();
    // processEvents() alone does not carry out deleteLater() here, so pending deletions are forced
    // while w still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace gm
