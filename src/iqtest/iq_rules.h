#pragma once
// The IQ test pres_iq2: twenty clue lines drawn at random, each answered by picking one of
// the content's names; 5 points a right answer. Each question is one load of the screen;
// the counter and the total live in IqTestState, which the screen flow keeps across reloads.

#include <array>
#include <string>
#include <vector>

#include "content/essays.h"
#include "core/missed_presidents.h"
#include "core/president_tally.h"
#include "core/services.h"

namespace gm {

struct Session;
class ContentTables;

inline constexpr int kIqQuestionCount = 20;
inline constexpr int kIqPointsPerAnswer = 5;
inline constexpr int kIqCaretPastParagraph = 1000;
inline constexpr const char* kIqContinueCaption = "Continue";
inline constexpr const char* kIqRewardText = "!!!   CORRECT   !!!";

// The screen's own variables, kept for the whole run by the program.
struct IqTestState {
    int question_number = 0;  // 0 before the first question
    int iq_score = 0;
    std::array<int, kIqQuestionCount + 1> question_draws{};  // [1..20]
    std::array<int, 5> recent_draws{};                       // [1..4], all presidents only
    // The presidents of the questions answered wrongly in this test; emptied when the next
    // test starts, so the score summary still has it after question 20.
    MissedPresidents missed;
    // Right and wrong answers per president in this test, for the presidents file.
    PresidentTally tally;

    // A Level or Subject choice abandons the test; the next load is question 1.
    void clear_counters() {
        question_number = 0;
        iq_score = 0;
    }
};

// The era a question comes from: the subject's era, or with all presidents era 1 for
// questions 1-6, era 2 for 7-12 and era 3 for 13-20.
int iq_question_era(int subject_choice, int question_number);

// The number of clue lines of the era's presidents.
int iq_clue_pool_size(const ContentTables& tables, int era);

struct ClueRef {
    int president = 0;  // 0: the draw lies outside the pool
    int clue = 0;
};

// Draw d (1..pool) counted through the era's presidents in content order.
ClueRef iq_clue_for_draw(const ContentTables& tables, int era, int draw);

// Every name of the content in the order of the option buttons: by surname (the last word),
// equal surnames by the whole name.
std::vector<std::string> iq_option_names(const ContentTables& tables);

// Where paragraph p (from 1) starts in the whole essay: the paragraphs before it and four
// characters for each separator. Past the last paragraph: the end of the text.
int whole_essay_paragraph_start(const std::vector<std::string>& paragraphs, int p);

// The essay shown after the answer: the right president's whole essay with the clue's
// sentence in bold and the caret 1000 characters past the start of the clue's paragraph.
struct IqEssay {
    bool ok = false;
    std::string text;  // the whole essay, or a line naming the missing file
    TextSpan bold;     // length 0: nothing bold
    int caret = 0;
};

class IqTest {
public:
    IqTest(Session& session, IqTestState& state, const ContentTables& tables, Services services,
           GameFiles files);

    // The load of a question: counts it, draws its clue and prepares the texts and essay.
    void setup();
    // The answer given by the caption of the option button clicked. Only the first counts.
    void answer(const std::string& caption);
    // Continue: after questions 1 to 19 the next question follows; after question 20 the
    // test is recorded in the history with level -1 and the score summary follows.
    enum class Next { next_question, score_summary };
    Next click_continue();

    // What the screen shows.
    const ContentTables& tables() const { return tables_; }
    int question_number() const { return state_.question_number; }
    int question_era() const { return era_; }
    int clue_pool_size() const { return pool_; }
    int draw() const { return draw_; }
    ClueRef answer_clue() const { return answer_; }
    const std::string& question_text() const { return question_text_; }
    std::string window_caption() const;
    std::string question_label() const;  // "Q 3 of 20"
    std::string score_label() const;     // "Total Score 15"
    const IqEssay& essay() const { return essay_; }

    bool answered() const { return answered_; }
    bool answered_right() const { return right_; }
    const std::string& incorrect_line() const { return incorrect_line_; }  // empty when right
    const std::string& correct_line() const { return correct_line_; }
    bool reward_shown() const { return answered_ && right_; }

private:
    void draw_question();
    int draw_once();
    void prepare_essay();

    Session& session_;
    IqTestState& state_;
    const ContentTables& tables_;
    Services services_;
    GameFiles files_;
    int era_ = 0;
    int pool_ = 0;
    int draw_ = 0;
    ClueRef answer_;
    std::string question_text_;
    IqEssay essay_;
    bool answered_ = false;
    bool right_ = false;
    std::string incorrect_line_;
    std::string correct_line_;
};

}  // namespace gm
