/*
 * A shaking rotation is stepped frame by frame and measured as an angle from where it rested. The
 * two tests hold the component to one promise from different sides: it adds a wobble on top of the
 * object's rotation and, when disabled, takes away only that wobble.
 */
#include <gtest/gtest.h>

#include "engine/tween/rotation_tween.hpp"
#include "tween_rig.hpp"

namespace engine::test {
namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them. The
// absolute value is needed because q and -q are the same turn, and the cap at 1 keeps rounding
// from making acos return NaN.
float degreesBetween(const Quat& a, const Quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

void expectSame(const Quat& a, const Quat& b) {
    EXPECT_FLOAT_EQ(a.w, b.w);
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
    EXPECT_FLOAT_EQ(a.z, b.z);
}

TEST(RotationTween, EnablingShakesAndDisablingPutsTheRotationBack) {
    TweenRig rig;
    GameObject& building = rig.object("building");
    building.transform().setLocalEulerAngles({0.0f, 30.0f, 0.0f});
    const Quat start = building.transform().localRotation();
    RotationTween& shake = building.addComponent<RotationTween>();
    shake.axis = {1.0f, 0.0f, 0.0f};
    shake.angle = 4.0f;
    shake.period = 0.2f;
    shake.setEnabled(false);
    expectSame(building.transform().localRotation(), start);

    shake.setEnabled(true);
    float widest = 0.0f;
    // A period of 0.2 s is 12 frames, so 47 frames stop one short of the fourth full swing, and
    // the object is off its rest position when it is switched off.
    for (int i = 0; i < 47; ++i) {
        rig.run(1);
        widest = std::max(widest, degreesBetween(building.transform().localRotation(), start));
    }
    EXPECT_GT(widest, 3.5f);
    EXPECT_LE(widest, 4.0f + 1e-3f);
    EXPECT_GT(degreesBetween(building.transform().localRotation(), start), 0.5f);

    // The wobble ends when a delayed call switches it off, mid-swing.
    shake.setEnabled(false);
    expectSame(building.transform().localRotation(), start);
    // Further frames would show a shaker that was still registered and writing.
    rig.run(10);
    expectSame(building.transform().localRotation(), start);
    EXPECT_EQ(rig.service.shakerCount(), 0u);
}

TEST(RotationTween, KeepsATurnGivenByOthersAndFreezesWithTime) {
    TweenRig rig;
    GameObject& bus = rig.object("bus");
    RotationTween& shake = bus.addComponent<RotationTween>();
    shake.angle = 5.0f;
    rig.run(7);
    // The target topples while it shakes (physics turns it in world space); the shake rides on
    // top and leaves that turn in place when it stops.
    bus.transform().rotate(kRight, 60.0f, Space::World);
    rig.run(5);
    rig.engine.setTimeScale(0.0f);
    // Read after time has stopped, so each of the 20 frames that follow must leave it as it is.
    const Quat frozen = bus.transform().localRotation();
    rig.run(20);
    expectSame(bus.transform().localRotation(), frozen);
    rig.engine.setTimeScale(1.0f);
    rig.run(3);
    shake.setEnabled(false);
    // Only the outside turn of 60 degrees may remain. Restoring the rotation from before the shake
    // would give 0 here.
    EXPECT_NEAR(degreesBetween(bus.transform().localRotation(), angleAxis(60.0f, kRight)), 0.0f,
                1e-2f);
}

}  // namespace
}  // namespace engine::test
