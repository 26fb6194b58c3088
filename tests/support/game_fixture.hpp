#pragma once
// A test fixture for game components: an engine with saved progress in a temporary folder and
// every cross-scene static at its initial value.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/screens/ads/ads_in_play.hpp"
#include "game/screens/hud/hud_answers.hpp"
#include "game/state/run_state.hpp"
#include "run_state_access.hpp"
#include "static_state.hpp"
#include "temp_dir.hpp"

namespace game::test {

class GameTest : public ::testing::Test {
  protected:
    GameTest()
        : dir("game"),
          store(engine.addService<engine::PrefsStore>(
              engine::PrefsStore::open(dir.path() / "save"))) {
        game::installRunState(engine);
        game::installHudAnswers(engine);
        game::installAdsInPlay(engine);
        resetStatics();
    }
    ~GameTest() override { resetStatics(); }

    engine::Scene& scene() { return engine.activeScene(); }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }

    TempDir dir;
    engine::Engine engine;
    engine::PrefsStore& store;
};

}  // namespace game::test
