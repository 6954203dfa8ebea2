// Keyboard play on the board screen: which controls are focus stops (the cards a click would
// be heard on and the buttons shown), moving among them with Tab and the arrow keys, pressing
// with Space and Enter, and the key or click that ends a message holding the board up.
#include <QAbstractButton>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <limits>
#include <vector>

#include "boards/shared/board_screen.h"
#include "boards/shared/qt_style.h"

namespace gm::board {

std::vector<QWidget*> BoardScreen::focus_candidates() const {
    std::vector<QWidget*> all;
    for (const CardWidgets& w : cards_) all.push_back(w.text);
    for (QPushButton* b : name_buttons_) all.push_back(b);
    all.push_back(continue_);
    all.push_back(play_again_);
    // The review's essays, to be read and scrolled: the excerpts of a column review, or the
    // whole essay opened over a review.
    for (int j = 0; j < board_.look.essay_boxes; ++j)
        all.push_back(essays_[static_cast<std::size_t>(j)].view);
    for (QPushButton* b : essay_buttons_) all.push_back(b);
    all.push_back(go_back_);
    return all;
}

// A card's picture stands for the card as its text does.
QWidget* BoardScreen::as_candidate(QWidget* w) const {
    const int i = card_of(w);
    return i >= 0 ? cards_[static_cast<std::size_t>(i)].text : w;
}

int BoardScreen::card_of(const QWidget* w) const {
    if (!w) return -1;
    for (int i = 0; i < kMaxCards; ++i) {
        const CardWidgets& c = cards_[static_cast<std::size_t>(i)];
        if (w == c.text || w == c.picture) return i;
    }
    return -1;
}

bool BoardScreen::is_focus_stop(QWidget* w) const {
    if (!w) return false;
    const int i = card_of(w);
    if (i >= 0) {
        const CardWidgets& c = cards_[static_cast<std::size_t>(i)];
        return rules_->card_in_play(i) &&
               (c.text->isVisibleTo(client()) || c.picture->isVisibleTo(client()));
    }
    if (is_essay(w)) return w->isVisibleTo(client());
    if (!qobject_cast<QAbstractButton*>(w) || !w->isVisibleTo(client()) || !w->isEnabled())
        return false;
    // A whole essay lies over the buttons of the rows beneath it.
    if (essay_frame_->isVisibleTo(client()) && w != go_back_ &&
        essay_frame_->geometry().intersects(w->geometry()))
        return false;
    return true;
}

bool BoardScreen::is_essay(const QWidget* w) const {
    for (const EssayWidgets& e : essays_)
        if (w && w == e.view) return true;
    return false;
}

// The keys that scroll an essay: the arrows up and down while it has the focus, the page
// keys also from Go Back while the whole essay is open.
bool BoardScreen::scroll_essay(const QKeyEvent* key) {
    QWidget* current = focusWidget();
    RichTextView* target = nullptr;
    if (is_essay(current))
        target = static_cast<RichTextView*>(current);
    else if (current == go_back_ && go_back_->isVisibleTo(client()))
        target = essays_[0].view;
    if (!target || !target->isVisibleTo(client())) return false;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (key->key()) {
        case Qt::Key_PageUp:
            action = QAbstractSlider::SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            action = QAbstractSlider::SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = QAbstractSlider::SliderToMinimum;
            break;
        case Qt::Key_End:
            action = QAbstractSlider::SliderToMaximum;
            break;
        case Qt::Key_Up:
            if (target == current) action = QAbstractSlider::SliderSingleStepSub;
            break;
        case Qt::Key_Down:
            if (target == current) action = QAbstractSlider::SliderSingleStepAdd;
            break;
        default:
            break;
    }
    if (action == QAbstractSlider::SliderNoAction) return false;
    target->verticalScrollBar()->triggerAction(action);
    return true;
}

bool BoardScreen::any_focus_stop() const {
    for (QWidget* w : focus_candidates())
        if (is_focus_stop(w)) return true;
    return false;
}

QRect BoardScreen::stop_rect(QWidget* w) const {
    const int i = card_of(w);
    return i >= 0 ? to_qrect(rules_->card(i).border_rect) : w->geometry();
}

void BoardScreen::focus_on(QWidget* w) {
    const int i = card_of(w);
    if (i >= 0) {
        const CardWidgets& c = cards_[static_cast<std::size_t>(i)];
        w = c.text->isVisibleTo(client()) ? static_cast<QWidget*>(c.text) : c.picture;
    }
    last_focus_ = w;
    if (focusWidget() == w) return;
    w->setFocus(Qt::TabFocusReason);
    render_focus_ring();
}

// Tab order: the cards by slot (left to right, row by row), the name buttons, Continue, the
// button of the review, the Essay buttons and Go Back. From the stop the focus last stood
// on, or from the start.
bool BoardScreen::move_focus(bool next) {
    const std::vector<QWidget*> all = focus_candidates();
    const int n = static_cast<int>(all.size());
    QWidget* from = as_candidate(focusWidget());
    if (std::find(all.begin(), all.end(), from) == all.end()) from = as_candidate(last_focus_);
    const auto found = std::find(all.begin(), all.end(), from);
    const int at = found == all.end() ? (next ? -1 : n) : static_cast<int>(found - all.begin());
    for (int step = 1; step <= n; ++step) {
        const int k = ((next ? at + step : at - step) % n + n) % n;
        if (is_focus_stop(all[static_cast<std::size_t>(k)])) {
            focus_on(all[static_cast<std::size_t>(k)]);
            return true;
        }
    }
    return false;
}

// The nearest stop the way the arrow points, a stop straight that way before one aside.
void BoardScreen::move_focus_toward(int key) {
    QWidget* from = as_candidate(focusWidget());
    if (!is_focus_stop(from)) {
        move_focus(true);
        return;
    }
    const QPoint here = stop_rect(from).center();
    QWidget* best = nullptr;
    long best_cost = std::numeric_limits<long>::max();
    for (QWidget* w : focus_candidates()) {
        if (w == from || !is_focus_stop(w)) continue;
        const QPoint d = stop_rect(w).center() - here;
        long ahead = 0, aside = 0;
        switch (key) {
            case Qt::Key_Left:
                ahead = -d.x(), aside = d.y();
                break;
            case Qt::Key_Right:
                ahead = d.x(), aside = d.y();
                break;
            case Qt::Key_Up:
                ahead = -d.y(), aside = d.x();
                break;
            default:
                ahead = d.y(), aside = d.x();
                break;
        }
        if (ahead <= 0) continue;
        const long cost = ahead + 2 * std::labs(aside);
        if (cost < best_cost) best_cost = cost, best = w;
    }
    if (best) focus_on(best);
}

// After every render: a button that has just appeared takes the focus (Continue after the
// bonus answer, the review's button, Go Back over an essay, and back to its Essay button
// when the essay closes); a focus left on what is gone or spent moves on to the next stop,
// or to the window when there is none, so that keys still reach the board.
void BoardScreen::sync_focus() {
    auto appeared = [this](QWidget* w, bool& seen) {
        const bool now = w->isVisibleTo(client());
        const bool rose = now && !seen;
        seen = now;
        return rose;
    };
    QWidget* wanted = nullptr;
    if (appeared(continue_, continue_seen_)) wanted = continue_;
    if (appeared(play_again_, play_again_seen_)) wanted = play_again_;
    const bool essay_was_open = go_back_seen_;
    if (appeared(go_back_, go_back_seen_))
        wanted = go_back_;
    else if (essay_was_open && !go_back_seen_ && last_essay_ >= 0)
        wanted = essay_buttons_[static_cast<std::size_t>(last_essay_)];
    if (wanted && is_focus_stop(wanted)) {
        focus_on(wanted);
        return;
    }
    QWidget* current = focusWidget();
    const std::vector<QWidget*> all = focus_candidates();
    const bool candidate = std::find(all.begin(), all.end(), as_candidate(current)) != all.end();
    // A control outside the stops the player gave the focus to (an essay, to scroll it).
    if (current && current != this && !candidate && current->isVisibleTo(this)) return;
    if (candidate && is_focus_stop(current)) {
        const int i = card_of(current);
        if (i >= 0 && !current->isVisibleTo(client())) focus_on(current);
        return;
    }
    if (!move_focus(true) && focusWidget() != this) {
        last_focus_ = nullptr;
        setFocus(Qt::OtherFocusReason);
    }
}

void BoardScreen::activate(QWidget* w) {
    const int i = card_of(w);
    if (i >= 0) {
        // The very handler a mouse click runs, so every guard of the rules holds for keys.
        card_clicked(i);
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
}

bool BoardScreen::handle_key(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (scroll_essay(key)) return true;
    switch (key->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return false;
        case Qt::Key_Tab:
            if (move_focus(true)) return true;
            break;
        case Qt::Key_Backtab:
            if (move_focus(false)) return true;
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (any_focus_stop()) {
                move_focus_toward(key->key());
                return true;
            }
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select: {
            // A held key presses once.
            if (key->isAutoRepeat()) return true;
            QWidget* current = focusWidget();
            if (is_focus_stop(current)) {
                activate(current);
                return true;
            }
            break;
        }
        default:
            break;
    }
    if (key->isAutoRepeat() || !rules_->skip_messages()) return false;
    render();
    return true;
}

bool BoardScreen::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            // Keys for a control the player gave the focus to with the mouse (an essay, to
            // scroll it) are its own; what it leaves comes back here through the client.
            auto* w = qobject_cast<QWidget*>(watched);
            if (w != this && w != client() && card_of(w) < 0 && !is_essay(w) &&
                !qobject_cast<QAbstractButton*>(w))
                return false;
            return handle_key(static_cast<QKeyEvent*>(event));
        }
        case QEvent::MouseButtonPress: {
            // A button does what it says; a click anywhere else ends a message.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            swallow_double_click_ = false;
            pressed_here_ = true;
            if (mouse->button() != Qt::LeftButton || qobject_cast<QAbstractButton*>(watched))
                return false;
            if (!rules_->skip_messages()) return false;
            render();
            swallow_double_click_ = true;
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // What appeared under the pointer (an answer card, the review's button) was not
            // what the player clicked on. Nor was anything on this board when the first
            // press of the double click fell on the window before it (the welcome screen's
            // Game button, the review's Continue): the board was not there to be clicked.
            if (!pressed_here_) return true;
            if (!swallow_double_click_) return false;
            swallow_double_click_ = false;
            return true;
        default:
            return false;
    }
}

bool BoardScreen::focusNextPrevChild(bool next) {
    // A control hidden while the view renders asks for the focus to move on; the render
    // settles the focus once the whole view is drawn.
    if (rendering_) return true;
    return move_focus(next);
}

}  // namespace gm::board
