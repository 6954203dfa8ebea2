#include "core/session.h"

namespace gm {

void Session::set_start_values() {
    puzzle_kind = 1;
    game_level = 1;
    subject_choice = 3;
    sound_on = true;
}

void Session::set_player_names(const std::string& name) {
    player_name = name;
    const auto space = name.find(' ');
    player_first_name = space == std::string::npos ? name : name.substr(0, space);
}

std::int16_t puzzle_kind_for_level(int game_level) {
    switch (game_level) {
        case 1:
            return 3;
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return 1;
        case 5:
            return 2;
        case 6:
            return 5;
        case 7:
            return 5;
        default:
            return 1;
    }
}

const char* subject_caption_short(int subject_choice) {
    switch (subject_choice) {
        case 1:
            return "Presidents 1 - 12";
        case 2:
            return "Presidents 13 - 25";
        case 3:
            return "Presidents 26 - 42";
        default:
            return "All Presidents";
    }
}

const char* subject_caption_long(int subject_choice) {
    switch (subject_choice) {
        case 1:
            return "Presidents 1 - 12  served 1789  to  1850";
        case 2:
            return "Presidents 13 - 25 served 1850  to  1901";
        case 3:
            return "Presidents 26 - 42 served 1901  to  2001";
        default:
            return "All Presidents";
    }
}

std::string screen_for_level(int game_level) {
    switch (game_level) {
        case -1:
            return "pres_iq2";
        case 0:
            return "pres_ez_study";
        case 1:
        case 2:
        case 3:
        case 6:
            return "pres_ez";
        case 4:
        case 5:
        case 7:
            return "pres_tz";
        default:
            return {};
    }
}

}  // namespace gm
