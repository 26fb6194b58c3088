#pragma once
// Where a world point lies on the screen for a camera, for the arrows that point the way: on
// the screen, or the place on its edge (inset by a margin) in the point's direction, with that
// direction (window pixels, y down). A point behind the camera points the way it lies: to the
// side it is on, down when straight behind.
#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/edge_arrow.hpp"

namespace game {

struct ScreenPlace {
    bool onScreen = false;
    // On the screen: the point itself; off it: the place on the inset edge.
    engine::Vec2 point{0.0f};
    engine::Vec2 direction{0.0f, 1.0f};
};

ScreenPlace screenPlaceOf(const engine::Camera& camera, engine::Vec2 screen,
                          const engine::Vec3& world, float margin);

// The window's size from the engine's UI, or zero before the window said it.
engine::Vec2 screenSizeOf(const engine::Engine& engine);

// Shows `arrow` at the screen's edge toward `world` when it is off the screen, and hides it
// when the point is on it; true when it is on the screen.
bool pointToward(engine::EdgeArrow& arrow, const engine::Camera& camera, engine::Vec2 screen,
                 const engine::Vec3& world, float margin);

}  // namespace game
