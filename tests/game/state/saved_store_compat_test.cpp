// A store written by the game before the run state had its own services (kept under
// fixtures/, made by fixtures/write_store.cpp.txt against that version's key catalogue) opens
// with every value kept: the session's choices, the coins, the level locks, the creatures
// owned and the settings read back as they were saved, and opening the game rewrites none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/screens/menus/dinosaur_screen.hpp"
#include "game/screens/menus/gorilla_screen.hpp"
#include "game/screens/menus/settings_panel.hpp"
#include "game/screens/menus/snake_screen.hpp"
#include "game/state/run_state.hpp"
#include "game/state/saved_keys.hpp"
#include "run_state_access.hpp"
#include "static_state.hpp"
#include "temp_dir.hpp"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Every key of the old store with the value it holds.
std::vector<std::pair<std::string, int>> savedValues() {
    std::vector<std::pair<std::string, int>> v = {
        {std::string(keys::Score), 12345},
        {std::string(keys::ENV1), 0},
        {std::string(keys::ENV2), 1},
        {std::string(keys::dino_Mode), 0},
        {std::string(keys::gorilla_Mode), 1},
        {std::string(keys::snake_Mode), 0},
        {std::string(keys::ChallengeMode), 0},
        {std::string(keys::FreeMode), 1},
        {std::string(keys::LevelLock), 7},
        {std::string(keys::LevelLock_Two), 10},
        {std::string(keys::LevelLock_Three), 3},
        {std::string(keys::CurrentLevel), 6},
        {std::string(keys::CurrentLevel_Two), 9},
        {std::string(keys::CurrentLevel_Three), 2},
        {std::string(keys::checkLocking), 1},
        {std::string(keys::checkLocking_Two), 1},
        {keys::SelectedHorse(3), 1},
        {keys::SelectedHorse(7), 1},
        {std::string(keys::MyDailyReward), 2026365},
        {std::string(keys::dayno), 4},
        {std::string(keys::Sound), keys::SwitchedOff},
        {std::string(keys::Music), keys::SwitchedOff},
        {std::string(keys::quality_check), 1},
        {std::string(keys::QualityLevel), 1},
        {std::string(keys::ControlsCardSeen), 1},
    };
    // A price of 0 marks a creature as bought: gorilla 2, and snakes 3 and 9. Entry 0 of both
    // arrays is a filler, because the loop starts at 1 and creature 0 has no key in this list.
    const int gorillaPrices[] = {0, 1000, 0, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
    const int snakePrices[] = {0, 1500, 2500, 0, 4500, 5500, 6500, 7500, 8500, 0};
    for (int i = 1; i < 10; ++i) {
        v.emplace_back(keys::Animal(i), gorillaPrices[i]);
        v.emplace_back(keys::Animal_Snake(i), snakePrices[i]);
    }
    return v;
}

// Sets up the engine by hand, because the store has to be opened on a prepared file.
class OldStore : public ::testing::Test {
  protected:
    OldStore() {
        // Clears what an earlier test in the same process may have left in static members, before
        // anything of the game is set up.
        resetStatics();
        const fs::path fixture =
            fs::path(STOMPTOWN_SOURCE_DIR) / "tests/game/state/fixtures/progress_from_v1.db";
        // copy_file does not create folders, so the target folder has to exist first.
        fs::create_directories(dir.path() / "save");
        // A copy: opening a store takes its folder's lock and may write.
        fs::copy_file(fixture, dir.path() / "save" / "progress.db");
        // Opened after the copy, so that it finds the old progress and not an empty folder.
        store =
            &engine.addService<engine::PrefsStore>(engine::PrefsStore::open(dir.path() / "save"));
        engine.addService<engine::Platform>();
        // Comes after the store is in place, since the session and the wallet take their values
        // from it.
        installRunState(engine);
    }
    // Applied settings live in static members, so they are reset again for whichever test runs
    // next.
    ~OldStore() override { resetStatics(); }

    template <class T>
    T& component() {
        return engine.activeScene().createObject("Screen").addComponent<T>();
    }

    // Declared before the engine, so it is destroyed after it: the engine and the store it holds
    // go first, the folder last.
    TempDir dir{"old-store"};
    engine::Engine engine;
    engine::PrefsStore* store = nullptr;
};

TEST_F(OldStore, EveryValueReadsBackAsItWasSaved) {
    for (const auto& [key, value] : savedValues()) {
        // A missing key could read back as a default of 0 and pass for a saved 0, as with ENV1, so
        // presence is checked separately.
        EXPECT_TRUE(store->hasKey(key)) << key;
        EXPECT_EQ(store->getInt(key), value) << key;
    }
}

TEST_F(OldStore, TheSessionAndTheWalletSeeTheSavedChoicesAndCoins) {
    const Session& run = sessionOf(engine);
    // The choices are derived from flags: ENV1 is 0 and ENV2 is 1, so the second city; among the
    // three family modes gorilla_Mode alone is 1; ChallengeMode is 0 and FreeMode 1, so free play.
    EXPECT_EQ(run.city(), City::Second);
    EXPECT_EQ(run.family(), Family::Gorilla);
    EXPECT_EQ(run.mode(), PlayMode::Free);
    EXPECT_EQ(run.level(Family::Dino), 6);
    EXPECT_EQ(run.level(Family::Gorilla), 9);
    EXPECT_EQ(run.level(Family::Snake), 2);
    EXPECT_EQ(walletOf(engine).balance(), 12345);
}

TEST_F(OldStore, TheCreaturesBoughtAreOwnedAndTheOthersKeepTheirPrices) {
    auto& dinos = component<DinosaurScreen>();
    // Dinosaurs are owned through a SelectedHorse flag, saved here for 3 and 7, while number 0 is
    // owned without one.
    for (int k = 0; k <= 9; ++k) EXPECT_EQ(dinos.owned(k), k == 0 || k == 3 || k == 7) << k;
    auto& gorillas = component<GorillaScreen>();
    auto& snakes = component<SnakeScreen>();
    for (int i = 0; i < 10; ++i) {
        // For these two families ownership follows from a remaining price of 0, and creature 0 is
        // again owned without a saved price.
        EXPECT_EQ(gorillas.owned(i), i == 0 || i == 2) << i;
        EXPECT_EQ(snakes.owned(i), i == 0 || i == 3 || i == 9) << i;
    }
    // Unbought creatures keep the saved amount: 4000 for gorilla 4 and 8500 for snake 8.
    EXPECT_EQ(gorillas.remainingPrice(4), 4000);
    EXPECT_EQ(snakes.remainingPrice(8), 8500);
}

TEST_F(OldStore, TheSavedSettingsHoldAndStartingTheGameRewritesNothing) {
    SettingsPanel::applySavedSettings(engine);
    // The flags run against their names: true means switched off, matching the SwitchedOff value
    // saved under both keys.
    EXPECT_TRUE(SettingsPanel::issound) << "sound was switched off";
    EXPECT_TRUE(SettingsPanel::ismusic) << "music was switched off";
    EXPECT_EQ(engine.require<engine::Platform>().quality().qualityLevel(), 1);
    // By now the run state is installed and the settings are applied, so a default written over a
    // saved value in either step would show here.
    for (const auto& [key, value] : savedValues()) EXPECT_EQ(store->getInt(key), value) << key;
}

}  // namespace
}  // namespace game::test
