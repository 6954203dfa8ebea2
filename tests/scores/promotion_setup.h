#pragma once
// A player about to be promoted, for the tests of the promotion notice: ten games at 85 in
// the history, then one at 150 just played, so the average rises into a higher rank.

#include <gtest/gtest.h>

#include <vector>

#include "players/history.h"
#include "support/world.h"

namespace gm::test {

inline void set_up_promotion(World& h) {
    h.session.set_player_names("Ada Lovelace");
    h.session.game_level = 1;
    h.session.subject_choice = 0;
    h.session.subject_caption = "All Presidents";
    std::vector<int> scores(10, 85);
    scores.push_back(150);
    for (int s : scores)
        EXPECT_TRUE(append_history_record(history_path(h.folder.path()), h.clock,
                                          h.session.player_name, 1, 0, s)
                        .ok);
    h.session.last_game_score = 150;
}

}  // namespace gm::test
