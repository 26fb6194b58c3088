/*
 * Feeds an engine chosen frame times and checks the clock, the fixed steps and the time handed to
 * services. Fixed steps are counted twice, by a behaviour in the scene and by a service, so that
 * both views can be compared with the engine's own count.
 */
#include <gtest/gtest.h>

#include "recorder.hpp"

namespace engine::test {
namespace {

struct StepCounter : Behaviour {
    int steps = 0;
    // No step can report -1, so a later 0.02 must have been read inside fixedUpdate.
    float seenDelta = -1.0f;
    void fixedUpdate() override {
        ++steps;
        seenDelta = engine().deltaTime();
    }
};

struct PhysicsProbe : Service {
    static constexpr int kServiceOrder = serviceOrder::kPhysics;
    std::vector<float> steps;
    float advanced = 0.0f;
    void fixedStep(float dt) override { steps.push_back(dt); }
    void advance(float dt) override { advanced += dt; }
};

TEST(Frame, TimeAdvancesByScaledClampedDelta) {
    Engine e;
    EXPECT_EQ(e.frameCount(), 0u);
    e.frame(0.1f);
    EXPECT_FLOAT_EQ(e.deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(e.time(), 0.1f);
    EXPECT_EQ(e.frameCount(), 1u);

    e.frame(2.0f);  // a stall is cut to a third of a second
    EXPECT_FLOAT_EQ(e.unscaledDeltaTime(), 1.0f / 3.0f);

    e.setTimeScale(0.5f);
    e.frame(0.1f);
    EXPECT_FLOAT_EQ(e.deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(e.unscaledDeltaTime(), 0.1f);

    e.setTimeScale(-3.0f);
    // A negative scale becomes 0, so game time can't run backwards.
    EXPECT_EQ(e.timeScale(), 0.0f);
}

TEST(Frame, FixedStepsFollowScaledTime) {
    Engine e;
    auto& probe = e.addService<PhysicsProbe>();
    auto& c = e.activeScene().createObject("c").addComponent<StepCounter>();

    // Table: frame time and time scale -> fixed steps over one simulated second at that rate.
    struct Case {
        float fps;
        float scale;
        int frames;
        int steps;
    };
    const Case cases[] = {
        {50, 1, 50, 50}, {60, 1, 60, 50}, {30, 1, 30, 50}, {60, 0.3f, 60, 15}, {60, 0, 60, 0}};
    // At 60 fps and scale 0.3, one second of frames gives 0.3 s of game time, or 15 steps of 0.02
    // s. All rows share one engine, so time left over from one row carries into the next; hence
    // the tolerance of 1.
    for (const Case& k : cases) {
        c.steps = 0;
        e.setTimeScale(k.scale);
        runFrames(e, k.frames, 1.0f / k.fps);
        EXPECT_NEAR(c.steps, k.steps, 1) << "at " << k.fps << " fps, scale " << k.scale;
    }
    EXPECT_EQ(probe.steps.size(), e.fixedStepCount());
    EXPECT_FLOAT_EQ(probe.steps.front(), 0.02f);
    EXPECT_FLOAT_EQ(c.seenDelta, 0.02f) << "deltaTime inside a fixed step is the step";
}

TEST(Frame, TimeScaleZeroFreezesFixedStepsButFramesGoOn) {
    Engine e;
    auto& c = e.activeScene().createObject("c").addComponent<StepCounter>();
    e.setTimeScale(0.0f);
    runFrames(e, 30);
    EXPECT_EQ(c.steps, 0);
    EXPECT_EQ(e.frameCount(), 30u);
    EXPECT_EQ(e.time(), 0.0f);
    e.setTimeScale(1.0f);
    e.frame(0.02f);
    // Just one step: the 30 frozen frames left no time to catch up on.
    EXPECT_EQ(c.steps, 1);
}

TEST(Frame, ServicesAdvanceByScaledTime) {
    Engine e;
    auto& probe = e.addService<PhysicsProbe>();
    e.setTimeScale(0.5f);
    runFrames(e, 10, 0.1f);
    EXPECT_NEAR(probe.advanced, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine::test
