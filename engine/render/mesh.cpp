/*
 * Computes mesh bounds and keeps one cache of built-in shapes, keyed by shape and segment count
 * and guarded by a single mutex. primitiveMesh fills it, primitiveMeshNamed parses a name and then
 * goes through primitiveMesh, and primitiveMeshName searches it by address. Both name functions
 * rely on shapeName, so the spellings agree in both directions.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

void Mesh::recalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = Vec3(0.0f);
        return;
    }
    // Starts from a real vertex; starting from zero would stretch the box to the origin for a mesh
    // that lies away from it.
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

namespace {

std::mutex& primitivesMutex() {
    static std::mutex m;
    return m;
}

std::map<std::pair<PrimitiveShape, int>, std::shared_ptr<const Mesh>>& primitives() {
    static std::map<std::pair<PrimitiveShape, int>, std::shared_ptr<const Mesh>> cache;
    return cache;
}

// The shapes that can be found by name; one left out here makes primitiveMeshNamed return null for
// it.
constexpr PrimitiveShape kShapes[] = {PrimitiveShape::Box,      PrimitiveShape::Sphere,
                                      PrimitiveShape::Cylinder, PrimitiveShape::Capsule,
                                      PrimitiveShape::Cone,     PrimitiveShape::Plane};

bool unsegmented(PrimitiveShape shape) {
    return shape == PrimitiveShape::Box || shape == PrimitiveShape::Plane;
}

}  // namespace

std::shared_ptr<const Mesh> primitiveMesh(PrimitiveShape shape, int segments) {
    segments = std::clamp(segments, kMinSegments, kMaxSegments);
    // Done after the clamp, which would raise 0 to kMinSegments. A box asked for with 8 or 16
    // segments thus shares one entry.
    if (unsegmented(shape)) segments = 0;
    // Held while the mesh is made, so two threads cannot build the same one twice. makePrimitive
    // must not call back into primitiveMesh, as this mutex is not recursive.
    const std::lock_guard lock(primitivesMutex());
    auto& slot = primitives()[{shape, segments}];
    if (!slot) slot = std::make_shared<const Mesh>(makePrimitive(shape, segments));
    return slot;
}

std::shared_ptr<const Mesh> primitiveMeshNamed(std::string_view name) {
    const std::size_t colon = name.find(':');
    const std::string_view shapePart = name.substr(0, colon);
    for (PrimitiveShape shape : kShapes) {
        if (shapePart != shapeName(shape)) continue;
        if (colon == std::string_view::npos) return primitiveMesh(shape);
        const std::string_view digits = name.substr(colon + 1);
        int segments = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), segments);
        // Strict where primitiveMesh clamps: "Cone:8" passes, while "Cone:", "Cone:8x", "Cone:2"
        // and "Box:8" give null.
        if (error != std::errc() || end != digits.data() + digits.size() || unsegmented(shape) ||
            segments < kMinSegments || segments > kMaxSegments)
            return nullptr;
        return primitiveMesh(shape, segments);
    }
    return nullptr;
}

std::string primitiveMeshName(const Mesh* mesh) {
    const std::lock_guard lock(primitivesMutex());
    for (const auto& [key, m] : primitives())
        if (m.get() == mesh) {
            std::string name = shapeName(key.first);
            if (!unsegmented(key.first)) name += ":" + std::to_string(key.second);
            return name;
        }
    return {};
}

}  // namespace engine
