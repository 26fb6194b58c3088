/*
 * Computes mesh bounds, names the built-in shapes and hands out shared primitive meshes from a
 * cache that lives as long as the program.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace engine {

void Mesh::recalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = Vec3(0.0f);
        return;
    }
    // Starts from a real vertex, because starting from zero would stretch the box of an off-centre
    // mesh to the origin.
    boundsMin = boundsMax = positions.front();
    for (const Vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

const char* shapeName(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return "Box";
        case PrimitiveShape::Sphere:
            return "Sphere";
        case PrimitiveShape::Cylinder:
            return "Cylinder";
        case PrimitiveShape::Capsule:
            return "Capsule";
        case PrimitiveShape::Cone:
            return "Cone";
        case PrimitiveShape::Plane:
            return "Plane";
    }
    return "?";
}

std::shared_ptr<const Mesh> primitiveMesh(PrimitiveShape shape, int segments) {
    segments = std::clamp(segments, kMinSegments, kMaxSegments);
    // Clamping and zeroing come before the lookup so that equal geometry has one key: spheres of
    // 200 and 128 segments share an entry, as do all boxes.
    if (shape == PrimitiveShape::Box || shape == PrimitiveShape::Plane) segments = 0;
    static std::mutex mutex;
    static std::map<std::pair<PrimitiveShape, int>, std::shared_ptr<const Mesh>> cache;
    // Held while the mesh is built too, so two threads asking at once cannot build it twice.
    const std::lock_guard lock(mutex);
    auto& slot = cache[{shape, segments}];
    if (!slot) slot = std::make_shared<const Mesh>(makePrimitive(shape, segments));
    return slot;
}

}  // namespace engine
