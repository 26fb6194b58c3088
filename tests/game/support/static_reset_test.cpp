// Every cross-scene static is reset through the registry, including those of classes the test
// support has never heard of.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../creature/creature_fixture.hpp"
#include "game/rules/level_ending.hpp"
#include "game/screens/hud/completion_camera.hpp"
#include "game/screens/hud/level_goals.hpp"
#include "game/screens/menus/dinosaur_screen.hpp"
#include "game/screens/menus/main_menu.hpp"
#include "game/world/city/level_sounds.hpp"

namespace game::test {
namespace {

// A class that exists only in this test: it registers itself, nothing else names it.
struct TestOnlyTally {
    // The start values of the number and the string are neither zero nor empty, so a reset that
    // merely cleared them would be caught.
    static inline int visits = 2;
    static inline std::string last = "none";
    static inline engine::Handle<engine::GameObject> focus;
    // This must stay the last member: static members are initialized in order of declaration, so
    // the fields already hold their start values when they are registered here.
    static inline engine::StaticReset staticReset{visits, last, focus};
};

TEST_F(GameTest, ResetStaticsCoversAClassThatOnlyRegisteredItself) {
    TestOnlyTally::visits = 40;
    TestOnlyTally::last = "City";
    // The object stays alive in the scene, so the handle can be empty afterwards only because the
    // reset emptied it, not because its target was destroyed.
    TestOnlyTally::focus = scene().createObject("focus");
    resetStatics();
    EXPECT_EQ(TestOnlyTally::visits, 2);
    EXPECT_EQ(TestOnlyTally::last, "none");
    EXPECT_FALSE(TestOnlyTally::focus);
}

using StaticResetLevel = CreatureTest;

TEST_F(StaticResetLevel, EmptiesEveryInstanceOfALiveLevelAndRestoresTheCounters) {
    build({});
    scene().createObject("Audio").addComponent<LevelSounds>();
    frames(1);
    const std::pair<const char*, std::function<bool()>> instances[] = {
        {"Game_Dailogue", [] { return bool(LevelScreen::instance); }},
    };
    for (const auto& [name, set] : instances) ASSERT_TRUE(set()) << name << " published itself";
    LevelGoals::currentLevelscore = 77;
    CompletionCamera::cameraCheck = true;
    ASSERT_TRUE(LevelEnding::tryEnd(LevelOutcome::Completed, "test"));

    resetStatics();
    for (const auto& [name, set] : instances) EXPECT_FALSE(set()) << name;
    EXPECT_EQ(LevelGoals::currentLevelscore, 0);
    EXPECT_FALSE(CompletionCamera::cameraCheck);
    EXPECT_FALSE(LevelEnding::ended());
}

}  // namespace
}  // namespace game::test
