#pragma once
// The sign-in screen's rules apart from its window: a new name typed in, a known name picked
// from the list, Exit. The window forwards its events here and renders ok_enabled().

#include <string>
#include <vector>

namespace gm {

struct Context;

namespace sign_in_text {
inline constexpr const char* empty_name = "You must enter your name to play!";
inline constexpr const char* empty_name_title = "Name";
inline constexpr const char* name_taken =
    "Sorry, your first name is already being used by another player.  Please enter your first and "
    "last name.";
inline constexpr const char* name_taken_title = "Name Error";
// The score history stores names between double quotes that it cannot escape.
inline constexpr const char* quote_in_name =
    "Your name cannot contain a double quote (\").  Please type your name without it.";
inline constexpr const char* quote_in_name_title = "Name";
}  // namespace sign_in_text

// Lower case for comparing names: ASCII and the Latin-1 letters (UTF-8 text), the letters a
// player of this game types.
std::string lower_name(const std::string& name);

// The list box order: alphabetical without regard to letter case; names that differ only in
// case keep a fixed order among themselves (upper case first, by byte value).
std::vector<std::string> sorted_player_list(std::vector<std::string> names);

class SignInRules {
public:
    explicit SignInRules(Context& ctx);

    // The known players in list order.
    const std::vector<std::string>& list() const { return list_; }
    bool ok_enabled() const { return ok_enabled_; }
    // Set by a refusal: the name box should take the focus (first in the tab order).
    bool take_focus_request();

    // Any change of the text in the name box, also one that empties it.
    void text_changed();
    // OK, or Enter in the name box. True when the name was accepted; the welcome screen is
    // then open and this screen closed.
    bool submit(const std::string& text);
    // A known name chosen in the list (click, change of selection or Enter). True when a
    // screen was opened for it.
    bool choose(const std::string& name);
    // The Exit button: the jingle, then the quit question.
    void exit();

private:
    void refuse(const char* text, const char* title);
    // Closes this screen (reloading) and opens the next: a named one, or the level's screen.
    bool leave_for(const char* next_screen);

    Context& ctx_;
    std::vector<std::string> list_;
    bool ok_enabled_ = false;
    bool focus_request_ = false;
};

}  // namespace gm
