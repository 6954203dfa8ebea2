#pragma once
// The six-president board's window (pres_tz): lays out the design, forwards clicks and the
// ticks of its two 200 ms timers to the rules, and renders their state after every event.

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <memory>

#include "boards/shared/card_widgets.h"
#include "boards/six/six_board.h"
#include "ui/controls.h"
#include "ui/rich_text_view.h"
#include "ui/screen_window.h"

namespace gm::six {

class SixScreen final : public ScreenWindow {
    Q_OBJECT
public:
    // The load handler: deals the round, starts the timers and shows the window.
    explicit SixScreen(Context& ctx);
    ~SixScreen() override;

    SixBoard& rules() { return *rules_; }

    // The controls a player clicks (for scripted players and tests).
    ClickLabel* card_text(int i) const { return cards_[static_cast<std::size_t>(i)].text; }
    ImageControl* card_picture(int i) const { return cards_[static_cast<std::size_t>(i)].picture; }
    QPushButton* name_button(int b) const { return name_buttons_[static_cast<std::size_t>(b)]; }
    QPushButton* essay_button(int b) const { return essay_buttons_[static_cast<std::size_t>(b)]; }
    QPushButton* go_back_button() const { return go_back_; }
    QPushButton* play_again_button() const { return play_again_; }
    QPushButton* continue_button() const { return continue_; }
    RichTextView* essay_view() const { return essay_view_; }
    QLabel* status_label(int i) const { return status_[static_cast<std::size_t>(i)]; }

public slots:
    void on_timer1();
    void on_timer2();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void build_cards();
    void build_labels();
    void build_buttons();
    void build_bonus();
    void build_essay_view();

    void render();
    void render_card(int i);
    void render_status();
    void render_buttons();
    void render_bonus();
    void render_essay();

    void on_card(int i);
    void on_play_again();
    void after_event();

    std::unique_ptr<SixBoard> rules_;
    std::array<board::CardWidgets, kSlots> cards_{};
    QLabel* instruction_ = nullptr;
    QLabel* status_bar_ = nullptr;
    std::array<QLabel*, 6> status_{};  // level, round, average, time bonus, score, total
    std::array<QPushButton*, 3> name_buttons_{};
    std::array<QPushButton*, kPairs> essay_buttons_{};
    QPushButton* go_back_ = nullptr;
    QPushButton* play_again_ = nullptr;
    QPushButton* continue_ = nullptr;
    QLabel* one_hundred_percent_ = nullptr;
    QLabel* game_over_ = nullptr;
    QLabel* zany_label_ = nullptr;
    QLabel* zany_q_ = nullptr;
    QLabel* zany_e_ = nullptr;
    Shape* circle_ = nullptr;
    ImageControl* red_x_ = nullptr;
    QLabel* reward_ = nullptr;
    QLabel* essay_frame_ = nullptr;
    RichTextView* essay_view_ = nullptr;
    std::string shown_essay_;
    bool essay_shown_ = false;
    QTimer timer1_;
    QTimer timer2_;
};

// Registers pres_tz with the screen flow.
void register_six_board_screen(Context& ctx);

}  // namespace gm::six
