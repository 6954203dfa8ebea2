// Fuzz target: the content-file reader on any bytes, and the table look-ups the screens make.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/content_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const gm::ContentLoad load = gm::parse_content(in);
    if (load.ok && !load.error.empty()) __builtin_trap();
    if (!load.ok && load.error.empty()) __builtin_trap();
    if (load.tables.records.size() > gm::kMaxContentRecords + 1u) __builtin_trap();
    const gm::ContentTables& t = load.tables;
    for (int p = -1; p <= 52; ++p) {
        (void)t.president_name(p);
        for (int k = -1; k <= 42; ++k) {
            (void)t.clue_text(k, p);
            (void)t.clue_code_1(k, p);
            (void)t.clue_code_2(k, p);
        }
        for (int pair = 0; pair <= 3; ++pair) {
            (void)t.zany_question(pair, p);
            (void)t.zany_answer(pair, p);
        }
    }
    return 0;
}
