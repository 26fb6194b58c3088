#include <gtest/gtest.h>

#include "nav_fixture.hpp"

namespace engine::test {
namespace {

const Vec3 kWest{-8.0f, 0.0f, 0.0f};
const Vec3 kEast{8.0f, 0.0f, 0.0f};

float flatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

TEST(NavMeshAgent, WalksRoundTheWallAndStopsWithinStoppingDistance) {
    // Table: stopping distance -> how near the agent must end up, and how near at most (it
    // brakes into the stop instead of running on through it).
    struct Case {
        float stopping;
        float nearest;
    };
    for (const Case k : {Case{0.0f, 0.0f}, Case{0.5f, 0.3f}, Case{3.0f, 2.5f}}) {
        SCOPED_TRACE(k.stopping);
        NavWorld w;
        NavMeshAgent& a = w.spawn(kWest, {.stoppingDistance = k.stopping});
        ASSERT_TRUE(a.setDestination(kEast));
        EXPECT_TRUE(a.hasPath());
        w.engine.frame(kFrame);
        EXPECT_GT(a.remainingDistance(), 21.0f);

        bool hitWall = false;
        float bestFacing = -1.0f;
        const bool arrived = w.runUntil(
            [&] { return !a.hasPath(); }, 20.0f,
            [&] {
                const Vec3 p = a.transform().position();
                hitWall = hitWall || insideWall(p, 0.3f);
                const Vec3 v = a.velocity();
                if (glm::length(v) > 1.0f)
                    bestFacing =
                        std::max(bestFacing, glm::dot(a.transform().forward(), glm::normalize(v)));
            });
        ASSERT_TRUE(arrived);
        EXPECT_FALSE(hitWall);
        EXPECT_GT(bestFacing, 0.95f);  // it turned to face where it walked
        const Vec3 end = a.transform().position();
        const float d = flatDistance(end, kEast);
        EXPECT_LE(d, std::max(k.stopping, 0.05f) + 0.01f);
        EXPECT_GE(d, k.nearest);
        EXPECT_NEAR(end.y, 0.0f, 0.05f);
        EXPECT_EQ(a.velocity(), Vec3(0.0f));
        w.run(1.0f);
        EXPECT_LT(glm::distance(a.transform().position(), end), 1e-3f);
    }
}

TEST(NavMeshAgent, RefusesDestinationsOffTheMeshAndKeepsItsPath) {
    NavWorld w;
    NavMeshAgent& a = w.spawn(kWest);
    for (const Vec3 off :
         {Vec3(30.0f, 0.0f, 0.0f), Vec3(-8.0f, 10.0f, 0.0f), Vec3(-30.0f, 0.0f, -30.0f)}) {
        EXPECT_FALSE(a.setDestination(off));
        EXPECT_FALSE(a.hasPath());
    }
    ASSERT_TRUE(a.setDestination({-8.0f, 0.0f, 10.0f}));
    EXPECT_FALSE(a.setDestination({30.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(a.hasPath());
    EXPECT_NEAR(a.destination().z, 10.0f, 1e-3f);
}

TEST(NavMeshAgent, StopHoldsTheAgentAndResumeWalksOn) {
    NavWorld w;
    NavMeshAgent& a = w.spawn(kWest);
    ASSERT_TRUE(a.setDestination(kEast));
    w.run(1.0f);
    a.stop();
    EXPECT_TRUE(a.isStopped());
    EXPECT_EQ(a.velocity(), Vec3(0.0f));
    const Vec3 held = a.transform().position();
    w.run(2.0f);
    EXPECT_LT(glm::distance(a.transform().position(), held), 1e-3f);
    EXPECT_TRUE(a.hasPath());
    EXPECT_NEAR(a.destination().x, kEast.x, 1e-3f);

    a.resume();
    EXPECT_TRUE(w.runUntil([&] { return !a.hasPath(); }, 20.0f));
    EXPECT_LT(flatDistance(a.transform().position(), kEast), 0.06f);
}

TEST(NavMeshAgent, WarpMovesAtOnceAndKeepsTheDestination) {
    NavWorld w;
    NavMeshAgent& a = w.spawn(kWest);
    ASSERT_TRUE(a.setDestination(kEast));
    w.run(0.5f);

    // Past the wall's end: from there the walk is short and straight.
    ASSERT_TRUE(a.warp({4.0f, 0.0f, 12.0f}));
    EXPECT_LT(flatDistance(a.transform().position(), {4.0f, 0.0f, 12.0f}), 1e-3f);
    w.engine.frame(kFrame);
    EXPECT_LT(flatDistance(a.transform().position(), {4.0f, 0.0f, 12.0f}), 0.2f);
    EXPECT_TRUE(w.runUntil([&] { return !a.hasPath(); }, 6.0f));

    // Off the mesh: it stands where it was put and does not move.
    EXPECT_FALSE(a.warp({30.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FALSE(a.setDestination(kWest));
    w.run(1.0f);
    EXPECT_EQ(a.transform().position(), Vec3(30.0f, 0.0f, 0.0f));
    // Moving the object back onto the mesh puts it into the crowd again.
    a.transform().setPosition(kWest);
    w.engine.frame(kFrame);
    EXPECT_TRUE(a.isOnNavMesh());
}

TEST(NavMeshAgent, LeavesWhenDeactivatedAndRejoinsWhereItWasPut) {
    NavWorld w;
    NavMeshAgent& a = w.spawn(kWest);
    GameObject& o = a.gameObject();
    ASSERT_TRUE(a.setDestination(kEast));
    w.run(1.0f);
    EXPECT_EQ(w.nav.agentCount(), 1);

    o.setActive(false);
    EXPECT_EQ(w.nav.agentCount(), 0);
    // What a respawn does: put the object back at a start point, then switch it on.
    const Vec3 start{-8.0f, 0.0f, -12.0f};
    o.transform().setPosition(start);
    o.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    w.run(1.0f);
    EXPECT_EQ(o.transform().position(), start);

    o.setActive(true);
    EXPECT_EQ(w.nav.agentCount(), 1);
    EXPECT_LT(flatDistance(o.transform().position(), start), 1e-3f);
    EXPECT_NEAR(o.transform().eulerAngles().y, 90.0f, 0.01f);
    EXPECT_TRUE(a.hasPath());
    w.engine.frame(kFrame);
    EXPECT_LT(flatDistance(o.transform().position(), start), 0.2f);
    EXPECT_TRUE(w.runUntil([&] { return !a.hasPath(); }, 20.0f));
}

TEST(NavMeshAgent, DestroyedAgentLeavesTheCrowd) {
    NavWorld w;
    NavMeshAgent& a = w.spawn(kWest);
    w.spawn(kEast).setDestination(kWest);
    ASSERT_TRUE(a.setDestination(kEast));
    w.run(0.5f);
    EXPECT_EQ(w.nav.agentCount(), 2);
    w.engine.destroy(a.gameObject());
    w.engine.frame(kFrame);
    EXPECT_EQ(w.nav.agentCount(), 1);
    w.run(1.0f);
}

TEST(NavMeshAgent, MovesInScaledTimeAndFreezesAtTimeScaleZero) {
    // Table: frame time and time scale; each case walks 2 s of scaled time along the open
    // south side at 3 m/s. Long frames are cut into crowd steps, so they cover the same ground.
    struct Case {
        float dt;
        float scale;
    };
    for (const Case k :
         {Case{1.0f / 60.0f, 1.0f}, Case{1.0f / 3.0f, 1.0f}, Case{1.0f / 30.0f, 0.5f}}) {
        SCOPED_TRACE(k.dt);
        NavWorld w;
        NavMeshAgent& a = w.spawn({-15.0f, 0.0f, -14.0f}, {.speed = 3.0f, .acceleration = 1000.0f});
        ASSERT_TRUE(a.setDestination({15.0f, 0.0f, -14.0f}));
        w.engine.setTimeScale(k.scale);
        const int frames = static_cast<int>(std::lround(2.0f / (k.dt * k.scale)));
        for (int i = 0; i < frames; ++i) w.engine.frame(k.dt);
        EXPECT_NEAR(a.transform().position().x, -15.0f + 6.0f, 0.35f);
        EXPECT_NEAR(glm::length(a.velocity()), 3.0f, 0.05f);

        w.engine.setTimeScale(0.0f);
        const Vec3 frozen = a.transform().position();
        const std::uint64_t version = a.transform().worldVersion();
        w.run(1.0f, k.dt);
        EXPECT_EQ(a.transform().position(), frozen);
        EXPECT_EQ(a.transform().worldVersion(), version);
        w.engine.setTimeScale(1.0f);
        w.run(0.5f);
        EXPECT_GT(a.transform().position().x, frozen.x + 1.0f);
    }
}

TEST(NavMeshAgent, ChangesOfSpeedTakeHoldAtOnce) {
    NavWorld w;
    NavMeshAgent& a = w.spawn({-15.0f, 0.0f, -14.0f}, {.speed = 3.0f, .acceleration = 1000.0f});
    ASSERT_TRUE(a.setDestination({15.0f, 0.0f, -14.0f}));
    w.run(1.0f);
    a.setSpeed(5.0f);  // a pedestrian starts to run
    const float before = a.transform().position().x;
    w.run(1.0f);
    EXPECT_NEAR(a.transform().position().x - before, 5.0f, 0.3f);
    EXPECT_EQ(a.speed(), 5.0f);
}

TEST(NavMeshAgent, ANewBakeKeepsAgentsWalking) {
    NavWorld w;
    NavMeshAgent& a = w.spawn(kWest);
    ASSERT_TRUE(a.setDestination(kEast));
    w.run(1.0f);
    const Vec3 before = a.transform().position();
    ASSERT_TRUE(w.nav.rebuild());
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_LT(glm::distance(a.transform().position(), before), 0.05f);
    EXPECT_TRUE(w.runUntil([&] { return !a.hasPath(); }, 20.0f));
    EXPECT_LT(flatDistance(a.transform().position(), kEast), 0.06f);
}

TEST(NavMeshAgent, ACrowdCrossesAndEveryoneArrives) {
    // Two groups of 8 walk through each other; the service starts with room for fewer and
    // grows. The rows leave gaps wide enough to pass between agents that already arrived.
    for (const auto quality :
         {NavigationService::Avoidance::Low, NavigationService::Avoidance::High}) {
        SCOPED_TRACE(static_cast<int>(quality));
        NavWorld w(NavigationService::Settings{.capacity = 8, .avoidance = quality});
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 8; ++i) {
            const float z = -17.5f + static_cast<float>(i % 4) * 2.5f;
            const float x = i < 4 ? -12.0f : -10.0f;
            agents.push_back(&w.spawn({x, 0.0f, z}));
            agents.push_back(&w.spawn({-x, 0.0f, z}));
        }
        EXPECT_EQ(w.nav.agentCount(), 16);
        EXPECT_GE(w.nav.capacity(), 16);
        for (NavMeshAgent* a : agents) {
            const Vec3 p = a->transform().position();
            ASSERT_TRUE(a->setDestination({-p.x, 0.0f, p.z}));
        }
        EXPECT_TRUE(w.runUntil(
            [&] {
                return std::none_of(agents.begin(), agents.end(),
                                    [](NavMeshAgent* a) { return a->hasPath(); });
            },
            12.0f));
    }
}

TEST(NavMeshAgent, RoomReservedBeforeOrWhileTheyWalkKeepsEveryoneWalking) {
    // A city reserves its walkers' room before they join; a reservation while they walk
    // re-plans them all, and each must still arrive.
    for (const bool whileWalking : {false, true}) {
        SCOPED_TRACE(whileWalking ? "while walking" : "before joining");
        NavWorld w(NavigationService::Settings{.capacity = 16});
        if (!whileWalking) {
            w.nav.reserve(40);
            EXPECT_EQ(w.nav.capacity(), 64);
        }
        // Six columns of four, south of the wall's end, walking across to their mirror spots.
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 24; ++i) {
            const float z = -17.5f + static_cast<float>(i % 4) * 2.5f;
            const float x = -16.0f + static_cast<float>(i / 4) * 2.0f;
            agents.push_back(&w.spawn({x, 0.0f, z}));
        }
        EXPECT_EQ(w.nav.agentCount(), 24);
        EXPECT_EQ(w.nav.capacity(), whileWalking ? 32 : 64) << "grown only when short of room";
        for (NavMeshAgent* a : agents) {
            const Vec3 p = a->transform().position();
            ASSERT_TRUE(a->setDestination({-p.x, 0.0f, p.z}));
        }
        w.run(1.0f);
        const Vec3 before = agents.front()->transform().position();
        w.nav.reserve(whileWalking ? 100 : 10);
        EXPECT_EQ(w.nav.capacity(), whileWalking ? 128 : 64) << "a smaller reservation keeps it";
        EXPECT_EQ(w.nav.agentCount(), 24);
        EXPECT_LT(glm::distance(agents.front()->transform().position(), before), 1e-3f)
            << "kept where it stood";
        // The reserved room is there: newcomers past the old slots join and walk too.
        for (int i = 0; i < 10; ++i) {
            const Vec3 at{i < 5 ? -12.0f : -10.0f, 0.0f, 10.0f + static_cast<float>(i % 5) * 2.0f};
            agents.push_back(&w.spawn(at));
            ASSERT_TRUE(agents.back()->setDestination({-at.x, 0.0f, at.z}));
        }
        EXPECT_EQ(w.nav.agentCount(), 34);
        EXPECT_TRUE(w.runUntil(
            [&] {
                return std::none_of(agents.begin(), agents.end(),
                                    [](NavMeshAgent* a) { return a->hasPath(); });
            },
            20.0f));
        for (NavMeshAgent* a : agents) EXPECT_GT(a->transform().position().x, 5.0f);
    }
}

// Content's way: the scene builder bakes, and a walker sent off in start() walks once the
// scene runs.
struct Walker : Behaviour {
    Vec3 goal{8.0f, 0.0f, 0.0f};
    bool accepted = false;
    void start() override { accepted = getComponent<NavMeshAgent>()->setDestination(goal); }
};

TEST(NavMeshAgent, ASceneBuilderBakesAndItsWalkersSetOffAtStart) {
    Engine e;
    e.addService<NavigationService>();
    e.sceneList().add(4, "City", [](Scene& s) {
        buildFloorWithWall(s);
        ASSERT_TRUE(s.engine().require<NavigationService>().bake(s));
        GameObject& o = s.createObject("Pedestrian");
        o.transform().setPosition({-8.0f, 0.0f, 0.0f});
        o.addComponent<NavMeshAgent>();
        o.addComponent<Walker>();
    });
    Scene& city = e.loadSceneNow("City");
    e.frame(kFrame);
    auto* walker = city.findComponent<Walker>();
    ASSERT_TRUE(walker);
    EXPECT_TRUE(walker->accepted);
    auto* agent = walker->getComponent<NavMeshAgent>();
    for (int i = 0; i < 600 && agent->hasPath(); ++i) e.frame(kFrame);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(flatDistance(agent->transform().position(), walker->goal), 0.06f);

    // Leaving the scene drops its mesh.
    e.sceneList().add(1, "Menu", [](Scene&) {});
    e.loadScene("Menu");
    e.frame(kFrame);
    EXPECT_FALSE(e.require<NavigationService>().hasNavMesh());
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Two agents walking head-on along one line: how close they come, and how far they had
// stepped aside when still 3 m apart.
struct HeadOn {
    float closest = 1e9f;
    float asideAt3m = 0.0f;
    bool arrived = false;
};

HeadOn walkHeadOn(NavigationService::Avoidance avoidance) {
    NavWorld w(NavigationService::Settings{.avoidance = avoidance});
    NavMeshAgent& a = w.spawn({-10.0f, 0.0f, 12.0f});
    NavMeshAgent& b = w.spawn({10.0f, 0.0f, 12.0f});
    a.setDestination({10.0f, 0.0f, 12.0f});
    b.setDestination({-10.0f, 0.0f, 12.0f});
    HeadOn out;
    bool measured = false;
    out.arrived = w.runUntil([&] { return !a.hasPath() && !b.hasPath(); }, 15.0f,
                             [&] {
                                 const Vec3 pa = a.transform().position(),
                                            pb = b.transform().position();
                                 const float d = glm::distance(Vec2(pa.x, pa.z), Vec2(pb.x, pb.z));
                                 out.closest = std::min(out.closest, d);
                                 if (!measured && pb.x - pa.x < 3.0f) {
                                     measured = true;
                                     out.asideAt3m = std::abs(pa.z - pb.z);
                                 }
                             });
    return out;
}

TEST(NavMeshAgent, AgentsMeetingHeadOnStepAsideInTime) {
    const HeadOn avoiding = walkHeadOn(NavigationService::Avoidance::Low);
    const HeadOn blind = walkHeadOn(NavigationService::Avoidance::None);
    EXPECT_TRUE(avoiding.arrived);
    // Radii 0.5 each: they pass without touching, having moved apart well before meeting.
    EXPECT_GE(avoiding.closest, 0.9f);
    EXPECT_GE(avoiding.asideAt3m, 0.4f);
    // Without avoidance they only notice each other on contact.
    EXPECT_LT(blind.asideAt3m, 0.1f);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST(NavMeshAgent, ALowerUpdateRateMovesOnItsTurnsAndKeepsThePace) {
    NavWorld w;
    NavMeshAgent& every = w.spawn({-10.0f, 0.0f, 14.0f});
    NavMeshAgent& fourth = w.spawn({-10.0f, 0.0f, 10.0f});
    fourth.setUpdateInterval(4);
    EXPECT_EQ(fourth.updateInterval(), 4);
    ASSERT_TRUE(every.setDestination({10.0f, 0.0f, 14.0f}));
    ASSERT_TRUE(fourth.setDestination({10.0f, 0.0f, 10.0f}));
    int framesMoved = 0, frames = 0;
    float everyArrived = -1.0f, fourthArrived = -1.0f;
    Vec3 last = fourth.transform().position();
    w.runUntil([&] { return everyArrived >= 0.0f && fourthArrived >= 0.0f; }, 15.0f,
               [&] {
                   const float t = w.engine.time();
                   if (everyArrived < 0.0f && !every.hasPath()) everyArrived = t;
                   if (fourthArrived < 0.0f && !fourth.hasPath()) fourthArrived = t;
                   if (fourthArrived >= 0.0f) return;
                   ++frames;
                   const Vec3 p = fourth.transform().position();
                   framesMoved += glm::distance(p, last) > 1e-5f ? 1 : 0;
                   last = p;
               });
    ASSERT_GE(everyArrived, 0.0f);
    ASSERT_GE(fourthArrived, 0.0f);
    // It walks about as fast, in strides a quarter as often (Detour's steering gets up to speed
    // in fewer, longer steps, so a little sooner).
    EXPECT_NEAR(fourthArrived, everyArrived, 0.25f * everyArrived);
    EXPECT_NEAR(static_cast<float>(framesMoved) / static_cast<float>(frames), 0.25f, 0.05f);
    EXPECT_LT(flatDistance(fourth.transform().position(), {10.0f, 0.0f, 10.0f}), 0.1f);

    // Back to every step, and clamped to the supported range.
    fourth.setUpdateInterval(1);
    ASSERT_TRUE(fourth.setDestination({-10.0f, 0.0f, 10.0f}));
    w.run(0.5f);
    last = fourth.transform().position();
    for (int i = 0; i < 4; ++i) {
        w.engine.frame(kFrame);
        EXPECT_GT(glm::distance(fourth.transform().position(), last), 1e-4f);
        last = fourth.transform().position();
    }
    fourth.setUpdateInterval(100);
    EXPECT_EQ(fourth.updateInterval(), NavMeshAgent::kMaxUpdateInterval);
    fourth.setUpdateInterval(0);
    EXPECT_EQ(fourth.updateInterval(), 1);
}

}  // namespace
}  // namespace engine::test
