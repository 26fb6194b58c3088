#include "game/world/creature/slide_past.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace game::test {
namespace {

using engine::Vec3;

struct SlideCase {
    const char* name;
    Vec3 velocity;
    Vec3 normal;
    std::optional<Vec3> offset;
    Vec3 expected;
};

class Slides : public ::testing::TestWithParam<SlideCase> {};

// Walking at 3 m/s along +z (falling at 1 m/s where it matters), the obstacle's normal pointing
// back at the creature.
TEST_P(Slides, TurnsTheWalkAlongWhatHoldsIt) {
    const SlideCase& c = GetParam();
    const Vec3 v = SlidePast::slide(c.velocity, {c.normal, c.offset}, 0.6f);
    EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Slides,
    ::testing::Values(
        SlideCase{"WalkingAwayIsLeftAlone", {0, 0, 3}, {0, 0, 1}, std::nullopt, {0, 0, 3}},
        // Its part into the wall taken away: 1.8 m/s along, 0.6 of the walk, kept.
        SlideCase{
            "AlongAGlancingWall", {0, -1, 3}, {-0.6f, 0, -0.8f}, std::nullopt, {-1.44f, -1, 1.08f}},
        // Only 0.84 m/s would be left along it: raised to 0.6 of the walk.
        SlideCase{"AlongASteepWallAtNoLessThanMostOfTheSpeed",
                  {0, 0, 3},
                  {-0.28f, 0, -0.96f},
                  std::nullopt,
                  {-1.728f, 0, 0.504f}},
        SlideCase{"AWallMetDeadOnHolds", {0, 0, 3}, {0, 0, -1}, std::nullopt, {0, 0, 0}},
        SlideCase{"APoleMetDeadOnIsPassedOnTheCreaturesSide",
                  {0, 0, 3},
                  {0, 0, -1},
                  Vec3(-0.1f, 0, -2.0f),
                  {-1.8f, 0, 0}},
        SlideCase{"APoleDeadCentreIsPassedOnOneSide",
                  {0, 0, 3},
                  {0, 0, -1},
                  Vec3(0, 0, -2.0f),
                  {1.8f, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
