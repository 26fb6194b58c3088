#pragma once
// The gallery's rows of city props, people, animals and enemies.
#include "engine/core/scene.hpp"

namespace content::gallery {

// Rows from `z` on, further from the camera.
void buildPropRows(engine::Scene& scene, float z);

}  // namespace content::gallery
