#pragma once
// What makes a player's name: the rules the sign-in applies to a new name, and the order and
// letter case in which names are listed and compared. Names are UTF-8 text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

// The longest new name, in characters: it fits the greetings, the sign-in list and the
// summary, and its history line stays far below the readers' line limit.
inline constexpr std::size_t kMaxNameLength = 40;

enum class NameProblem {
    none,
    empty,              // nothing left after trimming
    control_character,  // a line break, tab or other control character
    hidden_character,   // a mark that turns the text's direction or a character without width:
                        // a name could pass for another one in the lists and the report
    double_quote,       // cannot be stored between the history's quotes
    too_long,           // more than kMaxNameLength characters
};

// The name without blanks before or after it (spaces, no-break and ideographic spaces).
std::string trim_name(std::string_view name);

// Characters in UTF-8 text (bytes that do not continue a character).
std::size_t name_length(std::string_view name);

// Whether a trimmed name may be stored as a new player's name.
NameProblem check_new_name(std::string_view trimmed);

// Lower case for comparing names: ASCII and the Latin-1 letters (UTF-8 text), the letters a
// player of this game types.
std::string lower_name(const std::string& name);

// The list box order: alphabetical without regard to letter case; names that differ only in
// case keep a fixed order among themselves (upper case first, by byte value).
std::vector<std::string> sorted_player_list(std::vector<std::string> names);
// The same order as positions into `names`, each name's key computed once (a list of a
// million names sorts in well under a second).
std::vector<std::uint32_t> player_list_order(const std::vector<std::string>& names);

// The order of names in lists a person reads (the sign-in list): the reader's collation once
// the program has set it (name_collation.h: "Łukasz" between "Lena" and "Maria" rather than
// after "Zoë"), player_list_order until then. Set once, before any list is sorted.
using NameOrder = std::vector<std::uint32_t> (*)(const std::vector<std::string>& names);
void set_reader_name_order(NameOrder order);
std::vector<std::uint32_t> reader_name_order(const std::vector<std::string>& names);

}  // namespace gm
