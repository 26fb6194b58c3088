#pragma once
// A stage for looking at the effects: on a street, a tower collapsing in its smoke, a gas
// barrel and a car going up, and a house whose walls show the window grid, all started at
// once in the first frame.
#include "engine/core/scene.hpp"
#include "engine/core/type_registry.hpp"

namespace content::effects {

inline constexpr int kStageNumber = 106;
inline constexpr const char* kStageName = "EffectsStage";

void buildStage(engine::Scene& scene);
void registerStage(engine::SceneList& list);
// The stage's own component (a building brought down as the stage starts).
void registerStageTypes(engine::TypeRegistry& types);

}  // namespace content::effects
