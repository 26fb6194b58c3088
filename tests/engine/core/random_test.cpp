#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/random.hpp"

namespace engine {
namespace {

TEST(Random, RangesAndSeeding) {
    Random r(7);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(1, 10);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 10);
        sawMin |= v == 1;
        sawMaxMinusOne |= v == 9;
        const float f = r.range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
    // A full-width range: no overflow (UBSan checks), the top left out, and draws spread over
    // both halves; the two ends of the int range each give both of their values.
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    int lowest = 0, highest = 0;
    std::set<int> top, bottom;
    for (int i = 0; i < 200; ++i) {
        const int wide = r.range(kMin, kMax);
        ASSERT_NE(wide, kMax);
        lowest = std::min(lowest, wide);
        highest = std::max(highest, wide);
        top.insert(r.range(kMax - 2, kMax));
        bottom.insert(r.range(kMin, kMin + 2));
    }
    EXPECT_LT(lowest, -(1 << 30));
    EXPECT_GT(highest, 1 << 30);
    EXPECT_EQ(top, (std::set<int>{kMax - 2, kMax - 1}));
    EXPECT_EQ(bottom, (std::set<int>{kMin, kMin + 1}));

    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

}  // namespace
}  // namespace engine
