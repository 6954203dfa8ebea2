#include "linear/alloc_counter.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define GM_COUNTING 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GM_COUNTING 0
#endif
#endif
#ifndef GM_COUNTING
#define GM_COUNTING 1
#endif

namespace gm::alloc {
namespace {
std::atomic<bool> g_on{false};
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};
std::atomic<unsigned long long> g_total{0};

[[maybe_unused]] void took(void* p) {
    if (!p || !g_on.load(std::memory_order_relaxed)) return;
    const long long n = static_cast<long long>(malloc_usable_size(p));
    g_total.fetch_add(static_cast<unsigned long long>(n), std::memory_order_relaxed);
    const long long live = g_live.fetch_add(n, std::memory_order_relaxed) + n;
    long long peak = g_peak.load(std::memory_order_relaxed);
    while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

[[maybe_unused]] void gave(void* p) {
    if (!p || !g_on.load(std::memory_order_relaxed)) return;
    g_live.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
}
}  // namespace

bool available() {
    return GM_COUNTING != 0;
}

void begin() {
    g_live = 0;
    g_peak = 0;
    g_total = 0;
    g_on = true;
}

Counts end() {
    g_on = false;
    return Counts{static_cast<std::size_t>(g_total.load()),
                  static_cast<std::size_t>(g_peak.load() > 0 ? g_peak.load() : 0)};
}

}  // namespace gm::alloc

#if GM_COUNTING
// The C library's own allocator, under the names glibc exports for this purpose.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) noexcept {
    void* p = __libc_malloc(n);
    gm::alloc::took(p);
    return p;
}

void* calloc(std::size_t count, std::size_t n) noexcept {
    void* p = __libc_calloc(count, n);
    gm::alloc::took(p);
    return p;
}

void* realloc(void* old, std::size_t n) noexcept {
    gm::alloc::gave(old);
    void* p = __libc_realloc(old, n);
    // A failed realloc leaves the old block live.
    gm::alloc::took(p ? p : (n ? old : nullptr));
    return p;
}

void free(void* p) noexcept {
    gm::alloc::gave(p);
    __libc_free(p);
}

void* memalign(std::size_t align, std::size_t n) noexcept {
    void* p = __libc_memalign(align, n);
    gm::alloc::took(p);
    return p;
}

void* aligned_alloc(std::size_t align, std::size_t n) noexcept {
    return memalign(align, n);
}

int posix_memalign(void** out, std::size_t align, std::size_t n) noexcept {
    void* p = memalign(align, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}
#endif
