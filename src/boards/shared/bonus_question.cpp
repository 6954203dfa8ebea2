#include "boards/shared/bonus_question.h"

#include "content/content_tables.h"

namespace gm::board {

RewardTick reward_tick(Reward& reward, int& banner_ticks) {
    if (!reward.visible) return RewardTick::not_showing;
    if (reward.font_points < Reward::kFullPoints) {
        banner_ticks = 0;
        reward.font_points *= 1.5;
        return RewardTick::holding;
    }
    if (++banner_ticks < 20) return RewardTick::holding;
    reward.hide();
    return RewardTick::ended;
}

void BonusQuestion::prepare(int zany_president, std::string question_text, std::string answer) {
    zany_president_ = zany_president;
    question = std::move(question_text);
    answer_text = std::move(answer);
    heading_visible = question_visible = answer_visible = false;
}

void BonusQuestion::show(std::span<Card> cards, std::span<const int> presidents,
                         const ContentTables& content) {
    heading_visible = true;
    question_visible = true;
    for (std::size_t j = 0; j < 3 && j < cards.size(); ++j) {
        Card& c = cards[j];
        const int p = j < presidents.size() ? presidents[j] : 0;
        presidents_[j] = p;
        c.border_rect = {kBorderLefts[j], kBorderTop, kBorderSize, kBorderSize};
        c.text_rect = {c.border_rect.left + 4, c.border_rect.top + 4, 136, 132};
        // The panel stops short of the border's lower line, which stays whole.
        c.panel_rect = {c.text_rect.left, c.border_rect.top + 10, 123, kBorderSize - 14};
        c.picture_left = c.border_rect.left + 28;
        c.picture_top = c.border_rect.top + 36;
        c.picture = p;
        c.picture_visible = true;
        c.text = content.president_name(p);
        c.align = Align::center;
        c.font = fonts::name(kNamePoints);
        c.text_opaque = true;
        c.text_visible = true;
        c.border_visible = true;
        c.panel_visible = true;
        c.clickable = true;
        c.frame = idle_frame();
    }
}

void BonusQuestion::ring(const Card& card) {
    circle.visible = true;
    circle.left = card.border_rect.left - kCircleLeftOffset;
    circle.top = card.border_rect.top - circle_top_offset_;
}

BonusAnswer BonusQuestion::answer(std::span<Card> cards, int which) {
    BonusAnswer out;
    if (which < 0 || which > 2 || cards.size() < 3) return out;
    continue_caption = kContinueCaption;
    continue_visible = true;
    answer_visible = true;
    int right = -1;
    for (int j = 0; j < 3; ++j)
        if (presidents_[j] == zany_president_) right = j;
    out.right = right == which;
    if (out.right) {
        Card& first = cards[0];
        const Card& chosen = cards[static_cast<std::size_t>(which)];
        first.text = chosen.text;
        first.picture = chosen.picture;
        ring(first);
        first.clickable = false;
        cards[1].hide_contents();
        cards[2].hide_contents();
        reward.visible = true;
        reward.font_points = Reward::kStartPoints;
        reward.caption = Reward::kCaption;
        return out;
    }
    const Card& clicked = cards[static_cast<std::size_t>(which)];
    red_x.visible = true;
    red_x.left = clicked.border_rect.left - kRedXOffset;
    red_x.top = clicked.border_rect.top - kRedXOffset;
    for (auto& c : cards.first(3)) c.clickable = false;
    if (right >= 0) ring(cards[static_cast<std::size_t>(right)]);
    for (int j = 0; j < 3; ++j)
        if (j != which && j != right) cards[static_cast<std::size_t>(j)].hide_contents();
    return out;
}

void BonusQuestion::press_continue() {
    red_x.visible = false;
    circle.visible = false;
    continue_visible = false;
    continue_caption.clear();
    heading_visible = question_visible = answer_visible = false;
}

}  // namespace gm::board
