#pragma once
// The sandbox: a flat ground with walls, a ramp and a ledge, one creature of each family in
// its level content holder, spawn points for ten levels, the in-level screen with its controls
// and energy bar, a follow camera and a light. For trying the creature and for tests.
#include "engine/core/scene.hpp"

namespace content::sandbox {

inline constexpr int kNumber = 101;
inline constexpr const char* kName = "sandbox";

void build(engine::Scene& scene);
void registerScene(engine::SceneList& list);

}  // namespace content::sandbox
