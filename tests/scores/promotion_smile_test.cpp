// The smiling face beside the promotion notice sits on the notice's dark blue, not on a
// square of another colour: its corners show the notice's own background.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "promotion_setup.h"
#include "scores/summary_screen.h"
#include "support/world.h"
#include "ui/asset_names.h"

namespace gm {
namespace {

TEST(PromotionSmile, SitsOnTheNoticesDarkBlue) {
    test::World h(ContentTables{});
    for (const char* name : {screens::three_board, screens::goodbye, screens::help})
        h.stand_in(name);
    // The pictures the build painted, beside the history.
    const char* run_dir = std::getenv("GAVELMOOR_RUN_DIR");
    ASSERT_NE(run_dir, nullptr);
    for (const char* name : assets::all)
        std::filesystem::copy_file(std::filesystem::path(run_dir) / name,
                                   std::filesystem::path(h.folder.path()) / name);
    test::set_up_promotion(h);
    ASSERT_FALSE(::testing::Test::HasFailure());

    PromotionWaitTiming timing;
    timing.poll_ms = 0;
    timing.real_limit_ms = 60 * 60 * 1000;
    register_summary_screen(h.ctx, timing);
    ASSERT_TRUE(h.flow.open(screens::summary));
    SummaryScreen* summary = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<SummaryScreen*>(w); s && s->isVisible()) summary = s;
    ASSERT_NE(summary, nullptr);

    QWidget* overlay = summary->findChild<QWidget*>("promotion_overlay");
    QWidget* picture = summary->findChild<QWidget*>("promotion_picture");
    ASSERT_TRUE(overlay && overlay->isVisible());
    ASSERT_TRUE(picture && picture->isVisible());
    const QImage shown = overlay->grab().toImage();
    const QRgb notice = overlay->palette().color(QPalette::Window).rgb();
    const QRect r = picture->geometry();
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        EXPECT_EQ(QColor(shown.pixel(corner)).name().toStdString(),
                  QColor(notice).name().toStdString())
            << corner.x() << "," << corner.y();
    // The face itself is there, not only background.
    EXPECT_NE(shown.pixel(r.center()), notice);

    h.flow.end_program();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace gm
