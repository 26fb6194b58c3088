/*
 * Builds cut-down level scenes in code and checks what the level content of a creature family does
 * with them: sizing, activation, placement, the stamina bar, the minimap and the time scale. A
 * test first writes the saved level, the session's chosen creature and, where it matters, the time
 * scale, then calls level(), which wires a whole scene before its hooks run. Most tests then run
 * one frame before they look at the result. The last test leaves the holder out and builds bus
 * markers of its own to check when they show on the minimap.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/minimap.hpp"
#include "engine/ui/ui_registry.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/rules/map_marker_switch.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/screens/menus/dinosaur_screen.hpp"
#include "game/screens/menus/gorilla_screen.hpp"
#include "game/screens/menus/snake_screen.hpp"
#include "game/state/saved_keys.hpp"
#include "game_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

using engine::Vec3;

// A game-play scene cut down to the level content: the in-level screen with its minimap and
// stamina bar, one holder with `creatures` inactive creatures and attack buttons, and ten
// spawn points (level k stands at x = 10 k, facing 10 k degrees).
class HolderTest : public GameTest {
  protected:
    // Null until level() is called; after a second call in the same test they point at the objects
    // of the newer scene content.
    LevelScreen* screen = nullptr;
    engine::Minimap* minimap = nullptr;
    GameObject* stamina = nullptr;

    // Saved keys and session choices have to be written before this call. The sizes are already
    // set when it returns, since ScalesByLevelForEachFamily reads them without running a frame;
    // activation is looked at after one frame.
    template <class Holder>
    Holder& level(int creatures, int spawnPoints = 10) {
        // The holder component is added before its lists are filled, so its hooks are held back
        // until creatures, attack buttons and spawn points are all in place.
        auto hold = engine.holdHooks();
        GameObject& canvas = scene().createObject("canvas");
        screen = &canvas.addComponent<LevelScreen>();
        GameObject& map = scene().createObject("miniMap", &canvas);
        minimap = &map.addComponent<engine::Minimap>();
        screen->miniMap = map;
        stamina = &scene().createObject("StaminaBar", &canvas);
        // Starts hidden, so finding it active later proves that the holder turned it on.
        stamina->setActive(false);
        screen->StaminaBar = *stamina;

        auto& holder = scene().createObject("holder").addComponent<Holder>();
        // The same index i ties a creature to its attack button, and both start inactive so that
        // the chosen pair stands out.
        for (int i = 0; i < creatures; ++i) {
            GameObject& c = scene().createObject("creature" + std::to_string(i));
            c.setActive(false);
            holder.Players.emplace_back(c);
            GameObject& b = scene().createObject("attack" + std::to_string(i));
            b.setActive(false);
            holder.Attack.emplace_back(b);
        }
        // k counts from 1 while the list counts from 0: level 6 uses SpawnPoint[5], which stands
        // at x = 60.
        for (int k = 1; k <= spawnPoints; ++k) {
            GameObject& p = scene().createObject("spawn" + std::to_string(k));
            p.transform().setPosition({10.0f * k, 0, 0});
            p.transform().setEulerAngles({0, 10.0f * k, 0});
            holder.SpawnPoint.emplace_back(p);
        }
        hold.end();
        return holder;
    }

    // Neither the index nor the handle is checked, so i must lie inside the list and the object
    // must still exist.
    static GameObject& at(const std::vector<Handle<GameObject>>& v, int i) { return *v[i].get(); }
};

TEST_F(HolderTest, DinosaurLevelOneSizesAllAndPlacesTheChosenOne) {
    store.setInt(keys::CurrentLevel, 1);
    sessionOf(engine).creature(Family::Dino) = 7;
    // Disagrees with level 1 on purpose: the 3 turns up in holder.point and in the log, while the
    // creature is placed by the level key.
    levelOf(engine).spawnPoint = 3;
    engine.setTimeScale(0.0f);  // the last level ended paused
    engine::LogCapture log;
    auto& holder = level<DinosaurLevelContent>(12);
    frames(1);

    EXPECT_EQ(levelContent(engine, Family::Dino), &holder);
    // Sizing covers the inactive creatures too, not just the chosen one.
    for (const auto& p : holder.Players) EXPECT_EQ(p->transform().localScale(), Vec3(3.0f));
    GameObject& chosen = at(holder.Players, 7);
    EXPECT_TRUE(chosen.activeSelf());
    EXPECT_FALSE(at(holder.Players, 6).activeSelf());
    EXPECT_TRUE(at(holder.Attack, 7).activeSelf());
    EXPECT_FALSE(at(holder.Attack, 0).activeSelf());
    EXPECT_TRUE(stamina->activeSelf());
    // Level 1 means the first spawn point, x = 10 and 10 degrees, and not the one that the stored
    // 3 would suggest.
    EXPECT_NEAR(glm::distance(chosen.transform().position(), Vec3(10, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(chosen.transform().eulerAngles().y, 10.0f, 1e-3f);
    EXPECT_EQ(minimap->target(), &chosen.transform());
    EXPECT_EQ(holder.point, 3);
    EXPECT_TRUE(log.contains("point is:3"));
    EXPECT_EQ(engine.timeScale(), 1.0f);
    EXPECT_EQ(holder.activeCreature(), &chosen);
}

TEST_F(HolderTest, ScalesByLevelForEachFamily) {
    struct Case {
        int level;
        float dino, other;
    };
    // Sizes grow through level 4 and then stay: level 10 expects the same 5 and 2 as level 4.
    const Case cases[] = {{1, 3, 1.3f}, {2, 3.5f, 1.6f}, {3, 4, 1.8f}, {4, 5, 2}, {10, 5, 2}};
    for (const Case& c : cases) {
        resetStatics();
        // Dinosaurs read CurrentLevel and snakes CurrentLevel_Three, so both keys get the level
        // under test.
        store.setInt(keys::CurrentLevel, c.level);
        store.setInt(keys::CurrentLevel_Three, c.level);
        auto& dino = level<DinosaurLevelContent>(2);
        auto& snake = level<SnakeLevelContent>(2);
        EXPECT_EQ(at(dino.Players, 1).transform().localScale(), Vec3(c.dino)) << c.level;
        EXPECT_EQ(at(snake.Players, 0).transform().localScale(), Vec3(c.other)) << c.level;
        // The holder's own spawnPoint is a zero-based index: level 10 gives 9.
        EXPECT_EQ(dino.spawnPoint, c.level - 1);
    }
}

TEST_F(HolderTest, GorillaLevelSixUsesTheGorillaChoiceAndTheSixthSpawnPoint) {
    // Decoys for the wrong key and the wrong family: read from CurrentLevel, the level would be 2,
    // with scale 1.6 and x = 20 instead of 2.0 and 60.
    store.setInt(keys::CurrentLevel, 2);
    store.setInt(keys::CurrentLevel_Two, 6);
    sessionOf(engine).creature(Family::Gorilla) = 2;
    sessionOf(engine).creature(Family::Snake) = 0;
    auto& holder = level<GorillaLevelContent>(4);
    frames(1);
    EXPECT_EQ(levelContent(engine, Family::Gorilla), &holder);
    GameObject& chosen = at(holder.Players, 2);
    EXPECT_TRUE(chosen.activeSelf());
    EXPECT_EQ(chosen.transform().localScale(), Vec3(2.0f));
    EXPECT_NEAR(chosen.transform().position().x, 60.0f, 1e-4f);
}

TEST_F(HolderTest, IndicesOutsideWhatTheSceneHoldsActivateNothingAndNeverCrash) {
    engine::LogCapture log;
    store.setInt(keys::CurrentLevel_Three, 1);
    sessionOf(engine).creature(Family::Snake) = 10;  // outside 0..9: no snake
    // With twelve creatures, index 10 does exist in Players, so it is the 0..9 range and not the
    // list size that keeps it inactive.
    auto& snakes = level<SnakeLevelContent>(12);
    frames(1);
    for (const auto& p : snakes.Players) EXPECT_FALSE(p->activeSelf());
    EXPECT_FALSE(stamina->activeSelf());

    // A handled index the scene has no creature for: logged and skipped.
    resetStatics();
    store.setInt(keys::CurrentLevel, 1);
    sessionOf(engine).creature(Family::Dino) = 9;
    // Four creatures end at index 3, so 9 is within the handled range but has no object behind it.
    level<DinosaurLevelContent>(4);
    frames(1);
    EXPECT_TRUE(log.contains("no creature 9"));
    EXPECT_FALSE(stamina->activeSelf());

    // A level key beyond the spawn points: the creature is still activated where it stands.
    resetStatics();
    sessionOf(engine).creature(Family::Dino) = 0;
    store.setInt(keys::CurrentLevel, 7);
    // Five spawn points end at level 5, so level 7 finds none, while creature 0 does exist.
    auto& dinos = level<DinosaurLevelContent>(1, 5);
    frames(1);
    EXPECT_TRUE(log.contains("level 7 has no spawn point"));
    EXPECT_TRUE(at(dinos.Players, 0).activeSelf());
}

// A level entered from a paused (0) or slowed (0.3) game runs at normal speed even when the
// holder activates no creature.
TEST_F(HolderTest, TheLevelRunsAtNormalSpeedOnEveryPath) {
    struct Case {
        int index, creatures;
        float scale;
    };
    // In order: an index past both the range and the list, a negative one, a handled one with no
    // creature in the scene, and an ordinary one that activates its creature.
    const Case cases[] = {{12, 12, 0.0f}, {-1, 12, 0.3f}, {9, 4, 0.0f}, {0, 1, 0.3f}};
    for (const Case& c : cases) {
        resetStatics();
        store.setInt(keys::CurrentLevel, 1);
        sessionOf(engine).creature(Family::Dino) = c.index;
        engine.setTimeScale(c.scale);
        level<DinosaurLevelContent>(c.creatures);
        frames(1);
        EXPECT_EQ(engine.timeScale(), 1.0f) << c.index << " of " << c.creatures;
    }
}

TEST_F(HolderTest, MinimapMarkersFollowModeAndLevel) {
    struct Case {
        int challenge, level;
        bool sceneEnabled, expected;
    };
    // Free mode (challenge 0) turns the marker on even if the scene had it off. In challenge mode,
    // levels 4 and 5 turn it off, and level 2 leaves it as the scene set it, which is why level 2
    // appears with both settings.
    const Case cases[] = {{1, 5, true, false},
                          {0, 5, false, true},
                          {1, 2, false, false},
                          {1, 2, true, true},
                          {1, 4, true, false}};
    engine.addService<engine::UiRegistry>();
    for (const Case& c : cases) {
        store.setInt(keys::dino_Mode, 1);
        store.setInt(keys::ChallengeMode, c.challenge);
        store.setInt(keys::CurrentLevel, c.level);
        // Held so that the marker already has its scene setting when the switch's hooks run.
        auto hold = engine.holdHooks();
        GameObject& bus = scene().createObject("bus");
        auto& marker = bus.addComponent<engine::MinimapMarker>();
        marker.setEnabled(c.sceneEnabled);
        bus.addComponent<MapMarkerSwitch>();
        hold.end();
        frames(1);
        EXPECT_EQ(marker.enabled(), c.expected) << c.challenge << " " << c.level;
    }
}

}  // namespace
}  // namespace game::test
