#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPixmapCache>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

#include "support/screen_world.h"
#include "support/world.h"
#include "ui/accessible_roles.h"
#include "ui/controls.h"
#include "ui/rich_text_view.h"
#include "ui/screen_window.h"

namespace gm {
namespace {

TEST(RichTextView, OffsetsCountCrLfAsTwoCharacters) {
    RichTextView view(nullptr);
    // Two paragraphs joined by CR LF CR LF, as the essay forms are.
    const std::string text = "First paragraph here.\r\n\r\nSecond one. Bold this sentence.";
    view.set_plain_text(text);
    view.set_all_regular();
    const std::string target = " Bold this sentence";
    const int start = static_cast<int>(text.find(target));
    view.select(start, static_cast<int>(target.size()));
    view.set_selection_bold(true);
    const auto spans = view.bold_spans();
    ASSERT_EQ(spans.size(), 1u);
    const QString doc = view.toPlainText();
    EXPECT_EQ(doc.mid(spans[0].first, spans[0].second - spans[0].first).toStdString(), target);
    view.set_caret(start);
    EXPECT_EQ(view.textCursor().position(), view.document_position(start));
    view.set_caret(100000);  // past the end: clamped, no crash
}

TEST(RichTextView, LoadsRtfWithBoldHeadingAndReportsMissingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("help.rtf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 {\\b Heading}\\par Body text.\\par}");
    }
    RichTextView view(nullptr);
    ASSERT_TRUE(view.load_rtf_file(path));
    EXPECT_EQ(view.toPlainText(), "Heading\nBody text.\n");
    const auto spans = view.bold_spans();
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans[0].first, 0);
    EXPECT_EQ(spans[0].second, 7);
    EXPECT_FALSE(view.load_rtf_file(dir.filePath("missing.rtf")));
    // A named pipe that nobody writes to, or a folder, in the file's place: refused at once,
    // and said so.
    const QString pipe = dir.filePath("pipe.rtf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.rtf"));
    for (const QString& odd : {pipe, dir.filePath("folder.rtf")}) {
        EXPECT_FALSE(view.load_rtf_file(odd));
        EXPECT_TRUE(view.load_error().contains("is not a file")) << view.load_error().toStdString();
    }
}

TEST(Controls, ImageTakesPictureSizeUnlessStretched) {
    ImageControl image(nullptr);
    image.resize(85, 101);
    QPixmap pm(40, 30);
    pm.fill(Qt::red);
    image.set_picture(pm);
    EXPECT_EQ(image.size(), QSize(40, 30));
    image.set_stretch(true);
    image.resize(200, 100);
    EXPECT_EQ(image.size(), QSize(200, 100));
    EXPECT_FALSE(image.load("/nonexistent/picture.bmp"));
    EXPECT_FALSE(image.has_picture());
}

TEST(Controls, TwipsConvertAtFifteenToThePixel) {
    EXPECT_EQ(ScreenWindow::px(11820), 788);
    EXPECT_EQ(ScreenWindow::px(8415), 561);
    EXPECT_EQ(ScreenWindow::px(7), 0);
    EXPECT_EQ(ScreenWindow::px(8), 1);
    EXPECT_EQ(ScreenWindow::twips(800), 12000);
}

// The roles a reader is told: a label pressed like a button is a button, a part told elsewhere
// is not there, a radio button that is not exclusive is still a radio button.
TEST(AccessibleRoles, GiveLabelsAndRadioButtonsTheRolesAPlayerMeets) {
    install_accessible_roles();
    QWidget window;
    auto* card = new ClickLabel(&window);
    auto* part = new RoleLabel("part", &window);
    auto* option = new ChoiceButton("Adams", &window);
    option->setAutoExclusive(false);
    set_accessible_role(card, AccessibleRole::button);
    set_accessible_role(part, AccessibleRole::hidden);
    set_accessible_role(option, AccessibleRole::radio);
    card->setAccessibleName("Clue: born in Ohio");
    int clicks = 0;
    QObject::connect(card, &ClickLabel::clicked, [&clicks] { ++clicks; });
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(card);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "Clue: born in Ohio");
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(part)->state().invisible);
    QAccessibleInterface* o = QAccessible::queryAccessibleInterface(option);
    EXPECT_EQ(o->role(), QAccessible::RadioButton);
    EXPECT_EQ(o->text(QAccessible::Name), "Adams");
    option->setChecked(true);
    EXPECT_TRUE(o->state().checked);
}

// Screens of one size stand in one place, whenever each asked to be centred: the IQ test asks
// before its menu bar is there, the boards once they are built.
TEST(ScreenWindowPlace, AScreenIsCentredForTheSizeItShowsWith) {
    test::ScreenWorld world;
    auto with_menu = [](ScreenWindow& w) {
        auto* bar = new QMenuBar;
        bar->addMenu("Level");
        w.install_menu_bar(bar);
    };
    ScreenWindow early(world.ctx, "early");
    early.set_client_size(780, 515);
    early.center_on_screen();
    with_menu(early);
    early.show();
    ScreenWindow late(world.ctx, "late");
    late.set_client_size(780, 515);
    with_menu(late);
    late.center_on_screen();
    late.show();
    ASSERT_EQ(early.size(), late.size());
    EXPECT_EQ(early.pos(), late.pos());
}

// The style keeps the faces of every screen's buttons in Qt's shared pixmap cache, under keys
// no later screen meets; under Qt's default limit of 10 MB they piled up round after round.
TEST(ScreenWindowMemory, AScreenCapsQtsSharedPixmapCacheAtOneMebibyte) {
    test::World world;
    ScreenWindow screen(world.ctx, "any_form");
    EXPECT_LE(QPixmapCache::cacheLimit(), 1024);
}

}  // namespace
}  // namespace gm
