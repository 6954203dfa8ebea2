#pragma once
// name_form: the sign-in screen. A new player types a name; a returning player picks one
// from the list and resumes at the level and subject of his last game.

#include "players/sign_in_rules.h"
#include "ui/screen_window.h"

class QLineEdit;
class QListView;
class QPushButton;

namespace gm {

class SignInScreen final : public ScreenWindow {
    Q_OBJECT
public:
    explicit SignInScreen(Context& ctx);
    ~SignInScreen() override;

    const SignInRules& rules() const { return rules_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void choose_selected();
    // Closes this screen (reloading) and opens the next: a named one, or the level's screen.
    void leave_for(const char* next_screen);

    SignInRules rules_;
    QLineEdit* name_box_ = nullptr;
    QListView* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace gm
