/*
 * Turns the end of a game or practice into lines appended on disk and at most one message box. A
 * finished game goes into the session first, then the score history, then the presidents file; a
 * practice goes to the presidents file alone. Both paths share a helper that looks for the history
 * file on disk, so the history append has to run first: it may create the very file the helper
 * looks for.
 */
#include "players/game_record.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "core/services.h"
#include "core/session.h"
#include "players/history_memory.h"
#include "players/presidents_file.h"

namespace gm {

namespace {

// The presidents file is made only beside a history that is there: a history folder that
// came loose must not be replaced by new files on this computer.
HistoryResult append_presidents_beside(const std::string& history_file, Clock& clock,
                                       const std::string& name, const Meeting& meeting,
                                       const PresidentTally& met, const HistoryFileLayer& layer) {
    // stat follows links, so a link to a regular file counts as a history that is there. A folder,
    // a pipe or any failure of stat counts as none.
    struct stat st {};
    const bool history_there = ::stat(history_file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    return append_president_records(presidents_path(history_file), clock, name, meeting, met,
                                    history_there, layer);
}

}  // namespace

HistoryResult record_finished_game(Session& session, Clock& clock, Dialogs& dialogs,
                                   const std::string& history_file, int score,
                                   const PresidentTally& met, const HistoryFileLayer& layer,
                                   const HistoryFileLayer& presidents_layer) {
    // Clamping comes before the narrowing cast, which would wrap: 40000 is kept as 32767 instead
    // of turning into -25536. The append and the message below read this stored value, so they
    // agree.
    session.last_game_score = static_cast<std::int16_t>(std::clamp(score, -32768, 32767));

    const HistoryResult result =
        append_history_record(history_file, clock, session.player_name, session.game_level,
                              session.subject_choice, session.last_game_score, layer);
    // A line that stayed in the file after a failure is counted from the file, once.
    session.last_game_saved = result.ok || result.line_kept;
    // Paths are compared as text, so another spelling of the same file does not match. The result
    // is handed over after a failure too, because line_kept may still be set in it.
    if (session.history && session.history->path() == history_file)
        session.history->appended({session.player_name,
                                   {},
                                   session.game_level,
                                   session.subject_choice,
                                   session.last_game_score},
                                  result);
    // Tried even when the score append failed, since the two files can fail independently.
    const HistoryResult presidents =
        append_presidents_beside(history_file, clock, session.player_name,
                                 meeting_for_level(session.game_level), met, presidents_layer);
    if (!result.ok || !presidents.ok) {
        MessageBox box;
        box.buttons = Buttons::ok;
        box.icon = Icon::exclamation;
        box.default_button = Answer::ok;
        if (!result.ok) {
            box.title = kScoreNotSavedTitle;
            box.text = "This game's score (" + std::to_string(session.last_game_score) +
                       ") could not be saved to the score history file.\r" + result.error;
            // Both failures share one box, under the score's title.
            if (!presidents.ok) box.text += "\r" + presidents.error;
        } else {
            box.title = kPresidentsNotSavedTitle;
            box.text =
                "This game's score was saved, but the presidents you met in it could not be "
                "saved to the presidents file.\r" +
                presidents.error;
        }
        dialogs.show(box);
    }
    return result;
}

HistoryResult record_practice_game(Session& session, Clock& clock, Dialogs& dialogs,
                                   const std::string& history_file, const PresidentTally& met,
                                   const HistoryFileLayer& layer) {
    // The session's last_game_score and last_game_saved stay as they were.
    const HistoryResult presidents =
        append_presidents_beside(history_file, clock, session.player_name,
                                 {MeetingKind::practice, session.game_level}, met, layer);
    if (!presidents.ok) {
        MessageBox box;
        box.title = kPresidentsNotSavedTitle;
        box.text =
            "The presidents you met in this practice could not be saved to the presidents "
            "file.\r" +
            presidents.error;
        box.buttons = Buttons::ok;
        box.icon = Icon::exclamation;
        box.default_button = Answer::ok;
        dialogs.show(box);
    }
    return presidents;
}

}  // namespace gm
