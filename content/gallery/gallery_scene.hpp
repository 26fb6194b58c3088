#pragma once
// The model gallery: every creature look of the three families in rows, each in a different
// pose (rest, walk, run, fire breath, attacks, death), and a row of the city's props, people,
// animals and enemies, under the sun, seen from the side. For looking at the models.
#include "engine/core/scene.hpp"
#include "engine/core/type_registry.hpp"

namespace content::gallery {

inline constexpr int kNumber = 102;
inline constexpr const char* kName = "gallery";

void build(engine::Scene& scene);
void registerScene(engine::SceneList& list);
// The gallery's own component (a creature kept at one act).
void registerTypes(engine::TypeRegistry& types);

}  // namespace content::gallery
