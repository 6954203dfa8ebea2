#include "players/name_collation.h"

#include <QCollator>
#include <QString>
#include <algorithm>
#include <numeric>

namespace gm {

std::vector<std::uint32_t> collated_name_order(const std::vector<std::string>& names,
                                               const QLocale& locale) {
    // Qt compares by code point in the C locale; the root collation of English is the
    // Unicode default.
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One sort key per name, made once: a list of many names sorts without converting a
    // name at every comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const std::string& name : names)
        keys.push_back(collator.sortKey(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    std::vector<std::uint32_t> order(names.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int by_key = keys[a].compare(keys[b]);
        return by_key != 0 ? by_key < 0 : names[a] < names[b];
    });
    return order;
}

std::vector<std::uint32_t> collated_name_order(const std::vector<std::string>& names) {
    return collated_name_order(names, QLocale::system());
}

}  // namespace gm
