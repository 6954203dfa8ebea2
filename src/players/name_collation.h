#pragma once
// Names in the reader's collation, through QCollator (ICU): the sign-in list and the teacher's
// report sort names as a dictionary of the reader's language does, not by bytes.

#include <QLocale>
#include <cstdint>
#include <string>
#include <vector>

namespace gm {

// Positions into `names` (UTF-8) in the collation of `locale`, letter case ignored; names the
// collation holds equal keep byte order among themselves ("Ann" before "ann"). The C locale
// names no language: the Unicode default order stands in for it.
std::vector<std::uint32_t> collated_name_order(const std::vector<std::string>& names,
                                               const QLocale& locale);

// The same in the locale the user set (LC_ALL, LC_COLLATE, LANG).
std::vector<std::uint32_t> collated_name_order(const std::vector<std::string>& names);

}  // namespace gm
