/*
 * Each look throws away the last sightings and rebuilds them from the minimap, the main camera and
 * the registry's markers. The handles to map and camera are kept between looks to spare the
 * searches, and the creature's last known facing is kept too.
 */
#include "bot/world_view.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/minimap.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_registry.hpp"

namespace bot {

namespace {

// Shape is tested before colour, so colour matters only for the remaining shapes. Equal red and
// blue counts as Animal.
Sighting kindOf(const engine::MinimapMarker& m) {
    if (m.shape == engine::MarkerShape::Triangle) return Sighting::Patrol;
    if (m.shape == engine::MarkerShape::Diamond) return Sighting::Target;
    // Dots: warm ones are animals, cool ones people.
    return m.color.r >= m.color.b ? Sighting::Animal : Sighting::Person;
}

}  // namespace

std::optional<engine::Vec3> flat(const engine::Vec3& v) {
    engine::Vec3 f{v.x, 0.0f, v.z};
    const float length = glm::length(f);
    // Too short to give a direction, and dividing by it could blow up. By contrast (3, 5, 4) has a
    // ground length of 5 and gives (0.6, 0, 0.8).
    if (length < 1e-4f) return std::nullopt;
    return f / length;
}

void WorldView::look() {
    creature_.reset();
    cameraForward_.reset();
    cameraRight_.reset();
    spotted_.clear();
    auto* registry = engine_.service<engine::UiRegistry>();
    if (!registry) return;

    // Lays out every canvas, so it runs only while no map is held. With several maps the last one
    // found stays.
    if (!map_) {
        std::vector<engine::UiNode> nodes;
        for (engine::Canvas* canvas : registry->canvases()) {
            engine::layoutCanvas(*canvas, nodes);
            for (const engine::UiNode& n : nodes)
                if (auto* m = n.object->getComponent<engine::Minimap>()) map_ = *m;
        }
    }
    if (engine::Minimap* map = map_.get(); map && map->isActiveAndEnabled())
        if (engine::Transform* t = map->target()) {
            creature_ = t->position();
            // A facing straight up or down has no ground direction; the previous one then stands.
            if (auto f = flat(t->forward())) creatureForward_ = *f;
        }
    // The main camera is looked for only when the one seen last is gone (the search walks
    // every object of the scene).
    engine::Camera* cam = camera_.get();
    if (!cam || !cam->isActiveAndEnabled()) {
        cam = engine::Camera::main(engine_);
        camera_ = cam;
    }
    if (cam) {
        cameraForward_ = flat(cam->transform().forward());
        cameraRight_ = flat(cam->transform().right());
    }
    // Filled even when no creature or camera was found. The place is that of the marker's target,
    // while the handle refers to the marker's own object.
    for (engine::MinimapMarker* m : registry->markers())
        spotted_.push_back({kindOf(*m), m->target().position(), m->gameObject()});
}

}  // namespace bot
