#include "players/sign_in_rules.h"

#include <algorithm>

#include "app/context.h"
#include "app/cues.h"
#include "app/quit.h"
#include "app/screen_flow.h"
#include "app/session.h"
#include "players/history.h"
#include "ui/services.h"

namespace gm {

std::string lower_name(const std::string& name) {
    std::string out = name;
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + ('a' - 'A'));
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00C0..U+00DE (but U+00D7, the multiplication sign) lie 0x20 below their lower case.
            auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

std::vector<std::string> sorted_player_list(std::vector<std::string> names) {
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower_name(a), lb = lower_name(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

SignInRules::SignInRules(Context& ctx)
    : ctx_(ctx), list_(sorted_player_list(ctx.session.known_players)) {
    ctx_.flow.set_reloading(screens::sign_in, false);
}

bool SignInRules::take_focus_request() {
    const bool asked = focus_request_;
    focus_request_ = false;
    return asked;
}

void SignInRules::text_changed() {
    ok_enabled_ = true;
}

void SignInRules::refuse(const char* text, const char* title) {
    MessageBox box;
    box.text = text;
    box.title = title;
    box.buttons = Buttons::ok;
    box.icon = Icon::exclamation;
    ctx_.dialogs.show(box);
    ok_enabled_ = false;
    focus_request_ = true;
}

bool SignInRules::leave_for(const char* next_screen) {
    ctx_.flow.set_reloading(screens::sign_in, true);
    ctx_.flow.close(screens::sign_in);
    if (next_screen) return ctx_.flow.open_and_display(next_screen);
    // The game, study and IQ screens display themselves when loaded.
    return ctx_.flow.open_for_level(ctx_.session.game_level);
}

bool SignInRules::submit(const std::string& text) {
    if (text.empty()) {
        refuse(sign_in_text::empty_name, sign_in_text::empty_name_title);
        return false;
    }
    if (text.find('"') != std::string::npos) {
        refuse(sign_in_text::quote_in_name, sign_in_text::quote_in_name_title);
        return false;
    }
    // The whole typed text against each whole known name, whatever the message says.
    const std::string typed = lower_name(text);
    for (const std::string& known : ctx_.session.known_players) {
        if (lower_name(known) == typed) {
            refuse(sign_in_text::name_taken, sign_in_text::name_taken_title);
            return false;
        }
    }
    play_gated(ctx_.sound, ctx_.session, cues::jingle);
    ctx_.session.set_player_names(text);
    leave_for(screens::welcome);
    return true;
}

bool SignInRules::choose(const std::string& name) {
    play_gated(ctx_.sound, ctx_.session, cues::jingle);
    ctx_.session.set_player_names(name);
    const auto last = find_last_level_and_subject(ctx_.score_history(), ctx_.session.player_name);
    // The history only gives a level and subject the game can open; with none, the start
    // values stay.
    if (last) {
        ctx_.session.game_level = static_cast<std::int16_t>(last->first);
        ctx_.session.subject_choice = static_cast<std::int16_t>(last->second);
    }
    return leave_for(nullptr);
}

void SignInRules::exit() {
    play_gated(ctx_.sound, ctx_.session, cues::jingle);
    confirm_quit(ctx_.dialogs, ctx_.flow);
}

}  // namespace gm
