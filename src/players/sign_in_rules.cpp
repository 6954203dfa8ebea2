#include "players/sign_in_rules.h"

#include <algorithm>

#include "core/cues.h"
#include "core/quit.h"
#include "core/screen_flow.h"
#include "core/services.h"
#include "core/session.h"
#include "players/history.h"
#include "players/history_memory.h"

namespace gm {

SignInRules::SignInRules(Session& session, Services services, std::string history_file)
    : session_(session), services_(services), history_file_(std::move(history_file)) {
    // The start-up sorts the list while it collects the names; a list set up another way
    // is sorted here.
    if (session.known_players_by_name.size() == session.known_players.size()) {
        order_ = &session.known_players_by_name;
    } else {
        own_order_ = reader_name_order(session.known_players);
        order_ = &own_order_;
    }
}

const std::string& SignInRules::list_entry(std::size_t row) const {
    return session_.known_players[order_->at(row)];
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
    services_.dialogs.show(box);
    ok_enabled_ = false;
    focus_request_ = true;
}

bool SignInRules::submit(const std::string& text) {
    const std::string trimmed = trim_name(text);
    switch (check_new_name(trimmed)) {
        case NameProblem::none:
            break;
        case NameProblem::empty:
            refuse(sign_in_text::empty_name, sign_in_text::empty_name_title);
            return false;
        case NameProblem::control_character:
            refuse(sign_in_text::control_in_name, sign_in_text::control_in_name_title);
            return false;
        case NameProblem::hidden_character:
            refuse(sign_in_text::hidden_in_name, sign_in_text::hidden_in_name_title);
            return false;
        case NameProblem::double_quote:
            refuse(sign_in_text::quote_in_name, sign_in_text::quote_in_name_title);
            return false;
        case NameProblem::too_long:
            refuse(sign_in_text::name_too_long, sign_in_text::name_too_long_title);
            return false;
    }
    // The whole name, exactly as the history will store it, against each whole known name,
    // whatever the message says of first names. Lower case keeps a name's length in bytes,
    // so names of another length are passed over without lowering them.
    const std::string stored = storable_history_text(trimmed);
    const std::string typed = lower_name(stored);
    for (const std::string& known : session_.known_players) {
        if (known.size() == typed.size() && lower_name(known) == typed) {
            refuse(sign_in_text::name_taken, sign_in_text::name_taken_title);
            return false;
        }
    }
    play_gated(services_.sound, session_, Cue::jingle);
    session_.set_player_names(stored);
    return true;
}

void SignInRules::choose(const std::string& name) {
    play_gated(services_.sound, session_, Cue::jingle);
    session_.set_player_names(name);
    std::optional<std::pair<int, int>> last;
    if (session_.history && session_.history->path() == history_file_) {
        session_.history->catch_up();
        last = session_.history->last_level_and_subject(session_.player_name);
    } else {
        last = find_last_level_and_subject(history_file_, session_.player_name);
    }
    // The history only gives a level and subject the game can open; with none, the start
    // values stay.
    if (last) {
        session_.game_level = static_cast<std::int16_t>(last->first);
        session_.subject_choice = static_cast<std::int16_t>(last->second);
    }
}

bool SignInRules::exit() {
    play_gated(services_.sound, session_, Cue::jingle);
    return ask_quit(services_.dialogs);
}

}  // namespace gm
