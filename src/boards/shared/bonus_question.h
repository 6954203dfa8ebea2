#pragma once
// The zany bonus question both boards ask after a round: the question about one of the
// presidents of pairs 1..3, three answer cards (board cards 4, 5 and 6) showing those
// presidents, and after the click the answer text, a red circle around the right card, a
// red X on a wrong one and, for a right answer, the growing "!!!   CORRECT   !!!" text.
// The board plays the sounds and adds the points the outcome asks for.

#include <span>
#include <string>

#include "boards/shared/card.h"

namespace gm {
class ContentTables;
}

namespace gm::board {

struct Marker {
    bool visible = false;
    double left = 0;
    double top = 0;
};

// The reward text: shown at 10 points, grown by half each tick until it passes 40, then
// held for 20 ticks and hidden.
struct Reward {
    static constexpr const char* kCaption = "!!!   CORRECT   !!!";
    static constexpr double kStartPoints = 10;
    static constexpr double kFullPoints = 40;
    bool visible = false;
    double font_points = kStartPoints;
    std::string caption;

    // Gone, and ready to grow again from its first size.
    void hide() {
        visible = false;
        font_points = kStartPoints;
    }
};

enum class RewardTick {
    not_showing,  // nothing to do; the tick goes on
    holding,      // growing or held: the tick ends here
    ended,        // hidden on this tick; the tick goes on
};

// One tick of the reward animation; `banner_ticks` is the board's shared banner counter.
RewardTick reward_tick(Reward& reward, int& banner_ticks);

struct BonusAnswer {
    bool right = false;
};

class BonusQuestion {
public:
    static constexpr const char* kHeading = "Zany Bonus Question:";
    static constexpr const char* kContinueCaption = "Continue";
    // Answer cards: border lefts and top, and the sizes of their parts.
    static constexpr double kBorderLefts[3] = {54, 234, 414};
    static constexpr double kBorderTop = 150;
    static constexpr double kBorderSize = 142;
    static constexpr double kNamePoints = 10;
    static constexpr double kCircleLeftOffset = 30;
    static constexpr double kRedXOffset = 4;

    // circle_top_offset: how far the circle sits above a card's border (40 or 32).
    explicit BonusQuestion(double circle_top_offset = 40) : circle_top_offset_(circle_top_offset) {}

    // At set-up: the question's president and texts; all stays hidden.
    void prepare(int zany_president, std::string question, std::string answer);
    // Shows the heading, the question and the three answer cards for the presidents of
    // pairs 1..3 (`cards` are board cards 4, 5, 6).
    void show(std::span<Card> cards, std::span<const int> presidents, const ContentTables& content);
    // A click on answer card `which` (0..2, board card 4 + which).
    BonusAnswer answer(std::span<Card> cards, int which);
    // The Continue button: hides the question, its answer, the markers and the button.
    void press_continue();

    bool showing_question() const { return question_visible; }
    int zany_president() const { return zany_president_; }

    bool heading_visible = false;
    bool question_visible = false;
    bool answer_visible = false;
    std::string question;
    std::string answer_text;
    Marker circle;
    Marker red_x;
    Reward reward;
    std::string continue_caption;
    bool continue_visible = false;

private:
    void ring(const Card& card);
    double circle_top_offset_;
    int zany_president_ = 0;
    int presidents_[3] = {0, 0, 0};
};

}  // namespace gm::board
