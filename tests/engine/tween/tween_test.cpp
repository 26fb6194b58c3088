/*
 * Tweens are started on objects in a small engine and followed by counting frames at 60 per
 * second, so each expected position can be worked out by hand. Together the tests fix when a tween
 * starts, which properties it claims, what replaces, pauses or ends it, and when its callback
 * runs. Starting values are taken when the tween begins to move, not when it is requested. End
 * positions are mostly compared exactly, since a finished tween must rest on its target.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tween_rig.hpp"

namespace engine::test {
namespace {

TEST(Tween, MovesToTheTargetInItsTimeAndRestsThereExactly) {
    TweenRig rig;
    GameObject& cam = rig.object("cam", {1.0f, 2.0f, 3.0f});
    int completed = 0;
    Tween::moveLocal(cam, {4.0f, -2.0f, 0.5f}, 0.5f).setOnComplete([&] { ++completed; });
    // 15 frames are 0.25 s, half the duration. With no ease given the motion is linear: x is 1 +
    // 3/2 = 2.5 and y is 2 - 4/2 = 0.
    rig.run(15);
    const Vec3 half = cam.transform().localPosition();
    EXPECT_NEAR(half.x, 2.5f, 1e-4f);
    EXPECT_NEAR(half.y, 0.0f, 1e-4f);
    // Frame 29 is the last one still under way; the next reaches 0.5 s and completes it, so an
    // early or late finish by one frame would show.
    rig.run(14);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Tween::isTweening(cam));
    rig.run(1);
    EXPECT_EQ(cam.transform().localPosition(), Vec3(4.0f, -2.0f, 0.5f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::isTweening(cam));
    rig.run(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rig.service.tweenCount(), 0u);
}

TEST(Tween, ElasticSlideOvershootsThenSettlesOnTheTarget) {
    TweenRig rig;
    GameObject& b = rig.object("button", {0.0f, 155.0f, 0.0f});
    Tween::moveLocalY(b, 0.0f, 0.5f, Ease::EaseOutElastic);
    float lowest = 155.0f;
    for (int i = 0; i < 30; ++i) {
        rig.run(1);
        lowest = std::min(lowest, b.transform().localPosition().y);
    }
    // At its crest the curve reaches about 1.35 of the way, which puts y near 155 - 1.35 * 155 =
    // -55.
    EXPECT_LT(lowest, -40.0f) << "springs past its resting place";
    EXPECT_EQ(b.transform().localPosition().y, 0.0f);
}

TEST(Tween, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
    TweenRig rig;
    GameObject& b = rig.object("button");
    int firstDone = 0;
    Tween::moveLocalX(b, 10.0f, 1.0f).setOnComplete([&] { ++firstDone; });
    Tween::rotateLocal(b, {0.0f, 90.0f, 0.0f}, 1.0f);
    rig.run(30);
    ASSERT_NEAR(b.transform().localPosition().x, 5.0f, 1e-3f);
    // Starts from the 5 reached so far. After its 30 frames the first tween's full second is also
    // over, so if that one still ran, x would end at 10.
    TweenHandle second = Tween::moveLocalX(b, -5.0f, 0.5f);
    rig.run(30);
    EXPECT_EQ(b.transform().localPosition().x, -5.0f);
    EXPECT_FALSE(second.isRunning());
    rig.run(30);
    EXPECT_EQ(b.transform().localPosition().x, -5.0f) << "the replaced tween no longer moves it";
    EXPECT_EQ(firstDone, 0) << "a replaced tween does not complete";
    // The rotation is another property and ran on to its end.
    EXPECT_NEAR(b.transform().localEulerAngles().y, 90.0f, 1e-3f);

    // A whole move and a one-axis move share that axis, so one replaces the other.
    Tween::moveLocal(b, {1.0f, 1.0f, 1.0f}, 0.5f);
    Tween::moveLocalZ(b, 4.0f, 0.5f);
    // Counts the survivor: the later moveLocalZ ended the whole-position tween, not just its z
    // part.
    EXPECT_EQ(rig.service.tweenCount(), 1u);
}

TEST(Tween, OneAxisMovesLeaveTheOtherAxesFree) {
    // Something else walks the button sideways while it drops.
    struct Drift : Behaviour {
        // Reads the position anew and changes x alone, so what the tween wrote to y in the same
        // run is kept.
        void update() override {
            Vec3 p = transform().localPosition();
            p.x += 1.0f;
            transform().setLocalPosition(p);
        }
    };
    TweenRig rig;
    GameObject& b = rig.object("button", {3.0f, 155.0f, 7.0f});
    b.addComponent<Drift>();
    Tween::moveLocalY(b, 0.0f, 0.5f, Ease::EaseOutElastic);
    rig.run(30);
    // 30 updates add 30 to the starting 3. Had the tween written all three axes from its own
    // start, x would be 3.
    EXPECT_EQ(b.transform().localPosition(), Vec3(33.0f, 0.0f, 7.0f));
}

TEST(Tween, FrozenTimeFreezesTweensUnlessTheyRunInRealTime) {
    TweenRig rig;
    GameObject& menu = rig.object("menu");
    GameObject& dialog = rig.object("dialog");
    Tween::moveLocalX(menu, 1.0f, 0.5f);
    Tween::moveLocalX(dialog, 1.0f, 0.5f).setIgnoreTimeScale();
    rig.run(15);
    rig.engine.setTimeScale(0.0f);
    const Vec3 held = menu.transform().localPosition();
    const auto version = menu.transform().worldVersion();
    // Far longer than either tween needs. The real-time one had 15 frames left and finishes; the
    // other must resume from its middle and take just the remaining 15 once time runs.
    rig.run(100);
    EXPECT_EQ(menu.transform().localPosition(), held);
    EXPECT_EQ(menu.transform().worldVersion(), version) << "a frozen tween does not touch it";
    EXPECT_EQ(dialog.transform().localPosition().x, 1.0f) << "the real-time one finished";
    rig.engine.setTimeScale(1.0f);
    rig.run(15);
    EXPECT_EQ(menu.transform().localPosition().x, 1.0f);
}

TEST(Tween, StartsInTheNextFrameAfterItsDelayFromWhereTheObjectIsThen) {
    struct Starter : Behaviour {
        bool started = false;
        void update() override {
            // Without this guard each update would start a fresh tween that replaces the last, and
            // the object would keep starting over.
            if (started) return;
            started = true;
            Tween::moveLocalX(gameObject(), 6.0f, 0.5f);
        }
    };
    TweenRig rig;
    GameObject& a = rig.object("a");
    a.addComponent<Starter>();
    rig.run(1);
    EXPECT_EQ(a.transform().localPosition().x, 0.0f)
        << "made during the frame, moves from the next";
    rig.run(1);
    // One of 30 frames on the way to 6 is 6 / 30 = 0.2.
    EXPECT_NEAR(a.transform().localPosition().x, 0.2f, 1e-5f);
    rig.run(29);
    EXPECT_EQ(a.transform().localPosition().x, 6.0f);

    GameObject& b = rig.object("b");
    // The delay is 15 frames. The object is moved to 1 during the wait, so halfway through the
    // motion x is 1 + (2 - 1) / 2 = 1.5; a start recorded at the request would give 1.
    Tween::moveLocalX(b, 2.0f, 0.5f).setDelay(0.25f);
    rig.run(10);
    b.transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    rig.run(5);
    EXPECT_EQ(b.transform().localPosition().x, 1.0f) << "still waiting";
    rig.run(15);
    EXPECT_NEAR(b.transform().localPosition().x, 1.5f, 1e-4f) << "from where it was when it began";
    rig.run(15);
    EXPECT_EQ(b.transform().localPosition().x, 2.0f);
}

TEST(Tween, HiddenObjectsWaitAndDestroyedOnesEndTheirTween) {
    TweenRig rig;
    // A button hidden halfway down its slide is put back up and slides the whole way again.
    GameObject& b = rig.object("button", {5.0f, 155.0f, 0.0f});
    Tween::moveLocalY(b, 0.0f, 0.5f, Ease::EaseOutElastic);
    rig.run(10);
    b.setActive(false);
    b.transform().setLocalPosition({5.0f, 155.0f, 0.0f});
    // Enough frames to finish the slide twice over, so an unmoved y shows that the tween waits
    // while hidden.
    rig.run(60);
    EXPECT_EQ(b.transform().localPosition().y, 155.0f) << "an inactive object's tween waits";
    b.setActive(true);
    Tween::moveLocalY(b, 0.0f, 0.5f, Ease::EaseOutElastic);
    rig.run(1);
    // The new tween is one frame in, 1/30 of its duration, measured from 155. The hidden one had
    // already run 10 frames, so continuing it would give another height.
    EXPECT_NEAR(b.transform().localPosition().y,
                easeValue(Ease::EaseOutElastic, 155.0f, 0.0f, 1.0f / 30.0f), 1e-3f);
    rig.run(29);
    EXPECT_EQ(b.transform().localPosition(), Vec3(5.0f, 0.0f, 0.0f));

    int completed = 0;
    GameObject& prop = rig.object("prop");
    Tween::moveLocal(prop, {0.0f, 10.0f, 0.0f}, 1.0f).setOnComplete([&] { ++completed; });
    rig.run(10);
    rig.engine.destroy(prop);
    rig.run(60);
    EXPECT_EQ(completed, 0);
    // Destroying the object must drop its tween without calling the completion.
    EXPECT_EQ(rig.service.tweenCount(), 0u);
}

TEST(Tween, CompletionCallbacksMayChainAndCanBeTiedToTheirOwner) {
    struct Owner : Behaviour {};
    TweenRig rig;
    GameObject& b = rig.object("button");
    Owner& owner = rig.object("owner").addComponent<Owner>();
    int ownedCalls = 0;
    // Starts a tween on the same property from inside the callback that ended the last one. The
    // new one moves from the next frame, so x is exactly 1 after 6 frames and back at 0 after 12.
    Tween::moveLocalX(b, 1.0f, 0.1f).setOnComplete([&] {
        // Back again once there.
        Tween::moveLocalX(b, 0.0f, 0.1f);
    });
    Tween::moveLocalY(b, 1.0f, 0.5f).setOnComplete(owner, [&] { ++ownedCalls; });
    rig.run(6);
    EXPECT_EQ(b.transform().localPosition().x, 1.0f);
    rig.run(6);
    EXPECT_EQ(b.transform().localPosition().x, 0.0f);
    // Removes only the owner component, while the tween's own object lives on: y still reaches 1,
    // but the callback is skipped.
    rig.engine.destroy(owner);
    rig.run(30);
    EXPECT_EQ(b.transform().localPosition().y, 1.0f);
    EXPECT_EQ(ownedCalls, 0) << "its owner was gone";

    Tween::moveLocalX(b, 9.0f, 1.0f);
    rig.run(3);
    Tween::cancel(b);
    // Cancelling leaves the object where it is, neither back at its start nor at its target.
    const float x = b.transform().localPosition().x;
    rig.run(3);
    EXPECT_EQ(b.transform().localPosition().x, x);
}

TEST(Tween, RotatesTheShortWayToLocalEulerAngles) {
    TweenRig rig;
    GameObject& cam = rig.object("cam");
    cam.transform().setLocalEulerAngles({0.0f, 350.0f, 0.0f});
    Tween::rotateLocal(cam, {0.0f, 10.0f, 0.0f}, 1.0f);
    rig.run(30);
    const Vec3 half = cam.transform().localEulerAngles();
    // Halfway from 350 to 10 the angle may read as just above 0 or just below 360. Taking off 360
    // from the upper half turns 359.99 into -0.01, so both count as near 0.
    EXPECT_NEAR(half.y < 180.0f ? half.y : half.y - 360.0f, 0.0f, 1e-2f) << "through 0, not 180";
    rig.run(30);
    EXPECT_NEAR(cam.transform().localEulerAngles().y, 10.0f, 1e-3f);

    // Both glides of a camera start in the same frame and end together.
    Tween::moveLocal(cam, {0.0f, 5.0f, -10.0f}, 1.0f);
    Tween::rotateLocal(cam, {20.0f, 45.0f, 0.0f}, 1.0f);
    rig.run(60);
    EXPECT_EQ(cam.transform().localPosition(), Vec3(0.0f, 5.0f, -10.0f));
    const Quat want = quatFromEuler({20.0f, 45.0f, 0.0f});
    EXPECT_NEAR(std::abs(glm::dot(cam.transform().localRotation(), want)), 1.0f, 1e-6f);
}

TEST(Tween, WithoutTheServiceATweenIsLoggedAndIgnored) {
    LogCapture log;
    Engine e;
    GameObject& b = e.activeScene().createObject("button");
    // Chaining onto the returned handle must still work when no tween was made, so callers need no
    // check of their own.
    TweenHandle h = Tween::moveLocalX(b, 3.0f, 0.1f).setDelay(1.0f);
    EXPECT_FALSE(h.isRunning());
    EXPECT_TRUE(log.contains("no TweenService"));
}

}  // namespace
}  // namespace engine::test
