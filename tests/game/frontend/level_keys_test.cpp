// The in-level dialogs without touch: Enter starts the mission, Escape pauses and resumes.
#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "game/state/saved_keys.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

class LevelKeys : public GameTest {
  protected:
    LevelKeys() {
        content::installEngineServices(engine);
        content::registerScenes(engine.sceneList());
        store.setInt(keys::dino_Mode, 1);
        store.setInt(keys::ENV1, 1);
        store.setInt(keys::ChallengeMode, 1);
        store.setInt(keys::CurrentLevel, 1);
    }
    // The key is down for one frame and up for the next, so two calls in a row count as two
    // separate presses.
    void key(engine::Key k) {
        auto& in = engine.require<engine::Input>();
        in.setKey(k, true);
        frames(1);
        in.setKey(k, false);
        frames(1);
    }
    // The first object with the name decides; a name that is not in the scene also gives false.
    bool active(const char* name) {
        for (const auto& o : engine.activeScene().objects())
            if (o->name() == name) return o->activeInHierarchy();
        return false;
    }
};

TEST_F(LevelKeys, EnterStartsTheMissionAndEscapePausesAndResumes) {
    engine.loadSceneNow("FirstCity");
    frames(2);
    ASSERT_TRUE(active("StatementPanel"));
    key(engine::Key::Escape);
    EXPECT_FALSE(active("PausePanel")) << "the mission panel is up: no pause under it";
    key(engine::Key::Enter);
    key(engine::Key::Enter);
    EXPECT_FALSE(active("StatementPanel"));
    key(engine::Key::Escape);
    ASSERT_TRUE(active("PausePanel"));
    // Time stands still here but frames still run, which lets the next Escape resume.
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.0f);
    key(engine::Key::Escape);
    EXPECT_FALSE(active("PausePanel"));
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f);
}

}  // namespace
}  // namespace game::test
