#include "scores/summary_view.h"

#include "core/session.h"
#include "players/history.h"
#include "players/history_memory.h"

namespace gm {

namespace {
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

NumberLabel number_label(int value, int design_left) {
    return {signed_number_text(value), value < 1000 ? kShortNumberLeft : design_left};
}

std::vector<int> summary_scores(const Session& s, const std::string& history_file) {
    std::vector<int> scores;
    if (s.history && s.history->path() == history_file) {
        s.history->catch_up();
        scores = s.history->scores_at(s.player_name, s.game_level, s.subject_choice);
    } else {
        scores = scores_at(history_file, s.player_name, s.game_level, s.subject_choice);
    }
    // An unreadable history gives no scores at all; the game just finished still counts.
    if (!s.last_game_saved || scores.empty()) scores.push_back(s.last_game_score);
    return scores;
}

const RankLine& SummaryView::rank_line(int line) const {
    const RankScale& s = scale ? *scale : game_scale();
    const auto k = static_cast<std::size_t>(line % kRankCount);
    return line < kRankCount ? s.middle[k] : s.right[k];
}

SummaryView build_summary_view(const Session& session, const std::vector<int>& scores) {
    SummaryView v;
    const int level = session.game_level;
    v.iq_test = level < 1;
    v.window_caption = v.iq_test ? " Gavelmoor " + std::string("       IQ Game ") + "          " +
                                       session.subject_caption + "         Review Screen"
                                 : " Gavelmoor " + std::string("          Level ") +
                                       std::to_string(level) + "          " +
                                       session.subject_caption + "         Review Screen";
    v.advance_shown = game_levels().next_after(level) != 0;
    v.level_label = v.iq_test ? " IQ Game" : " LEVEL" + signed_number_text(level);

    v.numbers = summarize_scores(scores);
    v.player_score = number_label(session.last_game_score, kPlayerScoreLeft);
    v.highest_score = number_label(v.numbers.highest_score, kHighestScoreLeft);
    v.average_score = number_label(v.numbers.recent_average, kAverageScoreLeft);
    const std::string count = signed_number_text(v.numbers.recent_count);
    v.last_games_label = "Your last " + count + " Game";
    v.rank_for_label = "For Your Last " + count + " Games";
    v.average_shown = v.numbers.games_played != 1;

    v.scale = &scale_for_level(level);
    v.this_game_rank = rank_of(*v.scale, session.last_game_score);
    v.average_rank = rank_of(*v.scale, v.numbers.recent_average);
    v.new_rank_name = v.average_rank.name;
    v.old_rank_name = rank_of(*v.scale, v.numbers.previous_average).name;
    v.promotion = is_promotion(v.numbers.previous_average, v.numbers.recent_average,
                               v.old_rank_name, v.new_rank_name);
    v.promotion_lines = {"Congratulations, " + session.player_first_name + "!!!!",
                         "You've been promoted...", "Your old rank was " + v.old_rank_name + ".",
                         "Your new rank is " + v.new_rank_name + ".", "Keep up the good work!!!"};
    return v;
}

RankAnimation::RankAnimation(int this_game_rank, int average_rank)
    : this_game_rank_(this_game_rank), average_rank_(average_rank) {
    visible_.fill(true);
}

void RankAnimation::apply(const AnimationStep& step) {
    for (int i = 0; i < step.count; ++i) {
        const LineChange& c = step.changes[static_cast<std::size_t>(i)];
        if (c.line >= 0 && c.line < kRankLineCount)
            visible_[static_cast<std::size_t>(c.line)] = c.visible;
    }
}

void RankAnimation::tick() {
    const AnimationStep middle = animation_step(this_game_tick_, this_game_rank_, 0);
    this_game_tick_ = middle.tick;
    apply(middle);
    const AnimationStep right = animation_step(average_tick_, average_rank_, kRightColumnFirstLine);
    average_tick_ = right.tick;
    apply(right);
}

double seconds_elapsed(double start, double now) {
    double elapsed = now - start;
    if (elapsed < 0) elapsed += kSecondsPerDay;
    return elapsed;
}

bool promotion_wait_over(double start, double now) {
    return seconds_elapsed(start, now) >= kPromotionWaitSeconds;
}

std::string rank_announcement(const SummaryView& view) {
    std::string text = "Rank for this game: " + view.this_game_rank.name + ".";
    if (view.average_shown) text += " Rank for your last games: " + view.average_rank.name + ".";
    if (view.promotion)
        text += " Promoted from " + view.old_rank_name + " to " + view.new_rank_name + "!";
    return text;
}

}  // namespace gm
