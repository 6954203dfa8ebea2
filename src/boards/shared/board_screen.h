#pragma once
// The board screen both game boards open (pres_ez and pres_tz): lays out the design of
// the board its description names, forwards clicks and the ticks of its two 200 ms timers
// to the round engine, and renders the engine's view after every event.

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "boards/shared/card_widgets.h"
#include "boards/shared/round_engine.h"
#include "ui/controls.h"
#include "ui/menu_bar.h"
#include "ui/rich_text_view.h"
#include "ui/screen_window.h"

namespace gm {
namespace board {

class BoardScreen final : public ScreenWindow {
    Q_OBJECT
public:
    // The load handler: deals the round, starts the timers and shows the window. `game`
    // is the board's game-span state, owned by the program.
    BoardScreen(Context& ctx, const BoardDescription& board, BoardGame& game);
    ~BoardScreen() override;

    RoundEngine& rules() { return *rules_; }
    QTimer& timer1() { return timer1_; }
    QTimer& timer2() { return timer2_; }

    // The controls a player clicks (for scripted players and tests).
    ClickLabel* card_text(int i) const { return cards_[static_cast<std::size_t>(i)].text; }
    ImageControl* card_picture(int i) const { return cards_[static_cast<std::size_t>(i)].picture; }
    QPushButton* name_button(int b) const { return name_buttons_[static_cast<std::size_t>(b)]; }
    QPushButton* essay_button(int b) const { return essay_buttons_[static_cast<std::size_t>(b)]; }
    QPushButton* go_back_button() const { return go_back_; }
    QPushButton* play_again_button() const { return play_again_; }
    QPushButton* continue_button() const { return continue_; }
    RichTextView* essay_view(int j = 0) const { return essays_[static_cast<std::size_t>(j)].view; }
    QLabel* status_label(int i) const { return status_[static_cast<std::size_t>(i)]; }

public slots:
    void tick_timer1();
    void tick_timer2();

protected:
    void hideEvent(QHideEvent* event) override;
    // Keys and clicks pass here first: the keyboard plays the board (Tab and the arrow keys
    // move the focus, Space and Enter press), and a key or click that does nothing else
    // ends a message that only holds the board up.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct EssayWidgets {
        RichTextView* view = nullptr;
        std::string text;
        int bold_offset = -1;
        int bold_length = -1;
    };

    void build_controls();
    void build_status_bar();
    void build_bonus();
    void card_clicked(int i);
    void play_again_clicked();
    void render();
    void render_card(int i);
    void render_essay(int j);
    void render_reward();
    void stack_controls();

    // Keyboard play. A card is one focus stop, its text label standing for it (its picture
    // when the text is hidden); the stops are the cards a click would be heard on and the
    // buttons shown.
    std::vector<QWidget*> focus_candidates() const;
    QWidget* as_candidate(QWidget* w) const;
    int card_of(const QWidget* w) const;
    bool is_focus_stop(QWidget* w) const;
    bool any_focus_stop() const;
    bool is_essay(const QWidget* w) const;
    bool scroll_essay(const QKeyEvent* key);
    QRect stop_rect(QWidget* w) const;
    void focus_on(QWidget* w);
    bool move_focus(bool next);
    void move_focus_toward(int key);
    void sync_focus();
    void render_focus_ring();
    bool handle_key(const QKeyEvent* key);
    void activate(QWidget* w);

    const BoardDescription& board_;
    std::unique_ptr<RoundEngine> rules_;
    QTimer timer1_;
    QTimer timer2_;
    std::array<CardWidgets, kMaxCards> cards_{};
    std::array<EssayWidgets, 3> essays_{};
    QLabel* instruction_ = nullptr;
    ImageControl* status_bar_ = nullptr;
    std::array<QLabel*, 6> status_{};
    QPushButton* play_again_ = nullptr;
    QPushButton* continue_ = nullptr;
    std::array<QPushButton*, kNameButtons> name_buttons_{};
    std::array<QPushButton*, kMaxPairs> essay_buttons_{};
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
    // The client's controls bottom to top, as stack_controls() keeps them.
    std::vector<QWidget*> stacking_;

    // The dotted ring around the focused card.
    Shape* focus_ring_ = nullptr;
    QPointer<QWidget> last_focus_;
    bool rendering_ = false;
    // A click spent on ending a message also spends the second press of its double click.
    bool swallow_double_click_ = false;
    // No press has fallen on this board yet: a double click's second press then belongs to
    // the window the first one opened this board from.
    bool pressed_here_ = false;
    // What the last render showed of the buttons that take the focus when they appear.
    bool continue_seen_ = false;
    bool play_again_seen_ = false;
    bool go_back_seen_ = false;
    int last_essay_ = -1;
};

}  // namespace board

// Registers a board's levels in the level table and its screen with the screen flow; `game`
// lives as long as the flow.
void register_board_screen(Context& ctx, const board::BoardDescription& board,
                           board::BoardGame& game);

}  // namespace gm
