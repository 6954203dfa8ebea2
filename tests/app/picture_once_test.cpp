// The startup picture shows behind the splash and again behind the sign-in screen that
// follows it, from one decoding of its file.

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
        return w && !w->client()->palette().brush(QPalette::Window).texture().isNull();
    }
};

TEST_F(PictureOnceTest, SplashAndSignInShowTheStartupPictureFromOneDecoding) {
    folder.write("presidents_numb.txt", test::content_file_text(test::quoted_content()));
    QImage capitol(64, 48, QImage::Format_RGB32);
    capitol.fill(QColor(40, 60, 120));
    ASSERT_TRUE(capitol.save(QString::fromStdString(folder.file(assets::background)), "BMP"));
    PixmapCache& cache = PixmapCache::shared();
    const int decodes_before = cache.decodes();

    dialogs.push(Answer::yes);  // should the test screen be narrow
    ASSERT_TRUE(flow.open_and_display(screens::startup));
    EXPECT_TRUE(shows_picture(screens::startup));
    for (int t = 0; t < 80 && !flow.is_open(screens::sign_in); ++t)
        static_cast<StartupScreen*>(window(screens::startup))->tick();
    ASSERT_TRUE(flow.is_open(screens::sign_in));
    EXPECT_TRUE(shows_picture(screens::sign_in));

    // No other picture is in the folder, so the one decoding is the startup picture's.
    EXPECT_EQ(cache.decodes() - decodes_before, 1);
}

}  // namespace
}  // namespace gm
