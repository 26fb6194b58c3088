// A walking figure is posed only while a camera may show it or it is near a camera or what one
// follows; out of view its cycle goes on, so the frame it comes into view it
// stands exactly as a figure that was watched all along.
#include <gtest/gtest.h>

#include <functional>

#include "content/engine_services.hpp"
#include "content/figures/figure_motion.hpp"
#include "content/figures/figures.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"

namespace content::test {
namespace {

using engine::Vec3;

// One engine with a main camera at the origin, turned `yaw` degrees from +z, and one walking
// person at `at`. Two of them built alike draw the same random phases.
struct WatchedWalker {
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    engine::Transform* figure = nullptr;
    figures::WalkCycle* walk = nullptr;

    WatchedWalker(const Vec3& at, float yaw) {
        installEngineServices(engine);
        auto hold = engine.holdHooks();
        engine::Scene& s = engine.activeScene();
        engine::GameObject& eye = s.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setEulerAngles({0, yaw, 0});
        camera = &eye.addComponent<engine::Camera>();
        camera->farClipPlane = 500.0f;
        engine::GameObject& walker = s.createObject("Walker");
        walker.transform().setPosition(at);
        figures::buildPerson(s, walker, figures::personLook(3));
        hold.end();
        figure = walker.transform().find("Figure");
        walk = figure->gameObject().getComponent<figures::WalkCycle>();
        walk->fixedSpeed = 2.0f;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60.0f);
    }
    void turnCamera(float yaw) { camera->transform().setEulerAngles({0, yaw, 0}); }
};

void forEachJoint(const engine::Transform& t,
                  const std::function<void(const engine::Transform&)>& f) {
    for (const engine::Transform* c : t.children()) {
        f(*c);
        forEachJoint(*c, f);
    }
}

std::vector<engine::Transform*> joints(const engine::Transform& figure) {
    std::vector<engine::Transform*> out;
    forEachJoint(figure, [&](const engine::Transform& t) {
        out.push_back(const_cast<engine::Transform*>(&t));
    });
    return out;
}

// Every joint of `a` stands as the same joint of `b`.
void expectSamePose(const engine::Transform& a, const engine::Transform& b) {
    const auto ja = joints(a), jb = joints(b);
    ASSERT_EQ(ja.size(), jb.size());
    ASSERT_FALSE(ja.empty());
    for (std::size_t i = 0; i < ja.size(); ++i) {
        EXPECT_LT(glm::distance(ja[i]->localPosition(), jb[i]->localPosition()), 1e-5f)
            << ja[i]->gameObject().name();
        EXPECT_GT(std::abs(glm::dot(ja[i]->localRotation(), jb[i]->localRotation())), 1.0f - 1e-6f)
            << ja[i]->gameObject().name();
    }
}

TEST(FigureView, OnlyFiguresThatMayShowOrStandNearArePosed) {
    struct Case {
        const char* what;
        Vec3 at;
        float yaw;
        bool posed;
    };
    const Case cases[] = {
        {"far ahead, in view", {0, 0, 200}, 0.0f, true},
        {"far off to the side, just inside a wide screen's edge", {190, 0, 200}, 0.0f, true},
        {"far behind", {0, 0, -200}, 0.0f, false},
        {"far to the side, out of view", {200, 0, 10}, 0.0f, false},
        {"beyond the view distance", {0, 0, 700}, 0.0f, false},
        {"close behind the camera", {0, 0, -20}, 0.0f, true},
    };
    for (const Case& c : cases) {
        WatchedWalker w(c.at, c.yaw);
        w.frames(30);
        EXPECT_EQ(w.walk->posed(), c.posed) << c.what;
        EXPECT_GT(w.walk->speed(), 1.5f) << c.what << ": the cycle runs either way";
    }
}

TEST(FigureView, NearWhatTheCameraFollowsIsPosedOutOfView) {
    WatchedWalker w({0, 0, -200}, 0.0f);
    w.camera->subject = Vec3(0, 1, -190);
    w.frames(5);
    EXPECT_TRUE(w.walk->posed());
    w.camera->subject = Vec3(0, 1, 0);
    w.frames(1);
    EXPECT_FALSE(w.walk->posed());
}

TEST(FigureView, AnyEnabledCameraCounts) {
    WatchedWalker w({0, 0, -200}, 0.0f);
    engine::GameObject& other = w.engine.activeScene().createObject("CompletionCamera");
    other.transform().setEulerAngles({0, 180.0f, 0});
    auto& second = other.addComponent<engine::Camera>();
    w.frames(2);
    EXPECT_TRUE(w.walk->posed()) << "the second camera looks at it";
    second.setEnabled(false);
    w.frames(1);
    EXPECT_FALSE(w.walk->posed());
    // No camera at all: nothing tells what is shown, so everything is posed.
    w.camera->setEnabled(false);
    w.frames(1);
    EXPECT_TRUE(w.walk->posed());
}

TEST(FigureView, AFigureComingIntoViewStandsAsOneWatchedAllAlong) {
    // The same walker, behind the camera in one engine and in front of it in the other.
    WatchedWalker hidden({0, 0, -200}, 0.0f), watched({0, 0, -200}, 180.0f);
    ASSERT_EQ(joints(*hidden.figure).size(), joints(*watched.figure).size());
    for (int i = 0; i < 100; ++i) {
        hidden.frames(1);
        watched.frames(1);
    }
    ASSERT_FALSE(hidden.walk->posed());
    ASSERT_TRUE(watched.walk->posed());
    EXPECT_EQ(hidden.walk->phase(), watched.walk->phase());
    // Posed for frames on end, the watched walker no longer stands as the hidden one.
    const auto seen = joints(*watched.figure), unseen = joints(*hidden.figure);
    bool differs = false;
    for (std::size_t i = 0; i < seen.size(); ++i)
        differs = differs || seen[i]->localPosition() != unseen[i]->localPosition() ||
                  seen[i]->localRotation() != unseen[i]->localRotation();
    EXPECT_TRUE(differs);

    hidden.turnCamera(180.0f);
    hidden.frames(1);
    watched.frames(1);
    EXPECT_TRUE(hidden.walk->posed());
    expectSamePose(*hidden.figure, *watched.figure);

    // Out of view again, it keeps the pose it had and picks the cycle up when seen again.
    hidden.turnCamera(0.0f);
    for (int i = 0; i < 47; ++i) {
        hidden.frames(1);
        watched.frames(1);
    }
    EXPECT_FALSE(hidden.walk->posed());
    hidden.turnCamera(180.0f);
    hidden.frames(1);
    watched.frames(1);
    expectSamePose(*hidden.figure, *watched.figure);
}

}  // namespace
}  // namespace content::test
