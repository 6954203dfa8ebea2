#pragma once
// The score summary show_scores_form: this game's score, the highest and the recent average
// at this level and subject, both ranked, the ten highest scores, the promotion notice and
// the way on to the same or the next level.

#include <QPushButton>
#include <array>
#include <functional>
#include <memory>

#include "core/missed_presidents.h"
#include "scores/promotion_wait.h"
#include "scores/summary_view.h"
#include "ui/screen_window.h"

class QLabel;
class QTimer;

namespace gm {

class ShadowLabel;

// A push button whose caption wraps onto more lines, as the design's narrow buttons need.
class WrappedButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// What the summary needs to offer a study of the presidents the player missed: who was missed
// in the game just finished at a level, and the program's hand-over to the study screen.
// Without a hand-over the summary offers no such study.
struct MissedStudyLink {
    std::function<const MissedPresidents&(int game_level)> missed_in_game;
    MissedStudy* study = nullptr;
};

inline constexpr const char* kStudyMissedCaption = "Study the presidents you missed";

class SummaryScreen final : public ScreenWindow {
    Q_OBJECT
public:
    static constexpr int kTickMs = 500;

    // The load handler. With a promotion, the notice stays up for the wait and the rest of the
    // set-up runs once it is over, from the event loop: a menu choice during the wait then
    // finds a screen the flow knows about and closes it whole.
    SummaryScreen(Context& ctx, const PromotionWaitTiming& timing, MissedStudyLink link = {});
    ~SummaryScreen() override;

    const SummaryView& view() const { return view_; }
    const RankAnimation& animation() const { return animation_; }
    bool setup_finished() const { return setup_finished_; }
    // One tick of the rank animation (the timer calls it every 500 ms).
    void tick();

private:
    void build_controls();
    void show_numbers();
    void show_ranks();
    void show_promotion_notice();
    // Step 16 of the set-up: the animation runs on, the notice goes, the first button has focus.
    void finish_setup();
    void click_play_same_level();
    void click_advance();
    void click_study_missed();
    // The presidents missed in the game this summary shows; empty without a link.
    const std::vector<int>& missed_presidents();

    SummaryView view_;
    RankAnimation animation_{0, 0};
    bool setup_finished_ = false;
    MissedStudyLink link_;

    QTimer* timer_ = nullptr;
    QWidget* overlay_ = nullptr;
    std::array<QLabel*, kPromotionLineCount> promotion_labels_{};
    QWidget* average_box_ = nullptr;
    QWidget* right_panel_ = nullptr;
    QPushButton* play_same_ = nullptr;
    QPushButton* advance_ = nullptr;
    QPushButton* study_missed_ = nullptr;
    QLabel* high_scores_label_ = nullptr;
    // The ranks reached in words, for a screen reader (the screen shows them by a blink).
    QLabel* rank_news_ = nullptr;
    // Labels with their black shadows; owned here, their widgets by the client area.
    std::vector<std::unique_ptr<ShadowLabel>> shadows_;
    ShadowLabel* level_label_ = nullptr;
    ShadowLabel* player_score_ = nullptr;
    ShadowLabel* highest_score_ = nullptr;
    ShadowLabel* average_score_ = nullptr;
    ShadowLabel* last_games_label_ = nullptr;
    ShadowLabel* rank_for_label_ = nullptr;
    std::array<ShadowLabel*, kRankLineCount> rank_lines_{};
    std::vector<ShadowLabel*> average_labels_;  // shown and hidden with the average box
};

// Registers show_scores_form with the screen flow. Tests shorten the promotion wait's real
// limit through `timing`.
void register_summary_screen(Context& ctx, PromotionWaitTiming timing = {},
                             MissedStudyLink link = {});

}  // namespace gm
