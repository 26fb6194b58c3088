#pragma once
// The inhabitants' test ground: four city blocks with pavements around them, a ring street
// with the enemy units' patrols, two parks with farm animals, 60 pedestrians, the in-level
// screen and a dinosaur at the central crossing. "inhabitants-walk" is the same ground with
// the creature walking a scripted round through it (for headless runs and measurements).
#include "content/inhabitants/population.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_script.hpp"

namespace content::inhabitants {

inline constexpr int kTestGroundNumber = 104;
inline constexpr const char* kTestGroundName = "inhabitants";
inline constexpr int kTestWalkNumber = 105;
inline constexpr const char* kTestWalkName = "inhabitants-walk";

// The ground's paths: sidewalk loops round the blocks, two patrol loops on the ring street and
// one up and down the north half of the central street, two parks, the spawn point at the
// central crossing.
CityPaths testGroundPaths();

// Ground, blocks and the navigation mesh baked from them by the engine's navigation service
// (std::logic_error when the engine was set up without one).
void buildTestGroundWorld(engine::Scene& scene);

// The creature's walk: `rounds` rounds of the central crossing (up and down the street, then
// across, 16 s each), then, if `thenNorth`, north onto the ring street to wait for a patrol.
engine::InputScript crossRounds(int rounds, bool thenNorth);

void registerScenes(engine::SceneList& list);

}  // namespace content::inhabitants
