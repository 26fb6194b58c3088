/*
 * Changes static fields and checks that StaticReset::resetAll puts them back. A registrar either
 * remembers the values its fields held when it was made or runs a function given to it, and it
 * stays registered for as long as it lives. The registrars here are statics of the structs they
 * serve, except for one local to a block, which shows that it is unregistered at the end of its
 * scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/static_reset.hpp"

namespace engine::test {
namespace {

// Statics of the kinds games keep across scenes, with start-up values that are not zero.
struct RunState {
    static inline int lives = 3;
    static inline float speed = 1.5f;
    static inline bool tutorialSeen = true;
    static inline std::string lastScene = "Menu";
    static inline Handle<GameObject> focus;
    // Declared after the fields, so they already hold their start-up values when the registrar
    // records them.
    static inline StaticReset staticReset{lives, speed, tutorialSeen, lastScene, focus};
};

struct CacheHolder {
    static inline std::vector<int> cache{1, 2};
    static inline int clears = 0;
    // With a function nothing is remembered: the cache starts as {1, 2} but is empty after a
    // reset.
    static inline StaticReset staticReset{[] {
        cache.clear();
        ++clears;
    }};
};

TEST(StaticResets, PutEveryRegisteredFieldBackToItsStartUpValue) {
    Engine e;
    GameObject& o = e.activeScene().createObject("hero");
    RunState::lives = 0;
    RunState::speed = 9.0f;
    RunState::tutorialSeen = false;
    RunState::lastScene = "City";
    RunState::focus = o;
    CacheHolder::clears = 0;

    StaticReset::resetAll();
    EXPECT_EQ(RunState::lives, 3);
    EXPECT_EQ(RunState::speed, 1.5f);
    EXPECT_TRUE(RunState::tutorialSeen);
    EXPECT_EQ(RunState::lastScene, "Menu");
    EXPECT_FALSE(RunState::focus) << "the handle is emptied although its object still lives";
    EXPECT_TRUE(CacheHolder::cache.empty()) << "a reset function runs as written";
    EXPECT_EQ(CacheHolder::clears, 1);

    // Resetting again changes nothing; a value set since is put back again.
    RunState::lives = 7;
    StaticReset::resetAll();
    EXPECT_EQ(RunState::lives, 3);
    EXPECT_EQ(RunState::lastScene, "Menu");
}

TEST(StaticResets, ARegistrarMadeLaterRemembersTheValueItSawAndLeavesWithItsScope) {
    int local = 5;
    // Compared as a difference, because the static registrars above are counted as well.
    const std::size_t before = StaticReset::registeredCount();
    {
        StaticReset r{local};
        EXPECT_EQ(StaticReset::registeredCount(), before + 1);
        local = 8;
        StaticReset::resetAll();
        EXPECT_EQ(local, 5);
        // Changed once more before the scope ends, so that a registrar still at work would show up
        // below as a 5.
        local = 8;
    }
    EXPECT_EQ(StaticReset::registeredCount(), before);
    StaticReset::resetAll();
    EXPECT_EQ(local, 8) << "a registrar that is gone resets nothing";
}

}  // namespace
}  // namespace engine::test
