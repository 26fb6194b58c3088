/*
 * Draws from seeded Random objects to check that an integer range leaves out its upper bound while
 * a float range may reach it, and that equal seeds give equal sequences.
 */
#include <gtest/gtest.h>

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
    // With the bounds reversed, as with equal ones, the first argument comes back.
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
    const int wide = r.range(-2147483647 - 1, 2147483647);
    (void)wide;  // no overflow in a full-width range (UBSan checks)

    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

}  // namespace
}  // namespace engine
