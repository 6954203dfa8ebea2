#include "core/missed_presidents.h"

#include <algorithm>

#include "core/session.h"

namespace gm {

void MissedPresidents::record(int president) {
    if (president < 1 || president >= kPresidentSlots) return;
    const auto at = std::lower_bound(presidents_.begin(), presidents_.end(), president);
    if (at != presidents_.end() && *at == president) return;
    presidents_.insert(at, president);
}

}  // namespace gm
