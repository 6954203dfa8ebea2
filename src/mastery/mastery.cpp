#include "mastery/mastery.h"

#include <algorithm>
#include <tuple>

#include "players/presidents_file.h"

namespace gm {

namespace {

bool in_records(int president) {
    return president >= 1 && president < kPresidentSlots;
}

}  // namespace

void MasteryBook::meet(int president, int date_key, int right, int wrong) {
    if (!in_records(president)) return;
    PresidentMastery& m = entries_[static_cast<std::size_t>(president)];
    m.box = wrong > 0 ? kMissedBox : std::min(kTopBox, std::max(m.box, kMissedBox) + 1);
    m.last_met = date_key;
    ++m.meetings;
    m.right += right;
    m.wrong += wrong;
}

const PresidentMastery& MasteryBook::of(int president) const {
    static const PresidentMastery never_met;
    return in_records(president) ? entries_[static_cast<std::size_t>(president)] : never_met;
}

std::vector<int> MasteryBook::weakest_first(const std::vector<int>& presidents) const {
    // The order's three groups: missed last time, never met, the rest.
    auto group = [](const PresidentMastery& m) {
        if (!m.met()) return 1;
        return m.box == kMissedBox ? 0 : 2;
    };
    std::vector<int> order;
    order.reserve(presidents.size());
    for (const int p : presidents)
        if (in_records(p)) order.push_back(p);
    // Stable: the never met keep content order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const PresidentMastery& ma = of(a);
        const PresidentMastery& mb = of(b);
        const int ga = group(ma), gb = group(mb);
        if (ga != gb) return ga < gb;
        if (ga == 1) return false;
        return std::tie(ma.box, ma.last_met, a) < std::tie(mb.box, mb.last_met, b);
    });
    return order;
}

MasteryBook read_mastery(const std::string& presidents_file, const std::string& name) {
    MasteryBook book;
    read_president_records_of(presidents_file, name, [&](const MeetingFields& f) {
        book.meet(f.president, f.date_key, f.right, f.wrong);
    });
    return book;
}

}  // namespace gm
