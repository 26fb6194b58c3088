#pragma once
// The engine demo: "Startup" (number 99) waits a second and opens "DemoField", where crates
// drop and a countdown runs before the demo returns to "Startup".
#include "engine/core/asset_library.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_registry.hpp"

namespace content::demo {

inline constexpr int kDemoStartNumber = 99;
inline constexpr int kDemoFieldNumber = 100;

void registerScenes(engine::SceneList& list);

// The demo's classes by the names its scenes use, and its crate prefab by its name, so that a
// demo scene written out reads back.
void registerTypes(engine::TypeRegistry& types);
void addPrefabs(engine::AssetLibrary& assets);

}  // namespace content::demo
