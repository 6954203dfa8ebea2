// The pres_tz window renders its rules: portraits (or their neutral stand-in when a file is
// missing), the essay view with the clue's sentence bold, and the status bar.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <cmath>

#include "boards/shared/board_screen.h"
#include "boards/six/board.h"
#include "boards/six/layout.h"
#include "support/board_harness.h"

namespace gm::six {
namespace {

class SixScreenTest : public ::testing::Test {
protected:
    board::BoardScreen* open(int level) {
        h = std::make_unique<test::BoardHarness>(test::six_setup(level, 0));
        register_board_screen(h->ctx, six::description(), h->game);
        EXPECT_TRUE(h->flow.open(screens::six_board));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == screens::six_board && w->isVisible())
                return qobject_cast<board::BoardScreen*>(w);
        return nullptr;
    }
    void TearDown() override {
        if (h) h->flow.end_program();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::unique_ptr<test::BoardHarness> h;
};

TEST_F(SixScreenTest, AMissingPortraitShowsTheNeutralStandInNeverTheName) {
    // The fixture folder holds essays but no pictures at all.
    board::BoardScreen* s = open(5);
    ASSERT_NE(s, nullptr);
    board::RoundEngine& rules = s->rules();
    for (int k = 0; k < kPairs; ++k) {
        const int i = test::picture_card_of(rules, k);
        EXPECT_TRUE(s->card_picture(i)->isVisible());
        EXPECT_TRUE(s->card_picture(i)->has_picture()) << "a drawn stand-in, not an empty card";
        EXPECT_TRUE(s->card_text(i)->text().isEmpty());
    }
    // Every card sits where the rules place it, in pixels of the client area.
    for (int i = 0; i < kSlots; ++i) {
        const board::Card& c = rules.view().cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(s->card_text(i)->geometry(),
                  QRect(static_cast<int>(c.text_rect.left), static_cast<int>(c.text_rect.top),
                        static_cast<int>(c.text_rect.width), static_cast<int>(c.text_rect.height)))
            << i;
        EXPECT_EQ(s->card_picture(i)->pos(),
                  QPoint(static_cast<int>(c.picture_left), static_cast<int>(c.picture_top)))
            << i;
    }
    EXPECT_EQ(s->windowTitle().toStdString(),
              " Gavelmoor          Level 5          All Presidents");
    EXPECT_EQ(s->status_label(1)->text().toStdString(), "Round 1 of 7");
}

TEST_F(SixScreenTest, TheEssayViewShowsTheExcerptWithTheCluesSentenceBold) {
    board::BoardScreen* s = open(4);
    ASSERT_NE(s, nullptr);
    h->use(s->rules());
    h->play_to_review();
    s->tick_timer1();  // renders the review
    const auto& pair = s->rules().round().pairs[1];
    s->essay_button(1)->click();
    RichTextView* view = s->essay_view();
    ASSERT_TRUE(view->isVisible());
    const auto spans = view->bold_spans();
    ASSERT_EQ(spans.size(), 1u);
    const QString text = view->toPlainText();
    const QString bold = text.mid(spans[0].first, spans[0].second - spans[0].first);
    const QString want = QString(" President %1 paragraph %2 sentence 2 ends here.")
                             .arg(pair.president)
                             .arg(pair.clue_number);
    EXPECT_EQ(bold, want);
    EXPECT_EQ(view->textCursor().position(), 0);
    s->go_back_button()->click();
    EXPECT_FALSE(view->isVisible());
}

// The reward grown to its full size lies over the answer cards; the red ring around the right
// one stays whole over it.
TEST_F(SixScreenTest, TheRingAroundTheRightAnswerShowsOverTheReward) {
    board::BoardScreen* s = open(4);
    ASSERT_NE(s, nullptr);
    s->timer1().stop();
    s->timer2().stop();
    board::RoundEngine& r = s->rules();
    for (int k = 0; k < kPairs; ++k) {
        r.click_card(test::picture_card_of(r, k));
        r.click_card(test::clue_card_of(r, k));
    }
    auto tick = [&] {
        h->clock.advance(0.2f);
        s->tick_timer1();
        s->tick_timer2();
    };
    for (int t = 0; t < 200 && !r.view().bonus.showing_question(); ++t) tick();
    ASSERT_TRUE(r.view().bonus.showing_question());
    r.click_card(test::answer_card(r, true));
    for (int t = 0; t < 20 && r.view().bonus.reward.font_points < board::Reward::kFullPoints; ++t)
        tick();
    ASSERT_TRUE(r.view().bonus.reward.visible);
    auto* reward = s->findChild<QWidget*>("reward");
    auto* ring = s->findChild<QWidget*>("correct_circle_shape");
    ASSERT_TRUE(reward && ring && reward->isVisible() && ring->isVisible());
    const QImage shot = s->client()->grab().toImage();
    // Points along the middle of the ring's 5-pixel line.
    const QRectF line = QRectF(ring->geometry()).adjusted(2.5, 2.5, -2.5, -2.5);
    int covered = 0, red = 0;
    for (int step = 0; step < 360; ++step) {
        const double a = step * 3.14159265358979 / 180;
        const QPoint p(
            static_cast<int>(std::lround(line.center().x() + line.width() / 2 * std::cos(a))),
            static_cast<int>(std::lround(line.center().y() + line.height() / 2 * std::sin(a))));
        if (!reward->geometry().adjusted(1, 1, -1, -1).contains(p)) continue;
        ++covered;
        const QColor c = shot.pixelColor(p * shot.devicePixelRatio());
        if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++red;
    }
    ASSERT_GT(covered, 0) << "the reward lies clear of the ring: nothing to see here";
    EXPECT_EQ(red, covered) << "the reward hides part of the ring";
}

TEST_F(SixScreenTest, ALevelChosenInTheMenuAbandonsTheGameAndItsTotal) {
    board::BoardScreen* s = open(4);
    ASSERT_NE(s, nullptr);
    h->use(s->rules());
    h->play_pairs(1);
    ASSERT_NE(h->game.scores.total_game_score, 0);
    QAction* level_five = s->findChild<QAction*>("level_menu_6");
    ASSERT_NE(level_five, nullptr);
    level_five->trigger();  // entry 6 is level 5
    board::BoardScreen* next = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == screens::six_board && w->isVisible())
            next = qobject_cast<board::BoardScreen*>(w);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->rules().level().level, 5);
    EXPECT_EQ(h->game.scores.total_game_score, 0);
    EXPECT_EQ(next->status_label(1)->text().toStdString(), "Round 1 of 7");
    EXPECT_EQ(next->status_label(5)->text().toStdString(), "Total Score 0");
    EXPECT_TRUE(h->history().empty()) << "an abandoned game writes nothing";
}

}  // namespace
}  // namespace gm::six
