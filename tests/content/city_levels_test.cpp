// Whole levels in the real cities, through the engine frame with scripted input: the mission
// panel is started with "Submit", the creature is walked with the stick's axis, and each level
// ends the way its mission (or an enemy) decides, once.
#include <gtest/gtest.h>

#include <string>

#include "content/build_list.hpp"
#include "content/city/city_scenes.hpp"
#include "content/engine_services.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"
#include "engine/navigation/path_mover.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/rules/level_ending.hpp"
#include "game/rules/mission_targets.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/city/level_cues.hpp"
#include "game/world/city/level_sounds.hpp"
#include "game/world/creature/creature_controller.hpp"
#include "game/world/inhabitants/enemy_ai.hpp"
#include "game/world/inhabitants/markers.hpp"
#include "game/world/inhabitants/nav_mesh_movement.hpp"
#include "game_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

using engine::GameObject;
using engine::InputControl;
using engine::Vec3;

constexpr float kDt = 1.0f / 60.0f;

class CityLevel : public GameTest {
  protected:
    CityLevel() {
        content::registerScenes(engine.sceneList());
        content::installEngineServices(engine);
    }

    // The menus' hand-over: the family, challenge mode, `levelNumber`, the first city.
    void open(int levelNumber, const char* city = content::city::kFirstCityName,
              Family family = Family::Dino) {
        const keys::FamilyKeys& k = keys::forFamily(family);
        for (Family f : kFamilies) store.setInt(keys::forFamily(f).mode, f == family ? 1 : 0);
        store.setInt(k.currentLevel, levelNumber);
        store.setInt(k.levelLock, levelNumber);
        store.setInt(keys::ChallengeMode, 1);
        store.setInt(keys::ENV1, 1);
        engine.loadSceneNow(city);
    }

    LevelScreen& screen() { return *LevelScreen::instance.get(); }
    GameObject& spawnPoint(int levelNumber) {
        GameObject* p = engine.find("SpawnPoint" + std::to_string(levelNumber));
        EXPECT_NE(p, nullptr);
        return *p;
    }
    GameObject& creature() {
        GameObject* c = nullptr;
        for (const auto& o : scene().objects())
            if (!c && o->activeInHierarchy() && o->getComponent<CreatureController>()) c = o;
        EXPECT_NE(c, nullptr);
        return *c;
    }
    static bool active(const Handle<GameObject>& h) { return h && h->activeInHierarchy(); }

    // START from the panel, then the steps of `then` (frames counted from the script's start).
    void play(engine::InputScript then) {
        engine::InputScript script = std::move(then);
        script.atFrame(0, InputControl::ofButton("Submit"), 1.0f)
            .atFrame(1, InputControl::ofButton("Submit"), 0.0f);
        engine.require<engine::Input>().playScript(script);
    }
    template <class Done>
    int until(Done done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            engine.frame(kDt);
            if (done()) return i;
        }
        return -1;
    }
    // The standing animals (no walker of their own), as the creature finds them in the city.
    std::vector<GameObject*> standingAnimals() {
        std::vector<GameObject*> out;
        for (const auto& o : scene().objects())
            if ((namedAfter(o->name(), "Cow") || namedAfter(o->name(), "Sheep") ||
                 namedAfter(o->name(), "Pig")) &&
                !o->getComponent<NavMeshMovement>() && o->getComponent<engine::Rigidbody>())
                out.push_back(o);
        return out;
    }
};

TEST_F(CityLevel, LevelOneEatTwoAnimalsEndsInCompletionWithTheCoinsCreditedOnce) {
    open(1);
    // A small flock up the street from the level's spawn point, where the creature faces.
    const Vec3 spawn = spawnPoint(1).transform().position();
    const Vec3 ahead = spawnPoint(1).transform().forward(),
               right = spawnPoint(1).transform().right();
    std::vector<GameObject*> flock = standingAnimals();
    ASSERT_GE(flock.size(), 2u);
    // Side by side ahead, so the first one, thrown forward as it is eaten, misses the second.
    flock[0]->transform().setPosition(spawn - right + ahead * 7.0f);
    flock[1]->transform().setPosition(spawn + right + ahead * 11.0f);

    engine::InputScript walk;
    walk.atFrame(5, InputControl::ofAxis("Vertical"), 1.0f);
    play(walk);
    ASSERT_GT(until([&] { return levelOf(engine).animalsEaten >= 2; }, 20 * 60), 0)
        << "the creature reaches the flock; eaten: " << levelOf(engine).animalsEaten;
    ASSERT_GT(until([&] { return active(screen().CompletePanel); }, 20 * 60), 0);
    EXPECT_FALSE(active(screen().FailedPanel));
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::Completed);
    EXPECT_EQ(levelOf(engine).animalsEaten, 2) << "clamped at the target";
    const int coins = store.getInt(keys::Score);
    EXPECT_GE(coins, 10) << "two meals at least";
    EXPECT_EQ(coins, LevelEnding::credited());
    EXPECT_EQ(store.getInt(keys::forFamily(Family::Dino).levelLock), 2);

    // Walking on eats and wrecks more, but the level has ended: nothing more is credited.
    for (int i = 0; i < 5 * 60; ++i) engine.frame(kDt);
    EXPECT_EQ(store.getInt(keys::Score), coins);
    EXPECT_TRUE(active(screen().CompletePanel));
}

TEST_F(CityLevel, LevelFourDestroyTheSignalBusEndsInCompletion) {
    open(4, content::city::kFirstCityName, Family::Gorilla);
    frames(1);
    MissionTargetBus* bus = nullptr;
    for (const auto& o : scene().objects())
        if (o->activeInHierarchy())
            if (auto* t = o->getComponent<MissionTargetBus>()) bus = t;
    ASSERT_NE(bus, nullptr) << "level 4 shows a signal bus";
    const Vec3 at = bus->transform().position(), along = bus->transform().forward();
    const engine::Quat facing = bus->transform().rotation();
    // Again, with the level's spawn point behind the bus, facing along it (the camera starts
    // behind the creature, so the stick's forward is the bus's way).
    engine.loadSceneNow(content::city::kFirstCityName);
    spawnPoint(4).transform().setPositionAndRotation(at - along * 9.0f, facing);
    frames(1);
    bus = nullptr;
    for (const auto& o : scene().objects())
        if (o->activeInHierarchy())
            if (auto* t = o->getComponent<MissionTargetBus>()) bus = t;
    ASSERT_NE(bus, nullptr);

    engine::InputScript ram;
    const auto vertical = InputControl::ofAxis("Vertical");
    for (int k = 0; k < 12; ++k) {
        ram.atFrame(5 + k * 150, vertical, 1.0f);
        ram.atFrame(5 + k * 150 + 100, vertical, -1.0f);
    }
    play(ram);
    ASSERT_GT(until([&] { return levelOf(engine).busesDestroyed == 1; }, 12 * 150), 0)
        << "blows landed: " << bus->AttackingHit;
    ASSERT_GT(until([&] { return active(screen().CompletePanel); }, 20 * 60), 0);
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::Completed);
    EXPECT_EQ(store.getInt(keys::forFamily(Family::Gorilla).levelLock), 5);
}

TEST_F(CityLevel, AnEnemysCatchEndsInTheFailureDialogOnce) {
    open(2, content::city::kSecondCityName);
    frames(1);
    // The creature waits on a patrol loop, just ahead of the first unit.
    GameObject* unit = engine.find("EnemyUnit0");
    ASSERT_NE(unit, nullptr);
    const auto& route = unit->getComponent<engine::PathMover>()->waypoints();
    ASSERT_FALSE(route.empty());
    const Vec3 from = unit->transform().position(), to = route.front()->transform().position();
    GameObject& c = creature();
    c.transform().setPosition(glm::mix(from, to, 0.5f));

    play({});
    ASSERT_GT(until([&] { return static_cast<bool>(EnemyAI::catcher); }, 30 * 60), 0)
        << "the patrol reaches the creature";
    // Another unit on these streets may get there first; whichever did, it keeps the catch.
    const std::string first = EnemyAI::catcher->gameObject().name();
    // A second unit walks into the creature while the first one's sequence runs.
    GameObject* second = engine.find(first == "EnemyUnit1" ? "EnemyUnit2" : "EnemyUnit1");
    ASSERT_NE(second, nullptr);
    second->transform().setPosition(c.transform().position());
    ASSERT_GT(until([&] { return active(screen().FailedPanel); }, 20 * 60), 0);
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::Failed);
    EXPECT_FALSE(active(screen().CompletePanel));
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.0f);

    for (int i = 0; i < 5 * 60; ++i) engine.frame(kDt);
    EXPECT_EQ(EnemyAI::catcher->gameObject().name(), first) << "only the first catch acts";
    EXPECT_TRUE(active(screen().FailedPanel));
}

// The city's square ends in terrain and then nothing: walked straight at the edge, the
// creature stops at it, in the first city (height locked, it would walk on over the void) and
// in the second (it would fall).
TEST_F(CityLevel, TheCityEdgeHoldsTheCreatureIn) {
    const struct {
        const char* city;
        std::string_view cityKey;
    } cases[] = {{content::city::kFirstCityName, keys::ENV1},
                 {content::city::kSecondCityName, keys::ENV2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        open(1, c.city);
        store.setInt(keys::ENV1, 0);
        store.setInt(c.cityKey, 1);
        engine.loadSceneNow(c.city);
        GameObject* edge = engine.find("EdgeEast");
        ASSERT_NE(edge, nullptr);
        const float inside =
            edge->transform().position().x - edge->transform().localScale().x * 0.5f;
        spawnPoint(1).transform().setPositionAndRotation(
            {inside - 12.0f, 0.05f, 0.0f}, glm::angleAxis(glm::radians(90.0f), engine::kUp));
        frames(1);
        engine::InputScript walk;
        walk.atFrame(5, InputControl::ofAxis("Vertical"), 1.0f);
        play(walk);
        frames(8 * 60);
        const Vec3 at = creature().transform().position();
        EXPECT_GT(at.x, inside - 8.0f) << "it walked up to the edge";
        EXPECT_LT(at.x, inside) << "and stopped there";
        EXPECT_GT(at.y, -1.0f) << "on the ground";
    }
}

// The walk of the headless city run: up the street, then slanting right across a block of
// fences, corn, houses and trees. Every world sound it raises comes from where it happened,
// round the creature (people cry out within their look radius of it), for the camera's
// listener to pan and fade.
TEST_F(CityLevel, AWalksWorldSoundsComeFromAroundTheCreature) {
    open(1);
    engine::InputScript walk;
    walk.atFrame(30, InputControl::ofAxis("Vertical"), 1.0f)
        .atFrame(60, InputControl::ofAxis("Horizontal"), 1.0f);
    play(walk);
    LevelSounds* audio = levelSounds(engine);
    ASSERT_NE(audio, nullptr);
    GameObject* camera = engine.find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->getComponent<engine::AudioListener>(), nullptr);
    std::vector<engine::AudioSource*> world;
    for (engine::Transform* t : audio->transform().children())
        if (auto* s = t->gameObject().getComponent<engine::AudioSource>()) world.push_back(s);
    ASSERT_EQ(world.size(), 15u);

    int sounded = 0;
    for (int i = 0; i < 11 * 60; ++i) {
        engine.frame(kDt);
        const Vec3 creatureAt = creature().transform().position();
        for (engine::AudioSource* s : world) {
            // Started in this frame: the frame clock has moved it on by one frame at most.
            if (!s->isPlaying() || s->time() > kDt * 1.5f) continue;
            ++sounded;
            EXPECT_LT(glm::distance(s->transform().position(), creatureAt), 15.0f)
                << s->gameObject().name() << " at frame " << i;
        }
    }
    EXPECT_GE(sounded, 5) << "fences, corn and people along the way";
}

}  // namespace
}  // namespace game::test
