/*
 * Easing curves are compared with values worked out independently: the elastic one against its
 * formula in double precision, the linear one against plain arithmetic. The ends are tested for
 * equality, the points between with a tolerance. Values outside 0 to 1 must give the nearer end.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/tween/ease.hpp"

namespace engine {
namespace {

// At t = 0 the sine is -1 and the result is start. At t = 1 the sine is 0.5, which leaves about
// 0.0005 of the range, so the formula alone misses the end; the test checks that end separately.
double elastic(double start, double end, double t) {
    const double pi = 3.14159265358979323846;
    return end + (end - start) * std::pow(2.0, -10.0 * t) * std::sin((t - 0.075) * 2.0 * pi / 0.3);
}

TEST(Ease, OutElasticFollowsItsFormulaAndIsExactAtTheEnds) {
    struct Case {
        float start, end;
    };
    const Case ranges[] = {{0.0f, 1.0f}, {155.0f, 0.0f}, {-30.0f, 12.5f}};
    const float ts[] = {0.01f, 0.05f, 0.075f, 0.1f, 0.15f, 0.2f, 0.3f, 0.45f, 0.6f, 0.8f, 0.99f};
    for (const Case& r : ranges) {
        EXPECT_EQ(easeValue(Ease::EaseOutElastic, r.start, r.end, 0.0f), r.start);
        EXPECT_EQ(easeValue(Ease::EaseOutElastic, r.start, r.end, 1.0f), r.end);
        EXPECT_EQ(easeValue(Ease::EaseOutElastic, r.start, r.end, -0.5f), r.start);
        EXPECT_EQ(easeValue(Ease::EaseOutElastic, r.start, r.end, 1.5f), r.end);
        for (float t : ts) {
            // Grows with the range, since float error does: for 155 to 0 it is about 0.0016.
            const double tol = 1e-5 * (1.0 + std::abs(r.end - r.start));
            EXPECT_NEAR(easeValue(Ease::EaseOutElastic, r.start, r.end, t),
                        elastic(r.start, r.end, t), tol)
                << r.start << " -> " << r.end << " at " << t;
        }
    }
}

TEST(Ease, OutElasticOvershootsAndSettles) {
    // Past the target early (the spring's first swing), back inside a hair of it late.
    float peak = 0.0f;
    for (int i = 1; i < 100; ++i)
        peak = std::max(peak, easeFraction(Ease::EaseOutElastic, i / 100.0f));
    EXPECT_GT(peak, 1.3f);
    // By the formula, 0.15 gives 1 + 2^-1.5, about 1.35, the crest of the first swing, and 0.3
    // gives 1 - 2^-3 = 0.875, the dip after it.
    EXPECT_GT(easeFraction(Ease::EaseOutElastic, 0.15f), 1.0f);
    EXPECT_LT(easeFraction(Ease::EaseOutElastic, 0.3f), 1.0f);
    EXPECT_NEAR(easeFraction(Ease::EaseOutElastic, 0.9f), 1.0f, 2e-3f);
}

TEST(Ease, LinearIsTheStraightLine) {
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f})
        EXPECT_FLOAT_EQ(easeValue(Ease::Linear, 2.0f, 6.0f, t), 2.0f + 4.0f * t);
    EXPECT_EQ(easeValue(Ease::Linear, Vec3(1, 2, 3), Vec3(3, 2, 1), 0.5f), Vec3(2, 2, 2));
}

}  // namespace
}  // namespace engine
