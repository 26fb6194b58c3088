// Costs of the animators: a frame of many animated pedestrians (parameters set every frame,
// transitions checked, root motion applied), one damped parameter write, and making an animator.
#include <benchmark/benchmark.h>

#include "engine/animation/animation_service.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// Each benchmark builds this table once and its animators share it as const. Nothing here sets the
// three triggers, so their transitions are there to be checked but not taken.
std::shared_ptr<const AnimatorController> pedestrianTable() {
    auto c = std::make_shared<AnimatorController>();
    c->addFloat("Forward").addFloat("Turn").addBool("Run").addBool("OnGround", true);
    c->addTrigger("Attack").addTrigger("GetUpFromBack").addTrigger("GetUpFromBelly");
    // The event name must match the entry in Walker's call table, and rootMotionParameter the
    // float that Walker sets each frame.
    c->addState({.name = "Walk",
                 .length = 1.0f,
                 .loop = true,
                 .rootMotionSpeed = 1.5f,
                 .rootMotionParameter = "Forward",
                 .events = {{0.25f, "Step"}, {0.75f, "Step"}}});
    c->addState({.name = "Run", .length = 0.6f, .loop = true, .rootMotionSpeed = 5.0f});
    c->addState({.name = "Attack", .length = 0.8f});
    c->addState({.name = "GetUp", .length = 1.2f});
    c->addTransition(
        {.from = "Walk", .to = "Run", .conditions = {AnimatorCondition::isTrue("Run")}});
    c->addTransition(
        {.from = "Run", .to = "Walk", .conditions = {AnimatorCondition::isFalse("Run")}});
    c->addTransition({.to = "Attack", .conditions = {AnimatorCondition::trigger("Attack")}});
    c->addTransition({.to = "GetUp", .conditions = {AnimatorCondition::trigger("GetUpFromBack")}});
    c->addTransition({.to = "GetUp", .conditions = {AnimatorCondition::trigger("GetUpFromBelly")}});
    c->addTransition({.from = "Attack", .to = "Walk", .exitTime = 1.0f});
    c->addTransition({.from = "GetUp", .to = "Walk", .exitTime = 1.0f});
    return c;
}

// Plays the part of game code driving an animator. The pointer is not owned and must be set before
// the first frame, as update uses it unchecked.
struct Walker : Behaviour {
    Animator* animator = nullptr;
    int steps = 0;
    int frame = 0;
    void update() override {
        ++frame;
        animator->setFloat("Forward", 1.0f, 0.1f, kFrame);
        animator->setFloat("Turn", 0.2f, 0.1f, kFrame);
        // Integer division: frames 1 to 119 give 0 and walk, 120 to 239 give 1 and run, 240 to 359
        // give 2 and walk again. The change every two simulated seconds keeps real transitions in
        // the measurement.
        animator->setBool("Run", (frame / 120) % 2 == 1);
    }
    void Step() { ++steps; }
    const CallTable& callTable() const override {
        // Built on the first call and shared by all Walkers; it starts from the base class's
        // table, so the names found there stay callable.
        static const CallTable t =
            CallTable::of<Walker>(Behaviour::callTable(), {{"Step", &Walker::Step}});
        return t;
    }
};

void BM_FrameAnimatedPedestrians(benchmark::State& state) {
    Engine e;
    e.addService<AnimationService>();
    const auto table = pedestrianTable();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = e.activeScene().createObject("pedestrian");
        Animator& a = o.addComponent<Animator>(table);
        a.applyRootMotion = true;
        o.addComponent<Walker>().animator = &a;
    }
    // One frame outside the timed loop, so that work done only on the objects' first frame is not
    // measured.
    e.frame(kFrame);
    for (auto _ : state) e.frame(kFrame);
    // An item is one animator for one frame, which makes the runs with 100 and 1000 comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["animators"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameAnimatedPedestrians)->Arg(100)->Arg(1000);

void BM_AnimatorSetFloatDamped(benchmark::State& state) {
    Engine e;
    e.addService<AnimationService>();
    Animator& a = e.activeScene().createObject("dino").addComponent<Animator>(pedestrianTable());
    float target = 0.0f;
    for (auto _ : state) {
        a.setFloat("Turn", target, 0.1f, kFrame);
        // The target alternates between 0 and 1, so the damped value keeps having a distance to
        // cover.
        target = 1.0f - target;
    }
    benchmark::DoNotOptimize(a.getFloat("Turn"));
}
BENCHMARK(BM_AnimatorSetFloatDamped);

void BM_AddAnimator(benchmark::State& state) {
    Engine e;
    e.addService<AnimationService>();
    const auto table = pedestrianTable();
    std::vector<GameObject*> made;
    for (auto _ : state) {
        GameObject& o = e.activeScene().createObject("pedestrian");
        o.addComponent<Animator>(table);
        made.push_back(&o);
        // Clearing out in batches keeps the scene from growing with the iteration count, and
        // pausing the timer, which has a cost of its own, happens once per 1000 animators. The
        // list is cleared too, since its pointers name destroyed objects.
        if (made.size() == 1000) {
            state.PauseTiming();
            for (GameObject* m : made) e.destroy(*m);
            e.frame(kFrame);
            made.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AddAnimator);

}  // namespace
