#pragma once
// What the score summary show_scores_form shows, worked out from the session and the player's
// scores at the level and subject just played: captions, number texts and their positions,
// ranks, the promotion notice, and the rank animation of both columns. Plain C++: the screen
// only lays these out.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scores/ranks.h"
#include "scores/score_summary.h"

namespace gm {

struct Session;

inline constexpr int kRankLineCount = 2 * kRankCount;  // middle column 0..7, right 8..15
inline constexpr const char* kPlaySameLevelCaption = "Play the same level again.";
inline constexpr const char* kAdvanceLevelCaption = "Advance to the next level.";
inline constexpr int kPromotionLineCount = 5;

// A number label: its text and its left edge. Numbers below 1000 stand further right than
// the design position so that shorter numbers line up to the right.
struct NumberLabel {
    std::string text;
    int left = 0;
};
inline constexpr int kShortNumberLeft = 127;
NumberLabel number_label(int value, int design_left);

// The player's scores at the game's level and subject, in file order. When the record of the
// game just finished could not be written, its score is added at the end, so the summary still
// shows this game (as the only one when the history has none or cannot be read). Asked of
// the session's memory of the history when it holds one for this file, which reads only what
// other copies of the game appended since; read from the file otherwise.
std::vector<int> summary_scores(const Session& session, const std::string& history_file);

struct SummaryView {
    bool iq_test = false;
    std::string window_caption;
    bool advance_shown = false;
    std::string level_label;  // " LEVEL 3" or " IQ Game"

    ScoreSummary numbers;
    NumberLabel player_score;
    NumberLabel highest_score;
    NumberLabel average_score;
    std::string last_games_label;  // "Your last  4 Game"
    std::string rank_for_label;    // "For Your Last  4 Games"
    // False after the first game at a level and subject: the average box and the whole right
    // panel are hidden.
    bool average_shown = false;

    const RankScale* scale = nullptr;  // the captions of the sixteen rank lines
    Rank this_game_rank;
    Rank average_rank;
    std::string old_rank_name;  // of the previous average
    std::string new_rank_name;  // of the recent average
    bool promotion = false;
    std::array<std::string, kPromotionLineCount> promotion_lines;

    // Caption and font size of rank line 0..15.
    const RankLine& rank_line(int line) const;
};

// Designed left edges of the three number labels within their boxes.
inline constexpr int kPlayerScoreLeft = 120;
inline constexpr int kHighestScoreLeft = 119;
inline constexpr int kAverageScoreLeft = 120;

SummaryView build_summary_view(const Session& session, const std::vector<int>& scores);

// What a screen reader says of the ranks reached, which the screen shows only by a blinking
// line: "Rank for this game: <name>." then, once there is an average, "Rank for your last
// games: <name>.", and on a promotion "Promoted from <old> to <new>!".
std::string rank_announcement(const SummaryView& view);

// The 500 ms rank animation of both columns: a gap runs up each column to the line below its
// rank, then the rank's line blinks. Every line starts shown.
class RankAnimation {
public:
    RankAnimation(int this_game_rank, int average_rank);
    void tick();
    bool line_visible(int line) const { return visible_[static_cast<std::size_t>(line)]; }
    std::int16_t this_game_tick() const { return this_game_tick_; }
    std::int16_t average_tick() const { return average_tick_; }

private:
    void apply(const AnimationStep& step);
    int this_game_rank_;
    int average_rank_;
    std::int16_t this_game_tick_ = 0;
    std::int16_t average_tick_ = 0;
    std::array<bool, kRankLineCount> visible_;
};

// The ten-second promotion wait reads the clock of seconds since midnight; a wait that
// starts just before midnight goes on counting past it.
inline constexpr double kPromotionWaitSeconds = 10.0;
double seconds_elapsed(double start, double now);
bool promotion_wait_over(double start, double now);

}  // namespace gm
