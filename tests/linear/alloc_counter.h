#pragma once
// Counts the heap bytes a piece of code allocates, by standing in for malloc and its kin in
// the test program (Qt's allocations included, not only operator new). Growth tests compare
// these counts between a small and a large input: counted, never timed.
//
// Under AddressSanitizer the sanitizer owns malloc, so counting is not available there.

#include <cstddef>

namespace gm::alloc {

struct Counts {
    std::size_t total = 0;  // every byte allocated while counting, freed or not
    std::size_t peak = 0;   // the most bytes live at once, above what was live at the start
};

bool available();

// Counts what `work` allocates.
template <typename Work>
Counts count(Work&& work);

void begin();
Counts end();

template <typename Work>
Counts count(Work&& work) {
    begin();
    work();
    return end();
}

}  // namespace gm::alloc
