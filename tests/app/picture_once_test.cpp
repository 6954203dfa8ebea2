// The startup picture shows behind the splash and again behind the sign-in screen that
// follows it, from one decoding of its file, or, when it covers the window as the game's own
// does, drawn from its file without a decoded copy.

#include <QImage>

#include "app/startup_screen.h"
#include "content/content_tables.h"
#include "players/sign_in_screen.h"
#include "support/screen_world.h"
#include "ui/asset_names.h"
#include "ui/pixmap_cache.h"

namespace gm {
namespace {

class PictureOnceTest : public test::ScreenTest {
protected:
    PictureOnceTest() {
        stand_in_all();
        real<StartupScreen>(screens::startup, CloseRule::quiet, tables);
        real<SignInScreen>(screens::sign_in, CloseRule::goodbye_unless_reloading);
        ctx.data_dir = folder.path();
    }
    // True when the screen's background shows a picture rather than a plain colour.
    bool shows_picture(const std::string& screen) {
        ScreenWindow* w = window(screen);
        return w && w->shows_background_picture();
    }
    // Opens the splash and ticks it until the sign-in screen takes over.
    void splash_to_sign_in() {
        dialogs.push(Answer::yes);  // should the test screen be narrow
        ASSERT_TRUE(flow.open_and_display(screens::startup));
        EXPECT_TRUE(shows_picture(screens::startup));
        for (int t = 0; t < 80 && !flow.is_open(screens::sign_in); ++t)
            static_cast<StartupScreen*>(window(screens::startup))->tick();
        ASSERT_TRUE(flow.is_open(screens::sign_in));
        EXPECT_TRUE(shows_picture(screens::sign_in));
    }
};

TEST_F(PictureOnceTest, SplashAndSignInShowTheStartupPictureFromOneDecoding) {
    folder.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
    QImage capitol(64, 48, QImage::Format_RGB32);
    capitol.fill(QColor(40, 60, 120));
    ASSERT_TRUE(capitol.save(QString::fromStdString(folder.file(assets::background)), "BMP"));
    PixmapCache& cache = PixmapCache::shared();
    const int decodes_before = cache.decodes();

    splash_to_sign_in();

    // No other picture is in the folder, so the one decoding is the startup picture's.
    EXPECT_EQ(cache.decodes() - decodes_before, 1);
}

TEST_F(PictureOnceTest, AStartupPictureThatFillsTheWindowIsDrawnFromItsFileNeverDecodedWhole) {
    folder.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
    // The design's size: it covers the splash's client area and the smaller sign-in's.
    QImage capitol(788, 561, QImage::Format_RGB32);
    capitol.fill(QColor(40, 60, 120));
    const QString path = QString::fromStdString(folder.file(assets::background));
    ASSERT_TRUE(capitol.save(path, "BMP"));
    PixmapCache& cache = PixmapCache::shared();
    ASSERT_TRUE(cache.backdrop(path)) << "the test picture must be a plain 24-bit BMP";
    const int decodes_before = cache.decodes();

    dialogs.push(Answer::yes);  // should the test screen be narrow
    ASSERT_TRUE(flow.open_and_display(screens::startup));
    // What the splash paints in a corner no control covers is the picture's.
    const QImage splash = window(screens::startup)->client()->grab().toImage();
    EXPECT_EQ(splash.pixel(2, splash.height() - 3), capitol.pixel(2, capitol.height() - 3));
    for (int t = 0; t < 80 && !flow.is_open(screens::sign_in); ++t)
        static_cast<StartupScreen*>(window(screens::startup))->tick();
    ASSERT_TRUE(flow.is_open(screens::sign_in));
    EXPECT_TRUE(shows_picture(screens::sign_in));
    const QImage sign_in = window(screens::sign_in)->client()->grab().toImage();
    EXPECT_EQ(sign_in.pixel(2, 2), capitol.pixel(2, 2));

    EXPECT_EQ(cache.decodes(), decodes_before);
}

}  // namespace
}  // namespace gm
