#pragma once
// Makes the objects of a checked plan in a scene (internal to the module).
#include "engine/scenefile/internal/scene_plan.hpp"
#include "engine/scenefile/scene_file.hpp"

namespace engine {

struct SceneFileApply {
    // Hooks wait until the whole plan is applied, so awake sees every field.
    static LoadedNodes apply(Scene& scene, const ScenePlan& plan);
};

}  // namespace engine
