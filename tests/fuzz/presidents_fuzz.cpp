// Fuzz target: a whole presidents file, read by its readers and worked into mastery. Every
// line a reader takes must write back to a line that reads the same; the reader of one
// player's lines must find exactly the lines of that player the full reader finds; the
// weakest-first order must hold every president once. The bytes are put in an in-memory file
// that the readers open by its name, as they would open the file beside the history.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "mastery/mastery.h"
#include "players/presidents_file.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int fd = memfd_create("presidents", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0) return 0;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) return 0;
        done += static_cast<std::size_t>(n);
    }

    std::vector<gm::MeetingRecord> all;
    gm::read_president_records(path, [&](const gm::MeetingFields& f) {
        const gm::MeetingRecord r{
            std::string(f.name), std::string(f.date), f.president, f.right, f.wrong, f.meeting};
        check(f.date_key == gm::date_key(f.date) && f.date_key != 0);
        const auto again = gm::parse_president_line(gm::format_president_line(r));
        // The name may come back changed: a control character is stored as a blank.
        check(again && again->president == r.president && again->right == r.right &&
              again->wrong == r.wrong && again->meeting == r.meeting && again->date == r.date);
        all.push_back(r);
    });
    if (all.empty()) return 0;

    const std::string& name = all.front().name;
    std::size_t mine = 0;
    gm::read_president_records_of(path, name, [&](const gm::MeetingFields& f) {
        check(f.name == name);
        ++mine;
    });
    check(mine == static_cast<std::size_t>(std::count_if(
                      all.begin(), all.end(), [&](const auto& r) { return r.name == name; })));

    const gm::MasteryBook book = gm::read_mastery(path, name);
    std::vector<int> presidents;
    for (int p = 1; p < gm::kPresidentSlots; ++p) presidents.push_back(p);
    std::vector<int> order = book.weakest_first(presidents);
    std::sort(order.begin(), order.end());
    check(order == presidents);
    for (const int p : presidents) check(book.of(p).box >= 0 && book.of(p).box <= gm::kTopBox);
    return 0;
}
