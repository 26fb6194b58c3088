#pragma once
// What the level's rules tell the screens, as typed events on one engine service, the way the
// world tells the rules (world_events.hpp): the rules decide (a counter moved, the level is won,
// the completion is due) and never reach a screen; a screen listens for as long as it exists.
#include "engine/core/component.hpp"
#include "game/state/world_events.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

enum class MissionCounter { Buses, Buildings };

// A mission target collapsed: the new count of its kind.
struct MissionCounted {
    MissionCounter counter = MissionCounter::Buses;
    int count = 0;
};

// The level's content put the player's creature on its spawn point and woke it.
struct CreaturePlaced {
    engine::GameObject* creature = nullptr;
};

// The rules ended the level in success (the ending is taken): the success is shown and the
// completion step follows `completeAfter` seconds of scaled time later.
struct LevelWon {
    float completeAfter = 3.0f;
};

// Time for the completion step (its dialog, the unlock and the coins), asked by name by a
// scene's delayed call.
struct CompletionDue {};

class LevelEvents {
  public:
    WorldChannel<MissionCounted> missionCounted;
    WorldChannel<CreaturePlaced> creaturePlaced;
    WorldChannel<LevelWon> levelWon;
    WorldChannel<CompletionDue> completionDue;
};

// The engine's level events; null (and an error naming the caller) when the game set none up.
LevelEvents* levelEvents(const engine::Component& from);

}  // namespace game
