#pragma once
// A growing array of plain values meant for millions of them, such as one entry per record of
// a long score history. Its memory is mapped straight from the system, in large pages where
// the system hands them out on request: filling a fresh 4 KB page costs a trip into the
// kernel, which on some virtual machines takes longer than reading the page's worth of history
// that fills it. Memory never written costs nothing, so room may be reserved generously.

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace gm {

namespace bulk_memory {
// At least `bytes` of zeroed memory, or null when the system has none to give.
void* map(std::size_t bytes, std::size_t& mapped);
void unmap(void* at, std::size_t mapped);
}  // namespace bulk_memory

template <typename T>
class BulkArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    BulkArray() = default;
    BulkArray(const BulkArray&) = delete;
    BulkArray& operator=(const BulkArray&) = delete;
    BulkArray(BulkArray&& other) noexcept { swap(other); }
    BulkArray& operator=(BulkArray&& other) noexcept {
        BulkArray(std::move(other)).swap(*this);
        return *this;
    }
    ~BulkArray() { bulk_memory::unmap(data_, mapped_); }

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

    void push_back(const T& value) {
        if (size_ == capacity_) [[unlikely]]
            reserve(capacity_ < 1024 ? 1024 : 2 * capacity_);
        data_[size_++] = value;
    }
    // Throws std::bad_alloc when the system has no memory to give, as a vector would.
    void reserve(std::size_t n) {
        if (n <= capacity_) return;
        std::size_t mapped = 0;
        void* const bigger = bulk_memory::map(n * sizeof(T), mapped);
        if (!bigger) throw std::bad_alloc();
        if (size_ > 0) std::memcpy(bigger, data_, size_ * sizeof(T));
        bulk_memory::unmap(data_, mapped_);
        data_ = static_cast<T*>(bigger);
        mapped_ = mapped;
        capacity_ = mapped / sizeof(T);
    }
    // Forgets the values; keeps the memory for the next ones.
    void clear() { size_ = 0; }

    void swap(BulkArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        std::swap(mapped_, other.mapped_);
    }

private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t mapped_ = 0;
};

}  // namespace gm
