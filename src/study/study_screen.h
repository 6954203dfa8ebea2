#pragma once
// The study screen pres_ez_study: one president a page with name, portrait and whole essay.

#include <vector>

#include "core/missed_presidents.h"
#include "study/study_pager.h"
#include "ui/screen_window.h"

class QLabel;
class QPushButton;

namespace gm {

class ImageControl;
class RichTextView;

class StudyScreen final : public ScreenWindow {
    Q_OBJECT
public:
    // The load handler: builds the page that follows and shows the window. With `missed`
    // active, the pages are those presidents' and the way back leads to the score summary.
    explicit StudyScreen(Context& ctx, MissedStudy* missed = nullptr);

    const StudyPage& page() const { return page_; }

private:
    void build_controls();
    void show_portrait(int president);
    void show_essay(int president);
    void click_next();
    void click_play_first_level();
    void click_back_to_summary();
    bool studying_missed() const { return missed_ && missed_->active(); }

    StudyPage page_;
    MissedStudy* missed_ = nullptr;
    QLabel* name_label_ = nullptr;
    ImageControl* picture_ = nullptr;
    RichTextView* essay_box_ = nullptr;
    QPushButton* next_button_ = nullptr;
    QPushButton* play_first_level_button_ = nullptr;
    QPushButton* back_button_ = nullptr;
    QLabel* page_label_ = nullptr;
};

// Registers pres_ez_study with the screen flow. `missed` is the program's hand-over from the
// score summary; without it the study only ever pages through subjects.
void register_study_screen(Context& ctx, MissedStudy* missed = nullptr);

}  // namespace gm
