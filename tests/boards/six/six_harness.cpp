#include "boards/six/six_harness.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "content/content_tables.h"
#include "players/history.h"

namespace gm::test {

SixHarness::SixHarness(int level, int subject, const std::string& tag) {
    folder = write_six_fixture_essays(tag);
    ctx.content = &content;
    ctx.data_dir = folder.string();
    session.set_start_values();
    session.game_level = static_cast<std::int16_t>(level);
    session.subject_choice = static_cast<std::int16_t>(subject);
    session.set_player_names("Test Player");
}

SixHarness::~SixHarness() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

board::RoundEngine& SixHarness::next_round() {
    clock.advance(7.0f);  // a new seed for every round
    owned_ = std::make_unique<board::RoundEngine>(six::description(), session, game_, content,
                                                  ctx.services(), ctx.files());
    board_ = owned_.get();
    board_->setup();
    return *board_;
}

int SixHarness::right_name_button(int k) const {
    const auto& buttons = board_->view().name_buttons;
    const std::string& name =
        content.president_name(board_->round().pairs[static_cast<std::size_t>(k)].president);
    for (int b = 0; b < 3; ++b)
        if (buttons[static_cast<std::size_t>(b)].visible &&
            buttons[static_cast<std::size_t>(b)].caption == name)
            return b;
    return -1;
}

void SixHarness::play_pair(int k) {
    int first = picture_card_of(*board_, k);
    int second = clue_card_of(*board_, k);
    // A card of a wrong pair still standing does not pick: start with the other one.
    if (board::stands(board_->view().cards[static_cast<std::size_t>(first)].frame))
        std::swap(first, second);
    board_->click_card(first);
    board_->click_card(second);
    if (board_->level().level == 7) board_->click_name(right_name_button(k));
}

void SixHarness::play_wrong_pair(int w) {
    board_->click_card(picture_card_of(*board_, w % six::kPairs));
    board_->click_card(clue_card_of(*board_, (w + 1) % six::kPairs));
}

void SixHarness::play_round(int wrong) {
    for (int w = 0; w < wrong; ++w) play_wrong_pair(w);
    for (int k = 0; k < six::kPairs; ++k) play_pair(k);
}

int SixHarness::tick1_until(const std::function<bool()>& done, int limit) {
    for (int t = 0; t < limit; ++t) {
        if (done()) return t;
        board_->timer1_tick();
    }
    return done() ? limit : limit + 1;
}

void SixHarness::tick1(int n) {
    for (int t = 0; t < n; ++t) board_->timer1_tick();
}

void SixHarness::tick2(int n) {
    for (int t = 0; t < n; ++t) board_->timer2_tick();
}

int SixHarness::answer_card_of_zany() const {
    for (int k = 0; k < 3; ++k)
        if (board_->round().pairs[static_cast<std::size_t>(k)].president ==
            board_->round().zany_president)
            return 4 + k;
    return -1;
}

void SixHarness::play_to_review(int wrong, bool right_answer) {
    board_->timer2_tick();
    play_round(wrong);
    tick1_until([&] { return board_->view().bonus.showing_question(); });
    const int right = answer_card_of_zany();
    board_->click_card(right_answer ? right : (right == 4 ? 5 : 4));
    board_->click_continue();
    board_->timer2_tick();
    tick1_until([&] { return board_->view().review_shown; });
}

std::string SixHarness::history() const {
    std::ifstream in(history_path(folder.string()), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace gm::test
