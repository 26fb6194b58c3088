#pragma once
// A game-play fixture scene: flat ground, the game's own in-level screen (HUD, mission panel,
// objectives, dialogs, score checker, completion camera), one content holder per family with
// one real creature each, spawn points for ten levels at the origin facing +z, the five
// mission-target groups placed on fixture bus stands and building lots, and a main camera
// behind the spawn. Registered as scenes 4 and 5 (the two cities) with empty stand-ins for
// the main menu and the creature selection, so the dialogs' scene switches land somewhere.
#include <array>

#include "content/creatures/creature_rig.hpp"
#include "content/engine_services.hpp"
#include "content/hud/hud_builder.hpp"
#include "content/layers.hpp"
#include "content/missions/mission_targets.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/rules/mission_targets.hpp"
#include "game/screens/hud/level_goals.hpp"
#include "game/screens/hud/mission_briefing.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/creature/creature_controller.hpp"
#include "game_fixture.hpp"

namespace game::test {

using engine::GameObject;
using engine::Vec3;

class LevelTest : public GameTest {
  protected:
    static constexpr int kFirstCity = 4;
    static constexpr int kSecondCity = 5;

    // What the last build of the fixture scene made.
    struct Level {
        content::Hud hud;
        std::array<GameObject*, content::missions::kGroups> groups{};
        content::missions::MissionTargets targets;
        std::array<GameObject*, 3> creatures{};
        GameObject* mainCamera = nullptr;
        int builds = 0;
    };
    Level level;

    // Where the fixture keeps its signal targets: bus stand i at x = 12 i, z = 14; building
    // lot i at x = 12 i, z = -30 (behind the spawn, out of the way).
    static content::missions::ReservedPlaces places() {
        content::missions::ReservedPlaces p;
        for (int i = 0; i < content::missions::kBusStands; ++i)
            p.busStands[static_cast<std::size_t>(i)].position = {12.0f * i, 0, 14};
        for (int i = 0; i < content::missions::kBuildingLots; ++i)
            p.buildingLots[static_cast<std::size_t>(i)].position = {12.0f * i, 0, -30};
        return p;
    }

    LevelTest() {
        content::installEngineServices(engine);
        auto build = [this](engine::Scene& s) { buildLevel(s); };
        engine.sceneList().add(kFirstCity, "FixtureCity1", build);
        engine.sceneList().add(kSecondCity, "FixtureCity2", build);
        engine.sceneList().add(1, "MainMenu_ZR", [](engine::Scene&) {});
        engine.sceneList().add(2, "Player_Selection_ZR", [](engine::Scene&) {});
    }

    // The menus' hand-over to a level: family, level, mode and city.
    void choose(Family family, int levelNumber, bool challenge = true, int city = 1) {
        for (Family f : kFamilies) store.setInt(keys::forFamily(f).mode, f == family ? 1 : 0);
        store.setInt(keys::forFamily(family).currentLevel, levelNumber);
        if (store.getInt(keys::forFamily(family).levelLock) < 1)
            store.setInt(keys::forFamily(family).levelLock, 1);
        store.setInt(keys::ChallengeMode, challenge ? 1 : 0);
        store.setInt(keys::FreeMode, challenge ? 0 : 1);
        store.setInt(keys::ENV1, city == 1 ? 1 : 0);
        store.setInt(keys::ENV2, city == 2 ? 1 : 0);
    }

    // Loads the fixture city and runs its first frame.
    void startLevel(int city = kFirstCity) {
        engine.loadSceneNow(city == kFirstCity ? "FixtureCity1" : "FixtureCity2");
        frames(1);
    }

    LevelScreen& screen() { return *level.hud.screen; }
    LevelGoals& checker() { return *level.hud.dialogs.scoreChecker; }
    MissionBriefing& statement() { return *level.hud.dialogs.statement; }
    GameObject* creature(Family f) { return level.creatures[static_cast<std::size_t>(f)]; }
    static bool active(const Handle<GameObject>& h) { return h && h->activeInHierarchy(); }
    static std::string textOf(const Handle<engine::Text>& t) { return t ? t->text : "<none>"; }

    // Runs frames until `seconds` of scaled time have passed (at a fixed 1/50 s).
    void play(float seconds, float dt = 0.02f) {
        const double until = engine.timeExact() + static_cast<double>(seconds);
        int guard = 0;
        while (engine.timeExact() + 1e-6 < until && guard++ < 1000000) engine.frame(dt);
    }

  private:
    template <class Holder>
    GameObject& family(engine::Scene& s, const char* name, Family f,
                       const std::vector<GameObject*>& spawns) {
        GameObject& holderObject = s.createObject(name);
        holderObject.setActive(false);
        auto& holder = holderObject.addComponent<Holder>();
        GameObject& c = content::buildCreature(s, f, content::defaultLook(f, 0));
        holder.Players.emplace_back(c);
        holder.CameraTarget.emplace_back(c);
        for (GameObject* p : spawns) holder.SpawnPoint.emplace_back(*p);
        GameObject& attack = s.createObject(c.name() + "Attack", level.hud.attackButtons);
        attack.setActive(false);
        holder.Attack.emplace_back(attack);
        c.getComponent<CreatureController>()->Controls = *level.hud.screen->Controls.get();
        level.creatures[static_cast<std::size_t>(f)] = &c;
        return holderObject;
    }

    void buildLevel(engine::Scene& s) {
        const int builds = level.builds + 1;
        level = Level{};
        level.builds = builds;
        GameObject& ground = s.createObject("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.transform().setLocalScale({300, 1, 300});
        ground.addComponent<engine::BoxCollider>();
        ground.setTag("Ground");
        ground.setLayer(content::kGroundLayer);
        std::vector<GameObject*> spawns;
        for (int k = 1; k <= 10; ++k)
            spawns.push_back(&s.createObject("Spawn" + std::to_string(k)));

        level.hud = content::buildHud(s);
        LevelScreen& d = *level.hud.screen;
        d.dinosaurMarker = family<DinosaurLevelContent>(s, "DinoContent", Family::Dino, spawns);
        d.gorillaMarker = family<GorillaLevelContent>(s, "GorillaContent", Family::Gorilla, spawns);
        d.snakeMarker = family<SnakeLevelContent>(s, "SnakeContent", Family::Snake, spawns);

        for (int g = 0; g < content::missions::kGroups; ++g) {
            level.groups[static_cast<std::size_t>(g)] =
                &s.createObject("Leveling" + std::to_string(g));
            d.leveling.emplace_back(*level.groups[static_cast<std::size_t>(g)]);
        }
        level.targets = content::missions::placeMissionTargets(s, level.groups, places());

        GameObject& camera = s.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 8, -14});
        camera.transform().lookAt(Vec3{0, 1.5f, 0});
        camera.addComponent<engine::Camera>();
        level.mainCamera = &camera;
    }
};

}  // namespace game::test
