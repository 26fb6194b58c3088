#pragma once
// What shows a player the way in a city: minimap markers on the animals and the pedestrians
// (switched on by the level that asks for them), on the patrol units (always), the patrols'
// warning (a searchlight that turns red, an alarm) and the two arrows of the in-level screen:
// toward the nearest objective and toward a patrol that noticed the creature.
#include "content/hud/hud_builder.hpp"
#include "content/inhabitants/population.hpp"
#include "engine/core/scene.hpp"

namespace content::inhabitants {

inline constexpr engine::Color kAnimalMarker{1.0f, 0.78f, 0.18f, 1.0f};
inline constexpr engine::Color kPedestrianMarker{0.35f, 0.85f, 1.0f, 1.0f};
inline constexpr engine::Color kPatrolMarker{1.0f, 0.18f, 0.14f, 1.0f};

// The patrol's warning on one unit, with the unit's searchlight (silent until markTheWay gives
// it the alarm).
void givePatrolAlert(engine::GameObject& unit);

void markTheWay(engine::Scene& scene, const Hud& hud, const Population& population);

}  // namespace content::inhabitants
