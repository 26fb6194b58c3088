/*
 * Checks that a handle follows its object or component while it lives and turns empty once it's
 * destroyed, however the pointer behind it was obtained. Witness behaviours look at other objects
 * from inside onDestroy and write what they see to a record that outlives them, since they are
 * gone by the time the test can ask. Destruction runs in rounds at the end of a frame, and the
 * first test relies on that order.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "recorder.hpp"

namespace engine::test {
namespace {

// The scene and the object hand out plain pointers: nothing but them owns an object.
static_assert(
    std::is_same_v<decltype(std::declval<Scene&>().objects()), const std::vector<GameObject*>&>);
static_assert(std::is_same_v<decltype(std::declval<GameObject&>().components()),
                             const std::vector<Component*>&>);

// What the witnesses saw while they were destroyed; outlives them.
struct Findings {
    bool parentReachableFromChildOnDestroy = false;
    bool handleFromKeptPointerEmpty = false;
    int destroyed = 0;
};

// Looks at another object while being destroyed, and may destroy one more from onDestroy.
struct Witness : Behaviour {
    Findings* findings = nullptr;
    Handle<GameObject> watched;
    GameObject* keptPointer = nullptr;
    GameObject* alsoDestroy = nullptr;
    void onDestroy() override {
        // A witness without a record, as in the second test, stays passive when it's destroyed.
        if (!findings) return;
        ++findings->destroyed;
        if (watched) findings->parentReachableFromChildOnDestroy = watched.get() != nullptr;
        // A pointer kept from the scene gives no live handle once its object is gone.
        if (keptPointer) findings->handleFromKeptPointerEmpty = !Handle<GameObject>(keptPointer);
        if (alsoDestroy) engine().destroy(*alsoDestroy);
    }
};

TEST(Handles, AreEmptyOnceDestructionEndsWhateverPointersWereTakenFromTheScene) {
    Findings f;
    Engine e;
    Scene& s = e.activeScene();
    GameObject& parent = s.createObject("parent");
    GameObject& child = s.createObject("child", &parent);
    GameObject& later = s.createObject("later");
    auto& inChild = child.addComponent<Witness>();
    inChild.findings = &f;
    inChild.watched = parent;
    inChild.alsoDestroy = &later;
    auto& inLater = later.addComponent<Witness>();
    inLater.findings = &f;
    inLater.keptPointer = &parent;

    // What a game could hold on to: pointers from the scene's and the object's lists.
    const std::vector<GameObject*> taken(s.objects().begin(), s.objects().end());
    // Made while the objects are alive, from a copy of the list, because the scene's own list is
    // empty by the end.
    const std::vector<Handle<GameObject>> handles(taken.begin(), taken.end());
    const Handle<Component> component(child.components().front());
    const Handle<Witness> copied = Handle<Witness>(inChild);
    ASSERT_EQ(handles.size(), 3u);
    // The handles must be live now, or finding them empty later would prove nothing.
    for (const auto& h : handles) ASSERT_TRUE(h);

    // Round one takes parent and child, and the child's onDestroy marks later. Round two destroys
    // later, whose onDestroy makes a handle from its kept pointer to parent. Parent is gone by
    // then, so that handle must be empty.
    e.destroy(parent);
    e.frame(kFrame);
    EXPECT_EQ(f.destroyed, 2) << "the later object went in a second round of the same frame";
    EXPECT_TRUE(f.parentReachableFromChildOnDestroy)
        << "during the subtree's own onDestroy its members are still reachable";
    EXPECT_TRUE(f.handleFromKeptPointerEmpty);
    for (const auto& h : handles) {
        EXPECT_FALSE(h);
        EXPECT_EQ(h.get(), nullptr);
    }
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_FALSE(copied);
    EXPECT_TRUE(s.objects().empty());
}

TEST(Handles, ADestroyedComponentEmptiesOnlyItsOwnHandles) {
    Engine e;
    GameObject& o = e.activeScene().createObject("o");
    auto& gone = o.addComponent<Recorder>(nullptr, "gone");
    auto& kept = o.addComponent<Witness>();
    const Handle<Component> goneHandle(gone), keptHandle(kept);
    const Handle<GameObject> objectHandle(o);
    e.destroy(gone);
    e.frame(kFrame);
    EXPECT_FALSE(goneHandle);
    EXPECT_EQ(keptHandle.get(), &kept);
    EXPECT_EQ(objectHandle.get(), &o);
    // The destroyed component has also left the object's list; the other keeps its address.
    EXPECT_EQ(o.components(), std::vector<Component*>{&kept});
}

TEST(Handles, CanBeMadeInAConstructorAndCompareByTarget) {
    struct SelfAware : Behaviour {
        // Made by a member initialiser, while addComponent is still constructing the behaviour. It
        // must refer to the same component afterwards.
        Handle<SelfAware> self{*this};
    };
    Engine e;
    GameObject& a = e.activeScene().createObject("a");
    GameObject& b = e.activeScene().createObject("b");
    auto& c = a.addComponent<SelfAware>();
    EXPECT_EQ(c.self.get(), &c);
    EXPECT_TRUE(Handle<GameObject>(a) == Handle<GameObject>(&a));
    EXPECT_FALSE(Handle<GameObject>(a) == Handle<GameObject>(b));
    EXPECT_TRUE(Handle<GameObject>() == Handle<GameObject>(nullptr));
    // Comparison goes by target, so a handle converted to a base type equals one made directly
    // from the component.
    EXPECT_TRUE(Handle<Component>(c.self) == Handle<Component>(c));
}

}  // namespace
}  // namespace engine::test
