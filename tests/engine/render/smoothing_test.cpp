// Drawing between the last two physics steps: the snapshot's poses move on every frame of a
// fast display, though the bodies move only at each fixed step.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/draw_snapshot.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"

namespace engine {
namespace {

struct Falling {
    Engine e;
    GameObject* ball = nullptr;
    GameObject* look = nullptr;

    Falling() {
        e.addService<RenderWorld>();
        e.addService<PhysicsWorld>();
        ball = &e.activeScene().createObject("Ball");
        ball->transform().setPosition({0, 50, 0});
        ball->addComponent<SphereCollider>();
        ball->addComponent<Rigidbody>();
        look = &e.activeScene().createObject("Look", ball);
        look->transform().setLocalPosition({0, 0.5f, 0});
        look->addComponent<MeshRenderer>(primitiveMesh(PrimitiveShape::Sphere));
    }
    float drawnHeight(DrawSnapshot& snap) {
        snap.build(*e.service<RenderWorld>(), nullptr, e.fixedStepFraction(), e.time());
        return snap.matrices.at(0)[3][1];
    }
};

TEST(Smoothing, ABodyIsDrawnBetweenItsLastTwoStepsByTheFractionLeftOver) {
    Falling f;
    for (int i = 0; i < 10; ++i) f.e.frame(1.0f / 60.0f);
    const StepPose* steps = f.ball->transform().stepPose();
    ASSERT_NE(steps, nullptr);
    ASSERT_TRUE(steps->moving);
    EXPECT_GT(steps->previousPosition.y, steps->position.y);
    EXPECT_EQ(steps->position, f.ball->transform().position());
    const float fraction = f.e.fixedStepFraction();
    EXPECT_GE(fraction, 0.0f);
    EXPECT_LT(fraction, 1.0f);
    const float expected = glm::mix(steps->previousPosition.y, steps->position.y, fraction);
    EXPECT_NEAR(f.ball->transform().smoothedPosition(fraction).y, expected, 1e-4f);
    // A child renderer moves with its body.
    DrawSnapshot snap;
    EXPECT_NEAR(f.drawnHeight(snap), expected + 0.5f, 1e-4f);
}

TEST(Smoothing, AtAHundredAndFortyFourHertzEveryFrameIsDrawnLowerThanTheOneBefore) {
    Falling f;
    for (int i = 0; i < 5; ++i) f.e.frame(1.0f / 144.0f);
    DrawSnapshot snap;
    float lastDrawn = f.drawnHeight(snap);
    int framesWithoutStep = 0;
    for (int i = 0; i < 60; ++i) {
        const float stepped = f.ball->transform().position().y;
        f.e.frame(1.0f / 144.0f);
        if (f.ball->transform().position().y == stepped) ++framesWithoutStep;
        const float drawn = f.drawnHeight(snap);
        EXPECT_LT(drawn, lastDrawn) << "frame " << i;
        lastDrawn = drawn;
    }
    // The steps are slower than the frames: some frames had none, and still moved on screen.
    EXPECT_GT(framesWithoutStep, 20);
}

TEST(Smoothing, WhatNoBodyMovesIsDrawnWhereItIs) {
    Falling f;
    GameObject& still = f.e.activeScene().createObject("Still");
    still.transform().setPosition({4, 2, 1});
    EXPECT_EQ(still.transform().smoothing(0.5f), Mat4(1.0f));
    for (int i = 0; i < 3; ++i) f.e.frame(1.0f / 60.0f);
    // A body switched off leaves its object to the game again.
    f.ball->setActive(false);
    EXPECT_EQ(f.ball->transform().stepPose(), nullptr);
    EXPECT_EQ(f.look->transform().smoothing(0.5f), Mat4(1.0f));
}

}  // namespace
}  // namespace engine
