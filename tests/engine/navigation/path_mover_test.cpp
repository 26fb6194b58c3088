#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/navigation/path_mover.hpp"

namespace engine::test {
namespace {

constexpr float kDt = 0.05f;

struct Patrol {
    Engine engine;
    std::vector<Handle<GameObject>> points;
    GameObject* unit = nullptr;
    PathMover* mover = nullptr;
    std::vector<std::pair<int, float>> reached;  // waypoint, time

    // Three waypoints: 10 m east, then 10 m north; the unit starts on the first.
    explicit Patrol(bool loop, float speed = 5.0f) {
        Scene& s = engine.activeScene();
        for (const Vec3 p : {Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10)}) {
            GameObject& w = s.createObject("Point");
            w.transform().setPosition(p);
            points.emplace_back(w);
        }
        unit = &s.createObject("Enemy");
        mover = &unit->addComponent<PathMover>(
            PathMover::Settings{.waypoints = points, .speed = speed, .loop = loop});
        mover->setOnWaypointReached([this](int i) { reached.emplace_back(i, engine.time()); });
    }

    void run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) engine.frame(kDt);
    }
    Vec3 position() const { return unit->transform().position(); }
};

TEST(PathMover, VisitsWaypointsInOrderAtItsSpeed) {
    // Table: loop flag -> the order of the waypoints reached and the time of each, at 5 m/s
    // over legs of 10 m, 10 m and (closing the loop) 14.14 m.
    struct Case {
        bool loop;
        std::vector<int> order;
        std::vector<float> times;
    };
    const float diag = std::sqrt(200.0f) / 5.0f;
    const Case cases[] = {
        {true, {0, 1, 2, 0, 1}, {kDt, 2.0f, 4.0f, 4.0f + diag, 6.0f + diag}},
        {false, {0, 1, 2, 1, 0, 1}, {kDt, 2.0f, 4.0f, 6.0f, 8.0f, 10.0f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.loop);
        Patrol p(k.loop);
        p.run(k.times.back() + 0.01f);
        ASSERT_EQ(p.reached.size(), k.order.size());
        for (std::size_t i = 0; i < k.order.size(); ++i) {
            EXPECT_EQ(p.reached[i].first, k.order[i]) << i;
            EXPECT_NEAR(p.reached[i].second, k.times[i], kDt + 1e-3f) << i;
        }
    }
}

TEST(PathMover, MovesEvenlyAndFacesItsWay) {
    Patrol p(true);
    p.run(1.0f);
    EXPECT_NEAR(p.position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(p.unit->transform().forward(), kRight), 1.0f, 1e-4f);
    p.run(2.0f);  // round the corner, now heading north
    EXPECT_NEAR(p.position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(p.unit->transform().forward(), kForward), 1.0f, 1e-4f);
}

TEST(PathMover, StopHoldsItAndResumeGoesOnToTheSameWaypoint) {
    Patrol p(true);
    p.run(1.0f);
    p.mover->stop();
    const Vec3 held = p.position();
    p.run(2.0f);
    EXPECT_EQ(p.position(), held);
    EXPECT_TRUE(p.mover->isStopped());
    EXPECT_EQ(p.mover->targetIndex(), 1);

    p.mover->resume();
    p.run(1.1f);
    ASSERT_GE(p.reached.size(), 2u);
    EXPECT_EQ(p.reached[1].first, 1);
}

TEST(PathMover, FrozenAtTimeScaleZeroAndSlowedByIt) {
    Patrol p(true);
    p.run(0.5f);
    const Vec3 before = p.position();
    p.engine.setTimeScale(0.0f);
    p.run(1.0f);
    EXPECT_EQ(p.position(), before);
    p.engine.setTimeScale(0.5f);
    p.run(1.0f);
    EXPECT_NEAR(p.position().x - before.x, 2.5f, 1e-3f);
}

TEST(PathMover, SkipsDestroyedWaypoints) {
    Patrol p(true);
    p.engine.destroy(*p.points[1].get());
    p.engine.frame(0.0f);  // gone at the end of this frame, before the mover takes a step
    p.run(1.0f);
    // Straight for the third point, 10 m east and 10 m north.
    const Vec3 d = glm::normalize(p.position());
    EXPECT_NEAR(d.x, d.z, 1e-3f);
    p.run(3.0f);
    ASSERT_GE(p.reached.size(), 2u);
    EXPECT_EQ(p.reached[1].first, 2);
}

}  // namespace
}  // namespace engine::test
