#include "core/bulk_array.h"

#include <sys/mman.h>

#include <cstdint>

namespace gm::bulk_memory {

namespace {
// The size of a large page on the machines the game runs on; asking for large pages on an
// area that holds none of them whole does nothing.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;
}  // namespace

void* map(std::size_t bytes, std::size_t& mapped) {
    if (bytes < kLargePage) {
        mapped = (bytes + kPage - 1) / kPage * kPage;
        void* const at = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (at == MAP_FAILED) return nullptr;
        return at;
    }
    // A whole number of large pages, starting on a large page: the extra room before and after
    // the aligned part is given back at once.
    mapped = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    const std::size_t room = mapped + kLargePage;
    void* const at =
        ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(at);
    const std::uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
    if (aligned > start) ::munmap(at, aligned - start);
    const std::uintptr_t tail = aligned + mapped;
    if (start + room > tail) ::munmap(reinterpret_cast<void*>(tail), start + room - tail);
#ifdef MADV_HUGEPAGE
    // A hint only: where large pages are off, or none is free, the area is as any other.
    ::madvise(reinterpret_cast<void*>(aligned), mapped, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(aligned);
}

void unmap(void* at, std::size_t mapped) {
    if (at) ::munmap(at, mapped);
}

}  // namespace gm::bulk_memory
