// The study pager over the presidents a player missed: it pages over exactly those, in the
// order given, and comes round again after the last, with the way back on every page.

#include <gtest/gtest.h>

#include <vector>

#include "core/session.h"
#include "study/study_pager.h"

namespace gm {
namespace {

TEST(MissedStudyPager, PagesOverExactlyTheGivenPresidents) {
    Session session;
    session.set_start_values();
    session.subject_choice = 3;
    session.subject_caption = "Presidents 26 - 42";
    session.round_number = 0;
    const std::vector<int> missed = {4, 19, 33};

    std::vector<int> shown;
    for (int n = 1; n <= 3; ++n) {
        const StudyPage page = load_study_page(session, missed);
        shown.push_back(page.president);
        EXPECT_EQ(page.page, n);
        EXPECT_EQ(page.page_count, 3);
        EXPECT_EQ(page.page_label, "Essay " + std::to_string(n) + " of 3");
        EXPECT_EQ(page.next_caption, n == 3 ? kStudyReviewAgainCaption : kStudyNextCaption);
        EXPECT_FALSE(page.play_first_level_shown);
        EXPECT_TRUE(page.back_to_summary_shown);
        EXPECT_EQ(page.window_caption,
                  " Gavelmoor            Level S Study           Study the presidents you missed");
    }
    EXPECT_EQ(shown, missed);
    // The subject and its caption belong to the summary the study returns to.
    EXPECT_EQ(session.subject_choice, 3);
    EXPECT_EQ(session.subject_caption, "Presidents 26 - 42");

    // "Review Again" on the last page starts over at the first missed president.
    study_review_again(session);
    EXPECT_EQ(load_study_page(session, missed).president, 4);
    // A page number left over from a longer study starts over too.
    session.round_number = 7;
    EXPECT_EQ(load_study_page(session, missed).president, 4);
}

TEST(MissedStudyPager, OneMissedPresidentIsAOnePageStudy) {
    Session session;
    session.round_number = 0;
    const std::vector<int> missed = {41};
    const StudyPage page = load_study_page(session, missed);
    EXPECT_EQ(page.president, 41);
    EXPECT_EQ(page.page_label, "Essay 1 of 1");
    EXPECT_EQ(page.next_caption, kStudyReviewAgainCaption);
    EXPECT_EQ(load_study_page(session, missed).president, 41);
}

}  // namespace
}  // namespace gm
