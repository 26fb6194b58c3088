/*
 * Projects a world point into window pixels and turns the answer into an edge arrow. screenPlaceOf
 * does the geometry, and pointToward shows or hides the arrow from its result. A zero screen size,
 * which screenSizeOf gives until the window's size is known, ends as a hidden arrow.
 */
#include "game/screens/hud/screen_pointer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_registry.hpp"

namespace game {

ScreenPlace screenPlaceOf(const engine::Camera& camera, engine::Vec2 screen,
                          const engine::Vec3& world, float margin) {
    ScreenPlace place;
    if (screen.x <= 0.0f || screen.y <= 0.0f) return place;
    const engine::Vec4 clip = camera.projectionMatrix(screen.x / screen.y) * camera.viewMatrix() *
                              engine::Vec4(world, 1.0f);
    const engine::Vec2 half = screen * 0.5f;
    if (clip.w > 1e-4f) {
        const engine::Vec2 ndc{clip.x / clip.w, clip.y / clip.w};
        if (std::abs(ndc.x) <= 1.0f && std::abs(ndc.y) <= 1.0f) {
            place.onScreen = true;
            // Normalised y runs up while window y runs down, hence the minus: (0.5, 0.5) on an 800
            // by 600 screen becomes (600, 150).
            place.point = {half.x * (1.0f + ndc.x), half.y * (1.0f - ndc.y)};
            return place;
        }
    }
    // The undivided clip x and y keep their side for points behind the camera too.
    engine::Vec2 d{clip.x * half.x, -clip.y * half.y};
    if (glm::length(d) < 1e-4f) d = {0.0f, 1.0f};
    d = glm::normalize(d);
    const engine::Vec2 reach = glm::max(half - engine::Vec2(margin), engine::Vec2(1.0f));
    // The smaller factor belongs to the edge met first. For 800 by 600 and a margin of 50, reach
    // is (350, 250); d = (0.6, 0.8) gives min(583.3, 312.5), so the point is (587.5, 550).
    const float t = std::min(std::abs(d.x) > 1e-6f ? reach.x / std::abs(d.x) : 1e9f,
                             std::abs(d.y) > 1e-6f ? reach.y / std::abs(d.y) : 1e9f);
    place.point = half + d * t;
    place.direction = d;
    return place;
}

engine::Vec2 screenSizeOf(const engine::Engine& engine) {
    const auto* ui = engine.service<engine::UiRegistry>();
    if (!ui || !ui->hasScreenSize()) return engine::Vec2{0.0f};
    return {static_cast<float>(ui->screenWidth()), static_cast<float>(ui->screenHeight())};
}

bool pointToward(engine::EdgeArrow& arrow, const engine::Camera& camera, engine::Vec2 screen,
                 const engine::Vec3& world, float margin) {
    const ScreenPlace place = screenPlaceOf(camera, screen, world, margin);
    if (place.onScreen || screen.x <= 0.0f)
        arrow.hide();
    else
        arrow.show(place.point, place.direction);
    return place.onScreen;
}

}  // namespace game
