#pragma once
// The level's rules as they answer the world: who the player's creature and its attack button
// are, whether a catch or a met eating target ends the level, whether it has ended, and where
// the patrol alert's arrow goes on the screen. They hold no scene object, so they are added
// once, with the WorldEvents service, for the whole run.
#include "engine/core/engine.hpp"

namespace game {

class WorldEvents;

// Adds the WorldEvents service and the rules that answer it, at start-up; an engine that has
// them already keeps them as they are.
WorldEvents& installWorldEvents(engine::Engine& engine);

}  // namespace game
