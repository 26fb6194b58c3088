#pragma once
// What every game-play scene holds besides its world: the in-level screen, one level content
// holder per family (a creature each, on the level's spawn points), the sound-cue player, the
// score pop-up pool, a game manager with its failure panel, the sun and the follow camera.
#include <string_view>
#include <vector>

#include "content/hud/hud_builder.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_registry.hpp"

namespace content {

struct LevelRig {
    Hud hud;
    engine::GameObject* dinos = nullptr;
    engine::GameObject* gorillas = nullptr;
    engine::GameObject* snakes = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* sun = nullptr;
};

// Opened straight from the command line, a level has no menu to choose for it: it picks the
// dinosaur, challenge mode and `cityKey` ("ENV1" or "ENV2") unless a choice is already saved.
// These are the choice keys the menus rewrite on the way to every level, not progress.
// Registers the rig's own components (the camera's pick of the chosen creature).
void registerLevelRigTypes(engine::TypeRegistry& types);

void chooseDefaults(engine::Scene& scene, std::string_view cityKey);

// Builds the rig. Build it after the world: the camera is created last, so that it starts after
// the holders have placed the creature.
LevelRig buildLevelRig(engine::Scene& scene, const std::vector<engine::GameObject*>& spawnPoints);

}  // namespace content
