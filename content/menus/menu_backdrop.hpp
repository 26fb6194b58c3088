#pragma once
// The 3D behind the menus: a sky camera, a sun, the ground and two small city skylines (the
// toon city in bright colours, the urban one in greys) that the screens switch between.
#include "engine/core/scene.hpp"

namespace content::menus {

struct Backdrop {
    engine::GameObject* camera = nullptr;
    engine::GameObject* toonCity = nullptr;
    engine::GameObject* urbanCity = nullptr;
};

// Both skylines stand around the origin along +z, the camera looks at them from -z.
Backdrop buildBackdrop(engine::Scene& scene);

}  // namespace content::menus
