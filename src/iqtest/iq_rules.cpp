#include "iqtest/iq_rules.h"

#include <algorithm>

#include "content/content_tables.h"
#include "core/cues.h"
#include "core/numbers.h"
#include "core/services.h"
#include "core/session.h"
#include "players/game_record.h"

namespace gm {

namespace {

constexpr int kRedrawPasses = 3;
constexpr int kBlockSize = 4;  // with all presidents, repeats are avoided within blocks of four

// A subject the game does not know is tested as all presidents, as its caption reads.
int normalised_subject(int subject_choice) {
    return subject_choice >= 1 && subject_choice <= 3 ? subject_choice : 0;
}

std::string surname_of(const std::string& name) {
    std::string trimmed = name;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    const auto blank = trimmed.find_last_of(' ');
    return blank == std::string::npos ? trimmed : trimmed.substr(blank + 1);
}

}  // namespace

int iq_question_era(int subject_choice, int question_number) {
    const int subject = normalised_subject(subject_choice);
    if (subject != 0) return subject;
    if (question_number <= 6) return 1;
    if (question_number <= 12) return 2;
    return 3;
}

int iq_clue_pool_size(const ContentTables& tables, int era) {
    int pool = 0;
    for (int p = 1; p <= tables.president_count(); ++p)
        if (tables.era_of(p) == era) pool += tables.clue_count(p);
    return pool;
}

ClueRef iq_clue_for_draw(const ContentTables& tables, int era, int draw) {
    int total = 0;
    for (int p = 1; p <= tables.president_count(); ++p) {
        if (tables.era_of(p) != era) continue;
        const int count = tables.clue_count(p);
        if (total < draw && draw <= total + count) return {p, draw - total};
        total += count;
    }
    return {};
}

std::vector<std::string> iq_option_names(const ContentTables& tables) {
    std::vector<std::string> names;
    for (int p = 1; p <= tables.president_count(); ++p) names.push_back(tables.president_name(p));
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string sa = surname_of(a), sb = surname_of(b);
        if (sa != sb) return sa < sb;
        return a < b;
    });
    return names;
}

int whole_essay_paragraph_start(const std::vector<std::string>& paragraphs, int p) {
    int start = 0;
    const int before = std::clamp(p - 1, 0, static_cast<int>(paragraphs.size()));
    for (int k = 0; k < before; ++k)
        start += static_cast<int>(paragraphs[static_cast<std::size_t>(k)].size()) + 4;
    return start;
}

IqTest::IqTest(Session& session, IqTestState& state, const ContentTables& tables, Services services,
               GameFiles files)
    : session_(session),
      state_(state),
      tables_(tables),
      services_(services),
      files_(std::move(files)) {}

void IqTest::setup() {
    Session& session = session_;
    session.subject_caption =
        subject_caption_short(session.subject_choice, tables_.last_presidency());

    // A counter outside the test (it cannot normally be) starts a fresh test.
    if (state_.question_number < 0 || state_.question_number >= kIqQuestionCount)
        state_.clear_counters();
    if (state_.question_number == 0) {
        state_.iq_score = 0;
        state_.missed.clear();
        state_.tally.clear();
    }
    ++state_.question_number;

    era_ = iq_question_era(session.subject_choice, state_.question_number);
    pool_ = iq_clue_pool_size(tables_, era_);
    draw_question();
    answer_ = iq_clue_for_draw(tables_, era_, draw_);
    question_text_ = answer_.president != 0
                         ? tables_.clue_text(answer_.clue, answer_.president)
                         : "No clue lines for this subject could be read from the content file.";
    prepare_essay();
}

int IqTest::draw_once() {
    return random_pick(services_.random, pool_);
}

void IqTest::draw_question() {
    const int q = state_.question_number;
    services_.random.seed(services_.clock.seconds_since_midnight());
    int d = draw_once();

    if (normalised_subject(session_.subject_choice) != 0) {
        // Against every earlier question of this test; a repeat may survive the third pass.
        for (int pass = 0; pass < kRedrawPasses; ++pass)
            for (int j = 1; j < q; ++j)
                if (state_.question_draws[static_cast<std::size_t>(j)] == d) d = draw_once();
    } else {
        // Against the earlier questions of the current block of four.
        const int slot = q % kBlockSize == 0 ? kBlockSize : q % kBlockSize;
        for (int pass = 0; pass < kRedrawPasses; ++pass)
            for (int j = 1; j < slot; ++j)
                if (state_.recent_draws[static_cast<std::size_t>(j)] == d) d = draw_once();
        state_.recent_draws[static_cast<std::size_t>(slot)] = d;
    }
    state_.question_draws[static_cast<std::size_t>(q)] = d;
    draw_ = d;
}

void IqTest::prepare_essay() {
    essay_ = IqEssay{};
    const EssayText file = read_essay_text(files_.data_dir, answer_.president);
    if (!file.ok) {
        essay_.text = file.error;
        return;
    }
    const auto paragraphs = split_paragraphs(file.text);
    const int p = tables_.clue_code_1(answer_.clue, answer_.president);
    const int s = tables_.clue_code_2(answer_.clue, answer_.president);
    essay_.ok = true;
    essay_.text = whole_essay(paragraphs);
    essay_.bold = locate_clue_sentence(paragraphs, p, s, EssayForm::whole);
    essay_.caret = whole_essay_paragraph_start(paragraphs, p) + kIqCaretPastParagraph;
}

std::string IqTest::window_caption() const {
    return " Gavelmoor " + std::string("          IQ Test ") + "          " +
           session_.subject_caption;
}

std::string IqTest::question_label() const {
    return "Q " + std::to_string(state_.question_number) + " of " +
           std::to_string(kIqQuestionCount);
}

std::string IqTest::score_label() const {
    return "Total Score " + std::to_string(state_.iq_score);
}

void IqTest::answer(const std::string& caption) {
    if (answered_) return;
    answered_ = true;
    const std::string& right_name = tables_.president_name(answer_.president);
    right_ = answer_.president != 0 && caption == right_name;
    if (!right_) {
        play_gated(services_.sound, session_, Cue::error);
        state_.missed.record(answer_.president);
        state_.tally.wrong(answer_.president);
        incorrect_line_ = "Oops! " + caption + " is wrong.";
        correct_line_ = right_name + " is the correct answer.";
        return;
    }
    correct_line_ = right_name + " is correct.";
    play_praise(services_.sound, services_.random, services_.clock, session_);
    state_.tally.right(answer_.president);
    state_.iq_score += kIqPointsPerAnswer;
}

IqTest::Next IqTest::click_continue() {
    if (state_.question_number < kIqQuestionCount) return Next::next_question;
    Session& session = session_;
    const int score = state_.iq_score;
    state_.iq_score = 0;
    session.game_level = kIqTestLevel;
    record_finished_game(session_, services_.clock, services_.dialogs, files_.history, score,
                         state_.tally);
    state_.question_number = 0;
    return Next::score_summary;
}

}  // namespace gm
