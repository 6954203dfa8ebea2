// The bulk array: values kept across growth from a few to millions (past the size where its
// memory comes in large pages), moves that hand the memory over, and a clear that keeps room.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "core/bulk_array.h"

namespace gm {
namespace {

struct Triple {
    std::int16_t a, b, c;
};

TEST(BulkArray, KeepsEveryValueAcrossGrowthAndMoves) {
    BulkArray<std::uint32_t> numbers;
    BulkArray<Triple> triples;
    EXPECT_TRUE(numbers.empty());
    constexpr std::uint32_t kCount = 3'000'000;  // 12 MB: several growths, large pages
    for (std::uint32_t i = 0; i < kCount; ++i) {
        numbers.push_back(i * 7u);
        triples.push_back({static_cast<std::int16_t>(i), static_cast<std::int16_t>(-1),
                           static_cast<std::int16_t>(i >> 16)});
    }
    ASSERT_EQ(numbers.size(), kCount);
    ASSERT_GE(numbers.capacity(), kCount);
    for (std::uint32_t i = 0; i < kCount; i += 997) {
        EXPECT_EQ(numbers[i], i * 7u);
        EXPECT_EQ(triples[i].a, static_cast<std::int16_t>(i));
        EXPECT_EQ(triples[i].c, static_cast<std::int16_t>(i >> 16));
    }
    EXPECT_EQ(numbers[kCount - 1], (kCount - 1) * 7u);

    BulkArray<std::uint32_t> moved(std::move(numbers));
    EXPECT_EQ(moved.size(), kCount);
    EXPECT_EQ(moved[12345], 12345u * 7u);
    numbers = std::move(moved);
    EXPECT_EQ(numbers.size(), kCount);
    EXPECT_EQ(numbers[kCount - 1], (kCount - 1) * 7u);

    const std::size_t room = numbers.capacity();
    numbers.clear();
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(numbers.capacity(), room);
    numbers.push_back(5);
    EXPECT_EQ(numbers[0], 5u);
    EXPECT_EQ(*numbers.begin(), 5u);
    EXPECT_EQ(numbers.end() - numbers.begin(), 1);
}

TEST(BulkArray, ReserveGivesRoomAndKeepsWhatIsThere) {
    BulkArray<std::uint32_t> a;
    a.push_back(1);
    a.push_back(2);
    a.reserve(10'000'000);
    EXPECT_GE(a.capacity(), 10'000'000u);
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1], 2u);
    const std::size_t room = a.capacity();
    a.reserve(5);  // never shrinks
    EXPECT_EQ(a.capacity(), room);
}

}  // namespace
}  // namespace gm
