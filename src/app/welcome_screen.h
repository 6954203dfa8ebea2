#pragma once
// welcome_form: greets a new player by first name and offers the three modes. It has no
// reloading flag: it closes for good, and its close box ends the program.

#include "ui/screen_window.h"

namespace gm {

class WelcomeScreen final : public ScreenWindow {
    Q_OBJECT
public:
    explicit WelcomeScreen(Context& ctx);

private:
    // Every mode starts with the last era (subject 3), not with all presidents.
    void start_mode(int level);
};

}  // namespace gm
