#pragma once
// The level's sound-cue player and score pop-up pool, as the props, the creature and the
// inhabitants find them: each publishes itself here as it wakes (the pool as it starts) and is
// gone with its scene. An engine service installed with the world's events at start-up.
#include "engine/core/handle.hpp"

namespace engine {
class Engine;
}  // namespace engine

namespace game {

class LevelSounds;
class ScorePopups;

class LevelCues {
  public:
    engine::Handle<LevelSounds> sounds;
    engine::Handle<ScorePopups> popups;
};

// The level's sound-cue player and pop-up pool, if the engine has the service and the level
// has them.
LevelSounds* levelSounds(engine::Engine& engine);
ScorePopups* scorePopups(engine::Engine& engine);

}  // namespace game
