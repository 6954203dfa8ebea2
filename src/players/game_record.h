#pragma once
// The end of every game and IQ test: the score is kept in the session and appended to the
// score history, and the presidents met to the presidents file beside it (presidents_file.h).
// Neither is ever dropped silently: the player is told what could not be saved.

#include <string>

#include "core/president_tally.h"
#include "players/history.h"

namespace gm {

struct Session;
class Clock;
class Dialogs;

// Title of the message box shown when the record could not be written.
inline constexpr const char* kScoreNotSavedTitle = "Score Not Saved";
// Its title when the score was saved and only the presidents met could not be.
inline constexpr const char* kPresidentsNotSavedTitle = "Presidents Not Saved";

// Sets session.last_game_score to `score` (kept within 16 bits), appends the record
// (player_name, game_level, subject_choice, score) to `history_file` and sets
// session.last_game_saved. Then appends a line for each president in `met` to the presidents
// file beside the history (presidents_path), the meeting named by game_level; that file is
// created only beside a history that exists. When either append fails, shows one modal
// exclamation box with an OK button that says what could not be saved and why. Returns the
// history append's result. `layer` and `presidents_layer` as for append_history_record.
HistoryResult record_finished_game(Session& session, Clock& clock, Dialogs& dialogs,
                                   const std::string& history_file, int score,
                                   const PresidentTally& met = {},
                                   const HistoryFileLayer& layer = {},
                                   const HistoryFileLayer& presidents_layer = {});

// The end of a practice game on level game_level's board: no score history line (practice is
// not a game of the history, whose readers must never meet a kind of line they do not
// know), only the presidents in `met` appended to the presidents file beside the history as
// "practice N", made only beside a history that exists. When that fails, shows a modal
// exclamation box with an OK button that says so and why. Returns the append's result.
HistoryResult record_practice_game(Session& session, Clock& clock, Dialogs& dialogs,
                                   const std::string& history_file, const PresidentTally& met,
                                   const HistoryFileLayer& layer = {});

}  // namespace gm
