/*
 * Checks four small components that move or remove their own object: a camera that follows a
 * target, a spin, a steady slide and a timed removal. Each test adds one to a fresh scene, runs
 * frames of a chosen length and compares the result with a value worked out by hand. The frame
 * length matters, as each effect scales with it.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "game/world/creature/camera_follow.hpp"
#include "game/world/creature/constant_slide.hpp"
#include "game/world/creature/destroy_after.hpp"
#include "game/world/creature/spin.hpp"

namespace game {
namespace {

using engine::Vec3;

struct Movers : ::testing::Test {
    engine::Engine engine;
    engine::Scene& scene() { return engine.activeScene(); }
};

TEST_F(Movers, CameraClosesFortyPercentOfTheGapPerFrameAtFiftyFps) {
    auto& target = scene().createObject("creature");
    auto& cam = scene().createObject("camera");
    cam.transform().setPosition({0, 10, -8});
    cam.transform().setEulerAngles({30, 0, 0});
    auto& follow = cam.addComponent<CameraFollow>();
    follow.target = target;
    // The follower measures its distance to the target in this first frame, so the target may move
    // only afterwards.
    engine.frame(0.02f);  // start takes the offsets (0, -8)

    target.transform().setPosition({10, 5, 0});  // the jump in height must not move the camera
    engine.frame(0.02f);
    // The factor is 20 times the frame time, 0.4 at 0.02 s. The gap of 10 closes by 4, then the
    // remaining 6 by 2.4.
    EXPECT_NEAR(cam.transform().position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(cam.transform().position().z, -8.0f, 1e-4f);
    EXPECT_NEAR(cam.transform().position().y, 10.0f, 1e-6f);
    engine.frame(0.02f);
    EXPECT_NEAR(cam.transform().position().x, 4.0f + 0.4f * 6.0f, 1e-4f);
    EXPECT_NEAR(cam.transform().eulerAngles().x, 30.0f, 1e-3f) << "rotation untouched";

    engine.frame(1.0f / 20.0f);  // factor 1: straight to the spot
    EXPECT_NEAR(cam.transform().position().x, 10.0f, 1e-4f);
}

TEST_F(Movers, RotationSpinsAboutLocalAxesInOrder) {
    auto& o = scene().createObject("windmill");
    auto& r = o.addComponent<Spin>();
    r.x = r.y = r.z = true;
    r.speed = 90.0f;
    engine.frame(0.5f);  // capped at 1/3 s: 30 degrees each
    // Rotations about different axes do not commute, so the expected value is built in the same
    // order: x, y, z.
    engine::Transform expected(o);
    expected.rotate(engine::kRight, 30.0f);
    expected.rotate(engine::kUp, 30.0f);
    expected.rotate(engine::kForward, 30.0f);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(o.transform().rotation(), expected.rotation())), 1.0f, 1e-6f);
}

TEST_F(Movers, MovementSlidesByVelocityTimesFrameTime) {
    auto& o = scene().createObject("cloud");
    o.addComponent<Movement>().movementVector = {2, 0, -1};
    for (int i = 0; i < 10; ++i) engine.frame(0.1f);
    EXPECT_NEAR(glm::distance(o.transform().position(), Vec3(2, 0, -1)), 0.0f, 1e-4f);
}

TEST_F(Movers, DestroyPRemovesItsObjectAfterItsLifetime) {
    auto& now = scene().createObject("spark");
    now.addComponent<DestroyAfter>();  // value 0: gone at the end of the first frame
    auto& later = scene().createObject("smoke");
    later.addComponent<DestroyAfter>().value = 1.0f;
    engine::Handle<engine::GameObject> hNow(now), hLater(later);
    engine.frame(0.1f);
    EXPECT_TRUE(hNow.expired());
    EXPECT_FALSE(hLater.expired());
    // Eleven frames of 0.1 s in total, just past the lifetime of 1 s.
    for (int i = 0; i < 10; ++i) engine.frame(0.1f);
    EXPECT_TRUE(hLater.expired());
}

}  // namespace
}  // namespace game
