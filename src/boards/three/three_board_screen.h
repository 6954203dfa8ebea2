#pragma once
// The three-president board screen `pres_ez`: lays out the design, forwards clicks and the
// ticks of its two 200 ms timers to the rules (ThreeBoard) and renders their state after
// every event.

#include <QTimer>
#include <array>
#include <memory>

#include "boards/shared/card_widgets.h"
#include "boards/three/three_board.h"
#include "ui/screen_window.h"

class QLabel;
class QPushButton;
class QFrame;

namespace gm {

class Shape;
class ImageControl;
class ClickLabel;
class RichTextView;

namespace three {

class ThreeBoardScreen final : public ScreenWindow {
    Q_OBJECT
public:
    explicit ThreeBoardScreen(Context& ctx);
    ~ThreeBoardScreen() override;

    ThreeBoard& rules() { return *rules_; }
    QTimer& timer1() { return timer1_; }
    QTimer& timer2() { return timer2_; }

public slots:
    void tick_timer1();
    void tick_timer2();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct EssayWidgets {
        RichTextView* view = nullptr;
        std::string text;
        int bold_offset = -1;
        int bold_length = -1;
    };

    void build_controls();
    void build_status_bar();
    void card_clicked(int i);
    void play_again_clicked();
    void render();
    void render_card(int i);
    void render_essay(int j);
    void stack_controls();

    std::unique_ptr<ThreeBoard> rules_;
    QTimer timer1_;
    QTimer timer2_;
    std::array<board::CardWidgets, kCardCount> cards_{};
    std::array<EssayWidgets, 3> essays_{};
    QLabel* instruction_ = nullptr;
    QLabel* status_bar_ = nullptr;
    QLabel* level_label_ = nullptr;
    QLabel* round_label_ = nullptr;
    QLabel* average_label_ = nullptr;
    QLabel* time_bonus_label_ = nullptr;
    QLabel* score_label_ = nullptr;
    QLabel* total_label_ = nullptr;
    QPushButton* play_again_ = nullptr;
    QPushButton* continue_ = nullptr;
    std::array<QPushButton*, 3> name_buttons_{};
    std::array<QPushButton*, 3> essay_buttons_{};
    QPushButton* go_back_ = nullptr;
    QFrame* essay_frame_ = nullptr;
    QLabel* hundred_percent_ = nullptr;
    QLabel* game_over_ = nullptr;
    QLabel* zany_label_ = nullptr;
    QLabel* zany_q_ = nullptr;
    QLabel* zany_e_ = nullptr;
    Shape* circle_ = nullptr;
    ImageControl* red_x_ = nullptr;
    QLabel* reward_ = nullptr;
};

}  // namespace three

// Registers `pres_ez` with the screen flow.
void register_three_board_screen(Context& ctx);

}  // namespace gm
