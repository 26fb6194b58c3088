#pragma once
// The engine demo: "Startup" (number 99) waits a second and opens "DemoField", where crates
// drop and a countdown runs before the demo returns to "Startup".
#include "engine/core/scene.hpp"

namespace content::demo {

inline constexpr int kDemoStartNumber = 99;
inline constexpr int kDemoFieldNumber = 100;

void registerScenes(engine::SceneList& list);

}  // namespace content::demo
