// Every cross-scene static is reset through the registry, including those of classes the test
// support has never heard of.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../creature/creature_fixture.hpp"
#include "game/city/audio_handler.hpp"
#include "game/frontend/dino_selection_zr.hpp"
#include "game/frontend/main_script_zr.hpp"
#include "game/missions/game_handler.hpp"
#include "game/missions/level_ending.hpp"
#include "game/missions/rotate_camera.hpp"

namespace game::test {
namespace {

// A class that exists only in this test: it registers itself, nothing else names it.
struct TestOnlyTally {
    static inline int visits = 2;
    static inline std::string last = "none";
    static inline engine::Handle<engine::GameObject> focus;
    static inline engine::StaticReset staticReset{visits, last, focus};
};

TEST_F(GameTest, ResetStaticsCoversAClassThatOnlyRegisteredItself) {
    TestOnlyTally::visits = 40;
    TestOnlyTally::last = "City";
    TestOnlyTally::focus = scene().createObject("focus");
    resetStatics();
    EXPECT_EQ(TestOnlyTally::visits, 2);
    EXPECT_EQ(TestOnlyTally::last, "none");
    EXPECT_FALSE(TestOnlyTally::focus);
}

using StaticResetLevel = CreatureTest;

TEST_F(StaticResetLevel, EmptiesEveryInstanceOfALiveLevelAndRestoresTheCounters) {
    build({});
    scene().createObject("Audio").addComponent<AudioHandler>();
    frames(1);
    const std::pair<const char*, std::function<bool()>> instances[] = {
        {"DinoController", [] { return bool(DinoController::instance); }},
        {"ScriptHolder", [] { return bool(ScriptHolder::instance); }},
        {"AudioHandler", [] { return bool(AudioHandler::instance); }},
        {"Game_Dailogue", [] { return bool(Game_Dailogue::instance); }},
        {"GameManager", [] { return bool(GameManager::instance); }},
    };
    for (const auto& [name, set] : instances) ASSERT_TRUE(set()) << name << " published itself";
    GameHandler::currentLevelscore = 77;
    Game_Dailogue::checkTarget = true;
    rotateCamera::cameraCheck = true;
    ASSERT_TRUE(LevelEnding::tryEnd(LevelOutcome::Completed, "test"));

    resetStatics();
    for (const auto& [name, set] : instances) EXPECT_FALSE(set()) << name;
    EXPECT_EQ(GameHandler::currentLevelscore, 0);
    EXPECT_FALSE(Game_Dailogue::checkTarget);
    EXPECT_FALSE(rotateCamera::cameraCheck);
    EXPECT_FALSE(LevelEnding::ended());
}

}  // namespace
}  // namespace game::test
