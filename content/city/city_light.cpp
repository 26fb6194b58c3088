/*
 * Gives an existing level rig one of two fixed looks, chosen by a single flag: the sun is turned
 * and tinted, its sky and ground ambient are set, then the camera's background follows. A missing
 * object or component is skipped, so a partial rig keeps its other settings.
 */
#include "content/city/city_light.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"

namespace content::city {

void lightCity(const LevelRig& rig, bool brightTown) {
    if (rig.sun)
        if (auto* sun = rig.sun->getComponent<engine::Light>()) {
            if (brightTown) {
                rig.sun->transform().setEulerAngles({55.0f, -35.0f, 0.0f});
                sun->color = {1.0f, 0.95f, 0.82f, 1.0f};
                sun->intensity = 1.05f;
                sun->ambient = {0.52f, 0.60f, 0.72f, 1.0f};
                sun->groundAmbient = {0.42f, 0.40f, 0.30f, 1.0f};
            } else {
                // At 38 degrees a 10 m tower throws a shadow of about 12.8 m, against 7 m at 55.
                rig.sun->transform().setEulerAngles({38.0f, 60.0f, 0.0f});
                sun->color = {0.88f, 0.92f, 1.0f, 1.0f};
                sun->intensity = 0.95f;
                sun->ambient = {0.46f, 0.52f, 0.62f, 1.0f};
                sun->groundAmbient = {0.26f, 0.27f, 0.30f, 1.0f};
            }
        }
    if (rig.camera)
        if (auto* camera = rig.camera->getComponent<engine::Camera>())
            camera->backgroundColor = brightTown ? engine::Color{0.56f, 0.78f, 0.97f, 1.0f}
                                                 : engine::Color{0.66f, 0.72f, 0.80f, 1.0f};
}

}  // namespace content::city
