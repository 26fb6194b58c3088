#pragma once
// Triangle meshes for the renderer and the built-in shapes that the city and the creatures are
// made of. Data only: the window client uploads them once per mesh.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/color.hpp"

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    // One unit normal per position.
    std::vector<Vec3> normals;
    // Three per triangle, wound so that cross(b - a, c - a) points out of the shape.
    std::vector<std::uint32_t> indices;
    // One colour per position, multiplied with the renderer's colour; empty means white.
    std::vector<Color> colors;
    // Whether the renderer lays a soft shadow on the ground under it (off for the inner parts
    // of a model, whose whole casts one).
    bool castsShadow = true;
    // A cheaper stand-in in the same local space, drawn instead from `distantFrom` metres on
    // (at the top quality; nearer at lower ones, with the view distance), or null.
    std::shared_ptr<const Mesh> distant;
    float distantFrom = 0.0f;
    // Local bounding box.
    Vec3 boundsMin{0.0f};
    Vec3 boundsMax{0.0f};

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    void recalculateBounds();
};

// Sizes, all centred on the origin with the round shapes' axis along y:
//   Box       cube of side 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 1
//   Capsule   diameter 1, height 2 (half-sphere ends), like the capsule collider
//   Cone      base of diameter 1 at y = -0.5, tip at y = +0.5
//   Plane     1 x 1 in the x-z plane, seen from above (+y) only
enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Cone, Plane };

inline constexpr int kMinSegments = 3;
inline constexpr int kMaxSegments = 128;
inline constexpr int kDefaultSegments = 16;

const char* shapeName(PrimitiveShape shape);

// The shared mesh of a shape, made on first use and kept for the run, so renderers of the same
// shape share one mesh (and one batch). `segments` (around the axis) is clamped to
// kMinSegments..kMaxSegments and ignored by the box and the plane.
std::shared_ptr<const Mesh> primitiveMesh(PrimitiveShape shape, int segments = kDefaultSegments);

// Names of the shared meshes for scene files: "Cone:8" is the cone of 8 segments (a box or a
// plane has no number). primitiveMeshNamed gives null for another name; the name of a mesh
// that is not a shared one, or not made yet, is empty. Neither makes a mesh but the named.
std::shared_ptr<const Mesh> primitiveMeshNamed(std::string_view name);
std::string primitiveMeshName(const Mesh* mesh);

// A fresh, unshared copy of the same geometry.
Mesh makePrimitive(PrimitiveShape shape, int segments = kDefaultSegments);

}  // namespace engine
