// The keyboard's focus on both board screens: where it starts, how the arrow keys move it
// through the card grid, the dotted ring that shows it, which cards it passes over, that a
// key picks through the same rules as a click, what moving it repaints, and that a click
// which ends a message does not also act on what appears under the pointer.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTest>
#include <set>
#include <string>

#include "boards/quiet/idle_board.h"
#include "boards/quiet/paint_counter.h"
#include "ui/controls.h"
#include "ui/rich_text_view.h"

namespace gm::test {
namespace {

struct FocusCase {
    const char* name;
    IdleCase board;
    int columns;  // cards per row of the board
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.name;
}

// Collects, in window coordinates, every region the widgets of one window repaint.
class PaintedRegion final : public QObject {
public:
    explicit PaintedRegion(QWidget* window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintedRegion() override { QCoreApplication::instance()->removeEventFilter(this); }
    const QRegion& region() const { return region_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            auto* w = static_cast<QWidget*>(object);
            if (w == window_ || window_->isAncestorOf(w))
                region_ += static_cast<QPaintEvent*>(event)->region().translated(
                    w->mapTo(window_, QPoint(0, 0)));
        }
        return false;
    }

private:
    QWidget* window_;
    QRegion region_;
};

// How far outside a card its focus ring may reach.
constexpr int kRingRoom = 5;

// Delivers every repaint asked for, including those the window system schedules a few
// milliseconds later.
void settle() {
    for (int i = 0; i < 3; ++i) {
        PaintCounter::settle();
        QTest::qWait(10);
    }
}

class BoardFocus : public ::testing::TestWithParam<FocusCase> {
protected:
    BoardFocus() : board(GetParam().board), s(board.screen()) {}

    void key(Qt::Key k) {
        QWidget* w = s->focusWidget();
        QTest::keyClick(w ? w : s, k);
    }
    int focused_card() const {
        for (int i = 0; i < board::kMaxCards; ++i)
            if (s->focusWidget() == s->card_text(i) || s->focusWidget() == s->card_picture(i))
                return i;
        return -1;
    }
    Shape* ring() const { return s->findChild<Shape*>("card_focus_ring"); }
    static QRect rect(const board::Rect& r) {
        return QRect(static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width),
                     static_cast<int>(r.height));
    }
    QRect in_window(const board::Rect& r) const {
        return rect(r).translated(s->client()->mapTo(s, QPoint(0, 0)));
    }
    // The cards Tab visits in one round of the board.
    std::set<int> cards_tab_visits() {
        std::set<int> seen;
        for (int t = 0; t < 2 * board::kMaxCards; ++t) {
            key(Qt::Key_Tab);
            if (focused_card() >= 0) seen.insert(focused_card());
        }
        return seen;
    }

    IdleBoard board;
    board::BoardScreen* s;
};

TEST_P(BoardFocus, TheFocusStartsOnTheFirstCardInADottedRing) {
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(focused_card(), 0);
    EXPECT_FALSE(s->focusWidget()->accessibleName().isEmpty())
        << "a screen reader names the focused card";
    Shape* r = ring();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->pattern(), Shape::Pattern::dotted);
    // Around the card, clear of its words and of the thick frame a pick draws inside it,
    // and clear of the next card.
    const QRect frame = rect(s->rules().card(0).frame_rect);
    EXPECT_TRUE(r->geometry().contains(frame)) << "the ring crosses the card";
    EXPECT_TRUE(
        frame.adjusted(-kRingRoom, -kRingRoom, kRingRoom, kRingRoom).contains(r->geometry()));
    for (int next : {1, GetParam().columns})
        EXPECT_FALSE(r->geometry().intersects(rect(s->rules().card(next).frame_rect)))
            << "the ring reaches card " << next;
}

TEST_P(BoardFocus, ArrowKeysMoveToTheNearestCardThatWay) {
    ASSERT_NE(s, nullptr);
    const int cols = GetParam().columns;
    struct Step {
        Qt::Key key;
        int to;
    };
    const Step steps[] = {{Qt::Key_Right, 1},   {Qt::Key_Down, 1 + cols},
                          {Qt::Key_Left, cols}, {Qt::Key_Left, cols},  // the edge: stays
                          {Qt::Key_Up, 0},      {Qt::Key_Up, 0},
                          {Qt::Key_Right, 1},   {Qt::Key_Right, 2}};
    for (const Step& step : steps) {
        key(step.key);
        EXPECT_EQ(focused_card(), step.to) << "key " << step.key;
        ASSERT_NE(ring(), nullptr);
        EXPECT_TRUE(ring()->isVisible());
    }
}

TEST_P(BoardFocus, SpaceAndEnterPickThroughTheRulesAndSpentCardsAreSkipped) {
    ASSERT_NE(s, nullptr);
    board::RoundEngine& r = s->rules();
    const int first = picture_card_of(r, 0);
    const int second = clue_card_of(r, 0);
    while (focused_card() != first) key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_EQ(board::frame_state_word(r.card(first).frame), std::string("picked"));
    EXPECT_EQ(s->focusWidget()->accessibleDescription(), "picked");
    // Only the other kind completes the pair: Tab passes over the other picture cards.
    const std::set<int> visits = cards_tab_visits();
    for (int k = 1; k < r.board().pairs; ++k)
        EXPECT_EQ(visits.count(picture_card_of(r, k)), 0u) << "picture card of pair " << k;
    EXPECT_EQ(visits.count(second), 1u);

    while (focused_card() != second) key(Qt::Key_Tab);
    key(Qt::Key_Return);
    EXPECT_EQ(board::frame_state_word(r.card(second).frame), std::string("matched"));
    // The focus has moved on to a card still in play, and never returns to the pair.
    EXPECT_NE(focused_card(), -1);
    EXPECT_TRUE(r.card_in_play(focused_card()));
    const std::set<int> after = cards_tab_visits();
    EXPECT_EQ(after.count(first) + after.count(second), 0u);
    EXPECT_EQ(static_cast<int>(after.size()), 2 * r.board().pairs - 2);
}

TEST_P(BoardFocus, MovingTheFocusRepaintsOnlyTheCardsItLeavesAndEnters) {
    ASSERT_NE(s, nullptr);
    board.tick(true);
    settle();
    ASSERT_EQ(focused_card(), 0);
    {
        PaintedRegion painted(s);
        key(Qt::Key_Right);
        settle();
        ASSERT_EQ(focused_card(), 1);
        // The two cards with the room of a ring around them.
        const QRegion cards = QRegion(in_window(s->rules().card(0).frame_rect)
                                          .adjusted(-kRingRoom, -kRingRoom, kRingRoom, kRingRoom)) +
                              QRegion(in_window(s->rules().card(1).frame_rect)
                                          .adjusted(-kRingRoom, -kRingRoom, kRingRoom, kRingRoom));
        EXPECT_FALSE(painted.region().isEmpty()) << "the ring was not seen to move";
        EXPECT_TRUE((painted.region() - cards).isEmpty())
            << "repainted outside the two cards: " << (painted.region() - cards).boundingRect().x()
            << "," << (painted.region() - cards).boundingRect().y() << " "
            << (painted.region() - cards).boundingRect().width() << "x"
            << (painted.region() - cards).boundingRect().height();
    }
    // A focused board left alone repaints nothing.
    PaintCounter paints(s);
    for (int t = 0; t < 10; ++t) {
        board.tick(false);
        settle();
    }
    EXPECT_EQ(paints.total(), 0) << paints.describe().toStdString();
}

TEST_P(BoardFocus, AClickThatEndsTheBannerDoesNotAlsoAnswerWithItsSecondPress) {
    ASSERT_NE(s, nullptr);
    board::RoundEngine& r = s->rules();
    for (int k = 0; k < r.board().pairs; ++k) {
        r.click_card(picture_card_of(r, k));
        r.click_card(clue_card_of(r, k));
    }
    for (int t = 0; t < 100 && !r.view().hundred_percent.visible; ++t) board.tick(true);
    ASSERT_TRUE(r.view().hundred_percent.visible);
    PaintCounter::settle();

    // A double click where answer card 5 is about to appear.
    const QPoint at(static_cast<int>(board::BonusQuestion::kBorderLefts[1]) + 70,
                    static_cast<int>(board::BonusQuestion::kBorderTop) + 70);
    QWidget* under = s->client()->childAt(at);
    QWidget* target = under ? under : s->client();
    const QPoint local = target->mapFrom(s->client(), at);
    QTest::mousePress(target, Qt::LeftButton, {}, local);
    EXPECT_FALSE(r.view().hundred_percent.visible) << "the click ends the banner";
    ASSERT_TRUE(r.view().bonus.showing_question());
    QTest::mouseRelease(target, Qt::LeftButton, {}, local);
    // The second press of the double click reaches what now lies under the pointer.
    QWidget* card = s->client()->childAt(at);
    ASSERT_TRUE(card == s->card_text(5) || card == s->card_picture(5));
    const QPoint on_card = card->mapFrom(s->client(), at);
    QMouseEvent second(QEvent::MouseButtonDblClick, on_card, card->mapToGlobal(on_card),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(card, &second);
    QTest::mouseRelease(card, Qt::LeftButton, {}, on_card);
    EXPECT_FALSE(r.view().bonus.continue_visible) << "the second press answered";
    EXPECT_FALSE(r.view().bonus.answer_visible);

    // A click of its own answers.
    QTest::mouseClick(card, Qt::LeftButton, {}, on_card);
    EXPECT_TRUE(r.view().bonus.continue_visible);
    EXPECT_TRUE(r.view().bonus.answer_visible);
}

// The review's essays by keys: Tab reaches each essay shown (the three excerpts of a column
// review, the whole essay opened over a review), and the arrow and page keys scroll the one
// with the focus. Over a whole essay the page keys scroll it from Go Back as well.
TEST_P(BoardFocus, TabReachesTheReviewsEssaysAndKeysScrollThem) {
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(board.play_to_review());
    auto tab_to = [this](QWidget* w) {
        for (int t = 0; t < 40 && s->focusWidget() != w; ++t) key(Qt::Key_Tab);
        return s->focusWidget() == w;
    };
    // The fixture's essays fit their boxes: each is given more text than its box shows.
    auto fill = [](RichTextView* e) {
        std::string text;
        for (int k = 0; k < 60; ++k) text += "A sentence of a long essay.\r\n";
        e->set_plain_text(text);
    };
    std::vector<RichTextView*> essays;
    if (GetParam().board.six) {
        ASSERT_TRUE(tab_to(s->essay_button(0)));
        key(Qt::Key_Return);
        RichTextView* whole = s->essay_view(0);
        ASSERT_TRUE(whole->isVisible());
        ASSERT_EQ(s->focusWidget(), s->go_back_button());
        fill(whole);
        ASSERT_GT(whole->verticalScrollBar()->maximum(), 0) << "the essay fits its box";
        whole->verticalScrollBar()->setValue(0);
        key(Qt::Key_PageDown);
        EXPECT_GT(whole->verticalScrollBar()->value(), 0) << "PageDown on Go Back";
        essays = {whole};
    } else {
        for (int j = 0; j < 3; ++j) {
            ASSERT_TRUE(s->essay_view(j)->isVisible()) << "essay " << j;
            essays.push_back(s->essay_view(j));
        }
    }
    for (RichTextView* e : essays) {
        SCOPED_TRACE(e->objectName().toStdString());
        ASSERT_TRUE(tab_to(e)) << "Tab never reaches the essay";
        fill(e);
        QScrollBar* bar = e->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the essay fits its box";
        bar->setValue(0);
        key(Qt::Key_PageDown);
        const int paged = bar->value();
        EXPECT_GT(paged, 0);
        key(Qt::Key_Up);
        EXPECT_LT(bar->value(), paged);
        key(Qt::Key_Down);
        EXPECT_EQ(bar->value(), paged);
        EXPECT_EQ(s->focusWidget(), e) << "the arrows scroll, the focus stays";
    }
}

// A mouse player clicks the right answer: the click that shows the reward does not go on to
// the window beneath, where a click elsewhere would end the message it has just shown.
TEST_P(BoardFocus, TheRewardOfARightAnswerClickedWithTheMouseStays) {
    ASSERT_NE(s, nullptr);
    board::RoundEngine& r = s->rules();
    for (int k = 0; k < r.board().pairs; ++k) {
        r.click_card(picture_card_of(r, k));
        r.click_card(clue_card_of(r, k));
    }
    for (int t = 0; t < 200 && !r.view().bonus.showing_question(); ++t) board.tick(true);
    ASSERT_TRUE(r.view().bonus.showing_question());
    const int right = answer_card(r, true);
    QWidget* card = s->card_picture(right)->isVisible()
                        ? static_cast<QWidget*>(s->card_picture(right))
                        : s->card_text(right);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, card->height() / 2));
    EXPECT_TRUE(r.view().bonus.reward.visible) << "the click ended its own reward";
    EXPECT_EQ(r.view().bonus.reward.caption, board::Reward::kCaption);
    auto* reward = s->findChild<QLabel*>("reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->isVisible());
}

// A double click on a button of the window before (the welcome screen's Game) opens the board
// with its first press; its second press lands on the new board and picks nothing there.
TEST_P(BoardFocus, TheSecondPressOfADoubleClickThatOpenedTheBoardPicksNoCard) {
    ASSERT_NE(s, nullptr);
    for (int i : {0, 1}) {
        QWidget* card = s->card_picture(i)->isVisible() ? static_cast<QWidget*>(s->card_picture(i))
                                                        : s->card_text(i);
        const QPoint at(card->width() / 2, card->height() / 2);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, card->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(card, &second);
        QTest::mouseRelease(card, Qt::LeftButton, {}, at);
        EXPECT_EQ(std::string(board::frame_state_word(s->rules().card(i).frame)), "")
            << "card " << i << " was picked";
    }
    // A click of the player's own on this board picks.
    QWidget* card = s->card_picture(0)->isVisible() ? static_cast<QWidget*>(s->card_picture(0))
                                                    : s->card_text(0);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, card->height() / 2));
    EXPECT_EQ(std::string(board::frame_state_word(s->rules().card(0).frame)), "picked");
}

INSTANTIATE_TEST_SUITE_P(BothBoards, BoardFocus,
                         ::testing::Values(FocusCase{"three", {"three", false, 1, false}, 3},
                                           FocusCase{"six", {"six", true, 4, false}, 4}),
                         [](const ::testing::TestParamInfo<FocusCase>& c) {
                             return std::string(c.param.name);
                         });

}  // namespace
}  // namespace gm::test
