#pragma once
// The ten-second wait of the promotion notice: events go on being handled (the animation runs,
// the menus work) while the summary's set-up waits.

class QWidget;

namespace gm {

class Clock;

struct PromotionWaitTiming {
    // However the clock behaves, the wait never lasts longer than this in real time.
    int real_limit_ms = 10000;
    // How often the clock is read.
    int poll_ms = 100;
};

// Handles events until ten seconds have passed on the clock (across midnight too), the real
// limit has run out, the player has pressed a key or clicked on `screen` (the notice only
// shows a message: the one who has read it may go on; that key or click does nothing else),
// or `screen` has been closed (hidden or destroyed). Keys with Alt, Ctrl or Meta and the menus
// do not end it, so the menus work as before. Returns true when the screen is still open, so
// that its set-up may go on. Never a busy loop: it sleeps in an event loop between timer
// ticks.
bool wait_handling_events(Clock& clock, QWidget* screen, const PromotionWaitTiming& timing);

}  // namespace gm
