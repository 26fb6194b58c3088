#pragma once
// The level's rules as they answer the world: who the player's creature and its attack button
// are, whether a catch or a met eating target ends the level and whether it has ended. They hold
// no scene object, so they are added once, with the WorldEvents service (and the LevelEvents
// service the rules raise for the screens), for the whole run.
#include "engine/core/engine.hpp"

namespace game {

class LevelState;
class Session;
class WorldEvents;

// True when the eating objective of a challenge level is met and its success is due. In free
// play the flag means nothing: no success follows it, so nothing may wait for one.
bool eatingSuccessDue(const LevelState& level, const Session& run);

// Adds the WorldEvents and LevelEvents services, the services through which the level's parts
// find each other (LevelContents, LevelCues) and the rules that answer the world, at start-up;
// an engine that has them already keeps them as they are.
WorldEvents& installWorldEvents(engine::Engine& engine);

}  // namespace game
