// The frame cap on a clock of the test's own: frames that finish early wait for their turn,
// slow frames do not wait, and a stall is not followed by a rush of frames.
#include <gtest/gtest.h>

#include <vector>

#include "client/frame_pacer.hpp"

namespace client {
namespace {

struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;
    FramePacer pacer{[this] { return now; },
                     [this](double s) {
                         sleeps.push_back(s);
                         now += s;
                     }};
    // One frame of `work` seconds, then the pacer's wait.
    void frame(double work) {
        now += work;
        pacer.wait();
    }
};

TEST(FramePacer, TheRateIsTheTargetElseTheDisplayElseSixty) {
    EXPECT_EQ(FramePacer::chooseRate(-1, 144), 144.0);
    EXPECT_EQ(FramePacer::chooseRate(30, 144), 30.0);
    EXPECT_EQ(FramePacer::chooseRate(0, 75), 75.0);
    EXPECT_EQ(FramePacer::chooseRate(-1, 0), 60.0);
}

TEST(FramePacer, FastFramesAreHeldToTheRate) {
    // 1 ms of work a frame would be 1000 fps without the cap.
    for (double rate : {60.0, 144.0, 30.0}) {
        SCOPED_TRACE(rate);
        FakeTime t;
        t.pacer.setRate(rate);
        t.frame(0.001);
        const double start = t.now;
        const int frames = static_cast<int>(rate) * 10;
        for (int i = 0; i < frames; ++i) t.frame(0.001);
        EXPECT_NEAR(t.now - start, 10.0, 1e-6);
        EXPECT_EQ(t.sleeps.size(), static_cast<std::size_t>(frames));
    }
}

TEST(FramePacer, UnevenFramesKeepTheAverageWithoutDrift) {
    FakeTime t;
    t.pacer.setRate(60.0);
    t.frame(0.0);
    const double start = t.now;
    // Alternately 2 ms and 12 ms of work: both inside the 16.7 ms turn.
    for (int i = 0; i < 600; ++i) t.frame(i % 2 ? 0.012 : 0.002);
    EXPECT_NEAR(t.now - start, 10.0, 1e-6);
}

TEST(FramePacer, SlowFramesDoNotWaitAndAStallIsNotCaughtUp) {
    FakeTime t;
    t.pacer.setRate(60.0);
    t.frame(0.001);
    for (int i = 0; i < 10; ++i) t.frame(0.030);
    EXPECT_TRUE(t.sleeps.empty());
    // A one-second stall (a level loading), then fast frames again: each still takes its
    // full turn instead of sixty frames going out at once.
    t.frame(1.0);
    const std::size_t before = t.sleeps.size();
    const double start = t.now;
    for (int i = 0; i < 60; ++i) t.frame(0.001);
    EXPECT_EQ(t.sleeps.size() - before, 60u);
    EXPECT_NEAR(t.now - start, 1.0, 1e-6);
}

TEST(FramePacer, RateZeroDoesNotPace) {
    FakeTime t;
    t.pacer.setRate(0.0);
    for (int i = 0; i < 100; ++i) t.frame(0.001);
    EXPECT_TRUE(t.sleeps.empty());
}

}  // namespace
}  // namespace client
