// Costs of the physics world: our fixed step against bare Bullet stepping the same bodies, and
// how many contact events the pair tracking and dispatch get through per millisecond.
//
// The scene: 500 dynamic boxes dropped onto a static ground among 10,000 static props (the
// props stand under one city root, as a level's do). Each iteration builds fresh scenes
// (untimed) and times 100 steps of 20 ms: falling, landing, settling.
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "physics_bench_access.hpp"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kSide = 10;  // 10 x 10 x 5 boxes
constexpr int kLayers = 5;
constexpr int kPropSide = 100;  // 100 x 100 props
constexpr int kSteps = 100;
constexpr float kDt = 0.02f;
const Vec3 kPropSize{1.0f, 2.0f, 1.0f};

struct Layout {
    std::vector<Vec3> boxes;
    std::vector<Vec3> props;
};

const Layout& layout() {
    static const Layout l = [] {
        Layout out;
        for (int y = 0; y < kLayers; ++y)
            for (int x = 0; x < kSide; ++x)
                for (int z = 0; z < kSide; ++z)
                    out.boxes.push_back(Vec3(1.5f * static_cast<float>(x - kSide / 2),
                                             1.0f + 1.6f * static_cast<float>(y),
                                             1.5f * static_cast<float>(z - kSide / 2)));
        for (int x = 0; x < kPropSide; ++x)
            for (int z = 0; z < kPropSide; ++z) {
                const Vec3 p(4.0f * static_cast<float>(x - kPropSide / 2), 1.0f,
                             4.0f * static_cast<float>(z - kPropSide / 2));
                // Leave the drop zone clear, but ring it with props the boxes can hit.
                if (std::abs(p.x) < 8.0f && std::abs(p.z) < 8.0f) continue;
                out.props.push_back(p);
            }
        return out;
    }();
    return l;
}

// ---------------------------------------------------------------- our world

struct OurScene {
    // grouped: small statics share compounds, as in play; otherwise one Bullet object each,
    // as bare Bullet holds them.
    explicit OurScene(bool listeners = false, bool grouped = true);
    void step() { engine.frame(kDt); }

    Engine engine;
    PhysicsWorld& physics = engine.addService<PhysicsWorld>();
};

struct StayCounter : Behaviour {
    void onCollisionStay(const Collision&) override { ++stays; }
    int stays = 0;
};

OurScene::OurScene(bool listeners, bool grouped) {
    PhysicsBenchAccess::state(physics).groupStatics = grouped;
    Scene& s = engine.activeScene();
    GameObject& ground = s.createObject("ground");
    ground.transform().setPosition(Vec3(0.0f, -0.5f, 0.0f));
    ground.addComponent<BoxCollider>(Vec3(400.0f, 1.0f, 400.0f));
    GameObject& city = s.createObject("city");
    for (const Vec3& p : layout().props) {
        GameObject& prop = s.createObject("prop", &city);
        prop.transform().setPosition(p);
        prop.addComponent<BoxCollider>(kPropSize);
    }
    for (const Vec3& p : layout().boxes) {
        GameObject& box = s.createObject("box");
        box.transform().setPosition(p);
        box.addComponent<BoxCollider>();
        box.addComponent<Rigidbody>();
        if (listeners) box.addComponent<StayCounter>();
    }
    // The first step builds every Bullet object; it is not part of what we time.
    step();
}

// ---------------------------------------------------------------- bare Bullet

struct BareScene {
    // tuned: static objects as sleeping collision objects and no re-boxing of unmoved ones,
    // as our world sets Bullet up; otherwise Bullet's defaults (static rigid bodies).
    explicit BareScene(bool tuned);
    ~BareScene();
    void step() { world.stepSimulation(kDt, 1, kDt); }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

  private:
    void addStatic(const Vec3& p, const Vec3& half, bool tuned);
};

void BareScene::addStatic(const Vec3& p, const Vec3& half, bool tuned) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)));
    btTransform t(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
    if (tuned) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->setWorldTransform(t);
        o->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(o));
    } else {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shapes.back().get());
        info.m_startWorldTransform = t;
        auto b = std::make_unique<btRigidBody>(info);
        world.addRigidBody(b.get());
        objects.push_back(std::move(b));
    }
}

BareScene::BareScene(bool tuned) {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    if (tuned) world.setForceUpdateAllAabbs(false);
    addStatic(Vec3(0.0f, -0.5f, 0.0f), Vec3(200.0f, 0.5f, 200.0f), tuned);
    for (const Vec3& p : layout().props) addStatic(p, kPropSize * 0.5f, tuned);
    for (const Vec3& p : layout().boxes) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        btVector3 inertia;
        shapes.back()->calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shapes.back().get(), inertia);
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
        auto b = std::make_unique<btRigidBody>(info);
        // The same angular drag as a Rigidbody's default.
        b->setDamping(0.0f, detail::dampingFor(0.05f, kDt));
        world.addRigidBody(b.get());
        objects.push_back(std::move(b));
    }
    step();
}

BareScene::~BareScene() {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        world.removeCollisionObject(it->get());
}

template <class Scene>
double timeSteps(Scene& scene) {
    const auto start = Clock::now();
    for (int i = 0; i < kSteps; ++i) scene.step();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void setStepCounters(benchmark::State& state, double seconds) {
    state.counters["ms_per_step"] =
        1000.0 * seconds / (static_cast<double>(state.iterations()) * kSteps);
}

// ---------------------------------------------------------------- benchmarks

void BM_StepBulletDefaults(benchmark::State& state) {
    double total = 0.0;
    for (auto _ : state) {
        BareScene scene(false);
        const double t = timeSteps(scene);
        total += t;
        state.SetIterationTime(t);
    }
    setStepCounters(state, total);
}
BENCHMARK(BM_StepBulletDefaults)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StepBullet(benchmark::State& state) {
    double total = 0.0;
    for (auto _ : state) {
        BareScene scene(true);
        const double t = timeSteps(scene);
        total += t;
        state.SetIterationTime(t);
    }
    setStepCounters(state, total);
}
BENCHMARK(BM_StepBullet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StepOurs(benchmark::State& state) {
    double total = 0.0;
    for (auto _ : state) {
        OurScene scene;
        const double t = timeSteps(scene);
        total += t;
        state.SetIterationTime(t);
    }
    setStepCounters(state, total);
}
BENCHMARK(BM_StepOurs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Both worlds stepped in lockstep, alternating which goes first, so that whatever else the
// machine does hits both alike. Each step's times add up per world.
void BM_StepOverhead(benchmark::State& state) {
    double ours = 0.0, bare = 0.0;
    for (auto _ : state) {
        OurScene a(false, state.range(0) != 0);
        BareScene b(true);
        for (int i = 0; i < kSteps; ++i) {
            const auto t0 = Clock::now();
            if (i % 2 == 0)
                a.step();
            else
                b.step();
            const auto t1 = Clock::now();
            if (i % 2 == 0)
                b.step();
            else
                a.step();
            const auto t2 = Clock::now();
            const double first = std::chrono::duration<double>(t1 - t0).count();
            const double second = std::chrono::duration<double>(t2 - t1).count();
            ours += i % 2 == 0 ? first : second;
            bare += i % 2 == 0 ? second : first;
        }
        state.SetIterationTime(0.0);
    }
    const double steps = static_cast<double>(state.iterations()) * kSteps;
    state.counters["ours_ms_per_step"] = 1000.0 * ours / steps;
    state.counters["bullet_ms_per_step"] = 1000.0 * bare / steps;
    state.counters["overhead_pct"] = 100.0 * (ours - bare) / bare;
}
BENCHMARK(BM_StepOverhead)->ArgName("grouped")->Arg(1)->Arg(0)->UseManualTime()->Iterations(10);

// Where our step's time goes, phase by phase.
void BM_StepPhases(benchmark::State& state) {
    double phase[4] = {0, 0, 0, 0};
    for (auto _ : state) {
        const double before = phase[0] + phase[1] + phase[2] + phase[3];
        OurScene scene;
        detail::WorldState& w = PhysicsBenchAccess::state(scene.engine.require<PhysicsWorld>());
        for (int i = 0; i < kSteps; ++i) {
            auto t0 = Clock::now();
            w.prepare(kDt);
            auto t1 = Clock::now();
            w.simulate(kDt);
            auto t2 = Clock::now();
            w.writeBack();
            auto t3 = Clock::now();
            w.collectAndDispatch();
            auto t4 = Clock::now();
            phase[0] += std::chrono::duration<double>(t1 - t0).count();
            phase[1] += std::chrono::duration<double>(t2 - t1).count();
            phase[2] += std::chrono::duration<double>(t3 - t2).count();
            phase[3] += std::chrono::duration<double>(t4 - t3).count();
        }
        state.SetIterationTime(phase[0] + phase[1] + phase[2] + phase[3] - before);
    }
    const double steps = static_cast<double>(state.iterations()) * kSteps;
    state.counters["prepare_ms"] = 1000.0 * phase[0] / steps;
    state.counters["bullet_ms"] = 1000.0 * phase[1] / steps;
    state.counters["writeback_ms"] = 1000.0 * phase[2] / steps;
    state.counters["contacts_ms"] = 1000.0 * phase[3] / steps;
}
BENCHMARK(BM_StepPhases)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The contact phase alone: 500 boxes resting on the ground, a stay listener on each; every
// call collects the touching pairs, diffs them and runs 500 hooks.
void BM_ContactDispatch(benchmark::State& state) {
    OurScene scene(true);
    for (int i = 0; i < 200; ++i) scene.step();
    auto& world = scene.engine.require<PhysicsWorld>();
    const auto before = world.stats();
    const auto start = Clock::now();
    for (auto _ : state) PhysicsBenchAccess::state(world).collectAndDispatch();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const auto after = world.stats();
    const double events = static_cast<double>(after.events - before.events);
    state.counters["pairs"] = static_cast<double>(after.touchingPairs);
    state.counters["events_per_call"] = events / static_cast<double>(state.iterations());
    state.counters["events_per_ms"] = events / ms;
}
BENCHMARK(BM_ContactDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
