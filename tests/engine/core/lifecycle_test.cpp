/*
 * Runs an engine frame by frame and compares the hook calls, which recorders write to a journal as
 * lines such as "a.awake", with the expected order. Awake and enable run as soon as a behaviour is
 * live, start waits for a frame and comes before the first update, and destruction waits for the
 * end of the frame. Small local behaviours create or destroy objects from inside a hook to test
 * changes made in mid-frame. Handles taken beforehand tell whether something is gone without
 * touching it.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "recorder.hpp"

namespace engine::test {
namespace {

struct Idle : Behaviour {};
struct Base : Behaviour {
    void update() override { ++updates; }
    int updates = 0;
};
// Inherits update without declaring it, to show that hook detection sees overrides made in a base
// class.
struct Derived : Base {};

TEST(Lifecycle, HooksRunInFrameOrderAndStartOnce) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    addRecorder(e.activeScene(), j, "a");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.awake", "a.enable"}));
    // 0.02 s is exactly one fixed step, so "a.fixed" appears in the very first frame. A single
    // kFrame of 1/60 s would be too short for one.
    e.frame(0.02f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.fixed",
                                                 "a.update", "a.late"}));
    e.frame(0.02f);
    EXPECT_EQ(j.count("a.start"), 1);
    EXPECT_EQ(j.count("a.update"), 2);
}

TEST(Lifecycle, HooksFollowCreationOrder) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    // Created in reverse alphabetical order, so sorting by name couldn't pass for creation order.
    addRecorder(e.activeScene(), j, "b");
    addRecorder(e.activeScene(), j, "a");
    e.frame(kFrame);
    EXPECT_LT(j.at("b.update"), j.at("a.update"));
    EXPECT_LT(j.at("b.start"), j.at("a.start"));
}

TEST(Lifecycle, ActivationRunsHooksAtOnceAndFollowsTheHierarchy) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    Scene& s = e.activeScene();
    GameObject& parent = s.createObject("parent");
    // Switched off before the child exists, so the child is never live until the parent is turned
    // on.
    parent.setActive(false);
    Recorder& child = addRecorder(s, j, "c", &parent);
    EXPECT_TRUE(j.lines.empty()) << "no awake under an inactive parent";
    EXPECT_TRUE(child.gameObject().activeSelf());
    EXPECT_FALSE(child.gameObject().activeInHierarchy());

    parent.setActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c.awake", "c.enable"}));
    parent.setActive(false);
    EXPECT_EQ(j.lines.back(), "c.disable");
    parent.setActive(true);
    // Awake runs once in a behaviour's life, while enable runs again on each reactivation.
    EXPECT_EQ(j.count("c.awake"), 1);
    EXPECT_EQ(j.count("c.enable"), 2);
}

TEST(Lifecycle, DisabledBehaviourIsAwokenButNotUpdated) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    GameObject& o = e.activeScene().createObject("o");
    // The object is inactive while it's built, so the behaviour is already disabled when awake
    // comes. On an active object, enable would have run within addComponent.
    o.setActive(false);
    Recorder& r = o.addComponent<Recorder>(&j, "r");
    r.setEnabled(false);
    o.setActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"r.awake"}));
    e.frame(kFrame);
    EXPECT_FALSE(j.has("r.update"));
    // Start waits for the first enabled frame, not for awake.
    EXPECT_FALSE(j.has("r.start"));
    r.setEnabled(true);
    e.frame(kFrame);
    EXPECT_LT(j.at("r.start"), j.at("r.update"));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
    struct Spawner : Behaviour {
        Journal* j;
        explicit Spawner(Journal* journal) : j(journal) {}
        void update() override {
            if (!done) addRecorder(scene(), *j, "late");
            done = true;
        }
        bool done = false;
    };
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    e.activeScene().createObject("spawner").addComponent<Spawner>(&j);
    e.frame(kFrame);
    // The newcomer arrives during the update pass: it's started and gets late update in the same
    // frame, but its first update comes one frame later.
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"late.awake", "late.enable", "late.start", "late.late"}));
    e.frame(kFrame);
    EXPECT_LT(j.at("late.start"), j.at("late.update"));
}

TEST(Lifecycle, OnlyOverridingBehavioursAreOnVisitLists) {
    Engine e;
    // Idle overrides no hook, so even a hundred of them add nothing to the lists walked each
    // frame.
    for (int i = 0; i < 100; ++i) e.activeScene().createObject("idle").addComponent<Idle>();
    EXPECT_EQ(e.hookListSize(FrameHook::Update), 0u);
    EXPECT_EQ(e.hookListSize(FrameHook::FixedUpdate), 0u);
    auto& d = e.activeScene().createObject("d").addComponent<Derived>();
    EXPECT_EQ(e.hookListSize(FrameHook::Update), 1u) << "an override in a base class counts";
    EXPECT_EQ(e.hookListSize(FrameHook::LateUpdate), 0u);
    e.frame(kFrame);
    EXPECT_EQ(d.updates, 1);
}

TEST(Lifecycle, GetComponentFindsDerivedTypes) {
    Engine e;
    GameObject& o = e.activeScene().createObject("o");
    auto& d = o.addComponent<Derived>();
    EXPECT_EQ(o.getComponent<Base>(), &d);
    EXPECT_EQ(o.getComponent<Behaviour>(), &d);
    EXPECT_EQ(o.getComponent<Idle>(), nullptr);
    GameObject& child = e.activeScene().createObject("child", &o);
    auto& idle = child.addComponent<Idle>();
    EXPECT_EQ(o.getComponentInChildren<Idle>(), &idle);
    // The child has no Base of its own, so the search climbs to the parent.
    EXPECT_EQ(child.getComponentInParent<Base>(), &d);
}

TEST(Lifecycle, DestructionHappensAtTheEndOfTheFrameWithChildren) {
    struct Killer : Behaviour {
        GameObject* victim = nullptr;
        void update() override {
            if (victim) engine().destroy(*victim);
            // Cleared at once, because the object is gone by the next update and the pointer would
            // be stale.
            victim = nullptr;
        }
    };
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    Scene& s = e.activeScene();
    Recorder& parent = addRecorder(s, j, "p");
    Recorder& child = addRecorder(s, j, "c", &parent.gameObject());
    Handle<GameObject> hp(parent.gameObject());
    Handle<Recorder> hc(child);
    auto& killer = s.createObject("killer").addComponent<Killer>();
    killer.victim = &parent.gameObject();
    e.frame(kFrame);
    // Still alive through the rest of its frame: it ran late update after being marked.
    EXPECT_TRUE(j.has("p.late"));
    EXPECT_TRUE(hp.expired());
    EXPECT_TRUE(hc.expired());
    EXPECT_EQ(hc.get(), nullptr);
    // A live behaviour is disabled before it's destroyed, so cleanup done on disable also happens
    // on destruction.
    EXPECT_LT(j.at("p.disable"), j.at("p.destroy"));
    EXPECT_TRUE(j.has("c.destroy"));
    EXPECT_EQ(s.find("p"), nullptr);
    // Only the killer is left: both recorders were taken off the update list.
    EXPECT_EQ(e.hookListSize(FrameHook::Update), 1u);
}

TEST(Lifecycle, DestroyAfterDelayAndDestroyOneComponent) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    Recorder& r = addRecorder(e.activeScene(), j, "r");
    GameObject& o = r.gameObject();
    auto& idle = o.addComponent<Idle>();
    Handle<Idle> hi(idle);
    Handle<GameObject> ho(o);
    e.destroy(idle);
    // The delayed destruction leaves the object alive this frame, so the component's removal can
    // be seen on its own.
    e.destroy(o, 0.5f);
    e.frame(kFrame);
    EXPECT_TRUE(hi.expired());
    EXPECT_EQ(o.getComponent<Idle>(), nullptr);
    runFrames(e, 28);  // 29 frames = 0.483 s
    EXPECT_FALSE(ho.expired());
    // 31 frames are 0.517 s, just past the delay. Frame 30 falls right on 0.5 s, where rounding
    // could decide either way, so it isn't checked.
    runFrames(e, 2);
    EXPECT_TRUE(ho.expired());
}

TEST(Lifecycle, ABehaviourDestroyedBeforeItsStartLeavesTheStartQueue) {
    struct Spawner : Behaviour {
        Journal* j = nullptr;
        bool done = false;
        // Late update comes after the frame's start calls, so a behaviour made here is still
        // waiting for its start when the end of the frame destroys it.
        void lateUpdate() override {
            if (done) return;
            done = true;
            // Live at once, so queued for start; gone at the end of this frame.
            Recorder& r = addRecorder(scene(), *j, "short");
            engine().destroy(r.gameObject());
        }
    };
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    e.activeScene().createObject("spawner").addComponent<Spawner>().j = &j;
    e.frame(kFrame);
    EXPECT_TRUE(j.has("short.awake"));
    EXPECT_TRUE(j.has("short.destroy"));
    // An entry left in the queue would make the next frame call start on a destroyed behaviour.
    EXPECT_EQ(e.hookListSize(FrameHook::Start), 0u);
    e.frame(kFrame);
    EXPECT_FALSE(j.has("short.start"));
}

// Game code cannot make the key that the engine's internal calls ask for.
static_assert(!std::is_default_constructible_v<EngineKey>);

TEST(Lifecycle, ABuildHoldKeepsHooksUntilItsOutermostEnd) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    {
        auto outer = e.holdHooks();
        addRecorder(e.activeScene(), j, "a");
        {
            // Holds nest: the end of this scope closes only the inner one, so the hooks of both a
            // and b go on waiting for the outer.
            auto inner = e.holdHooks();
            addRecorder(e.activeScene(), j, "b");
        }
        EXPECT_TRUE(j.lines.empty()) << "an inner hold releases nothing";
        outer.end();
        // Released in creation order, one behaviour at a time: a gets awake and enable before b
        // gets its awake.
        EXPECT_EQ(j.lines,
                  (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));
        outer.end();  // a second end, and the scope's, change nothing
    }
    addRecorder(e.activeScene(), j, "c");
    EXPECT_TRUE(j.has("c.awake")) << "no hold is left behind";
}

TEST(Lifecycle, NeverDestroyedTwiceAndNoHooksWhenNeverAwoken) {
    Journal j;  // outlives the engine, whose objects write to it
    Engine e;
    GameObject& parent = e.activeScene().createObject("parent");
    parent.setActive(false);
    addRecorder(e.activeScene(), j, "r", &parent);
    e.destroy(parent);
    // The second request for the same object must change nothing.
    e.destroy(parent);
    e.frame(kFrame);
    // The recorder was never awoken, so it gets no disable or destroy either: teardown hooks are
    // only owed to behaviours that had their awake.
    EXPECT_TRUE(j.lines.empty());
}

TEST(Lifecycle, SetParentKeepsWorldPoseAndRefusesCycles) {
    Engine e;
    Scene& s = e.activeScene();
    GameObject& a = s.createObject("a");
    GameObject& b = s.createObject("b");
    a.transform().setPosition({10, 0, 0});
    a.transform().setEulerAngles({0, 90, 0});
    b.transform().setPosition({10, 0, 5});
    ASSERT_TRUE(b.transform().setParent(&a.transform()));
    EXPECT_NEAR(glm::distance(b.transform().position(), Vec3(10, 0, 5)), 0.0f, 1e-4f);
    // With the parent turned 90 degrees about y, its local x axis points along world -z. The world
    // offset of (0, 0, 5) is therefore (-5, 0, 0) in the parent's space.
    EXPECT_NEAR(glm::distance(b.transform().localPosition(), Vec3(-5, 0, 0)), 0.0f, 1e-4f);
    // b is already a's child, so this would close a loop. The refusal leaves the hierarchy as it
    // was, with b still under a.
    EXPECT_FALSE(a.transform().setParent(&b.transform()));
    EXPECT_EQ(a.transform().childCount(), 1);
    EXPECT_EQ(a.transform().find("b"), &b.transform());
}

}  // namespace
}  // namespace engine::test
