// A creature bought in the menus is the one the level puts in play, in each family.
#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "engine/core/game_object.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/saved_keys.hpp"
#include "game_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

class BoughtCreature : public GameTest {
  protected:
    // The scene list must be filled before a level can be loaded by name. The city, mode and level
    // keys are written first as well, so the level finds them when it loads.
    BoughtCreature() {
        content::installEngineServices(engine);
        content::registerScenes(engine.sceneList());
        store.setInt(keys::ENV1, 1);
        store.setInt(keys::ChallengeMode, 1);
        store.setInt(keys::CurrentLevel, 1);
        store.setInt(keys::CurrentLevel_Two, 1);
        store.setInt(keys::CurrentLevel_Three, 1);
    }
};

TEST_F(BoughtCreature, TheChosenCreatureOfEachFamilyIsInPlay) {
    for (Family family : kFamilies) {
        SCOPED_TRACE(static_cast<int>(family));
        // The store outlives each round, so the other families' keys are cleared and exactly one
        // mode is on.
        for (Family f : kFamilies) store.setInt(keys::forFamily(f).mode, f == family ? 1 : 0);
        sessionOf(engine).creature(family) = 7;
        engine.loadSceneNow("FirstCity");
        frames(2);
        GameObject* creature = chosenCreature(engine, family);
        ASSERT_NE(creature, nullptr);
        EXPECT_TRUE(creature->activeInHierarchy());
        // The last character of the object's name carries the creature's number.
        EXPECT_EQ(creature->name().back(), '7');
        // Puts the choice back so that the next family's round starts with no other family on 7.
        sessionOf(engine).creature(family) = 0;
    }
}

}  // namespace
}  // namespace game::test
