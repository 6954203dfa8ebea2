#pragma once
// Good_bye_form: the last screen of every run. It opens above the screen that asked to
// quit, which stays usable; its Exit button, or closing it in any way, ends the program.

#include <string>

#include "ui/screen_window.h"

class QPushButton;

namespace gm {

// "Goodbye, <first name>!!!"; "Goodbye!!!" when no one has signed in yet.
std::string goodbye_greeting(const std::string& first_name);

class GoodbyeScreen final : public ScreenWindow {
    Q_OBJECT
public:
    explicit GoodbyeScreen(Context& ctx);

protected:
    // Enter presses Exit.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* exit_ = nullptr;
};

}  // namespace gm
