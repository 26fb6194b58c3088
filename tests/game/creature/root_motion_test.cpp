// The walk's root motion: whenever the controller stops writing the body's velocity (the fire
// breath, death) the animator's states bring the body to a stand, in both cities, instead of
// letting it glide on at walking speed.
#include <gtest/gtest.h>

#include "creature_fixture.hpp"

namespace game::test {
namespace {

struct Stop {
    const char* name;
    int env;
    bool die;  // else fire is held
};

class RootMotionStop : public CreatureTest, public ::testing::WithParamInterface<Stop> {};

float groundSpeed(const Vec3& v) {
    return glm::length(glm::vec2(v.x, v.z));
}

TEST_P(RootMotionStop, AWalkingCreatureComesToAStandWithinAShortDistance) {
    const Stop& c = GetParam();
    build({.env = c.env});
    stick->setValue(0.0f, 1.0f);
    steps(60);
    ASSERT_GT(groundSpeed(body().velocity()), 2.5f) << "walking before it stops";
    if (c.die)
        dino->Die();
    else
        fireButton->press();
    steps(1);
    const Vec3 from = creature->transform().position();
    // Three seconds: a gliding body would cover about 9 m.
    steps(150);
    const Vec3 to = creature->transform().position();
    EXPECT_LT(glm::length(glm::vec2(to.x - from.x, to.z - from.z)), 0.3f);
    EXPECT_LT(groundSpeed(body().velocity()), 0.05f);
    EXPECT_TRUE(animator().isName(c.die ? "dead" : "breath fire"));
}

INSTANTIATE_TEST_SUITE_P(BothCities, RootMotionStop,
                         ::testing::Values(Stop{"FireInTheFirstCity", 1, false},
                                           Stop{"FireInTheSecondCity", 2, false},
                                           Stop{"DeathInTheFirstCity", 1, true},
                                           Stop{"DeathInTheSecondCity", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreatureTest, WalkingSpeedIsTheControllersAndFireReleasedWalksOn) {
    build({.env = 1});
    stick->setValue(0.0f, 1.0f);
    steps(30);
    EXPECT_NEAR(body().velocity().z, 0.5f * dino->MaxSpeed, 1e-3f);
    fireButton->press();
    steps(30);
    EXPECT_LT(groundSpeed(body().velocity()), 0.05f);
    fireButton->release();
    steps(30);
    EXPECT_NEAR(body().velocity().z, 0.5f * dino->MaxSpeed, 1e-3f) << "walks on once fire ends";
}

}  // namespace
}  // namespace game::test
