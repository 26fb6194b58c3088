/*
 * Checks the geometry of the built-in primitive meshes and the sharing of those meshes between
 * callers. One table gives each shape's expected box, volume and whether it is closed, and a
 * single test runs every row at several segment counts through the same checks on normals,
 * winding, edges, volume and bounds. A second test compares the pointers handed out for different
 * detail requests.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "engine/render/mesh.hpp"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Vertices are split at creases, so edges are matched by position.
using Point = std::array<long, 3>;
// Rounds to steps of 0.0001, so corners that differ only by float noise compare equal and can
// serve as map keys. A coordinate of 0.5 becomes 5000, the number the rim check looks for.
Point weld(const Vec3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

struct Shape {
    PrimitiveShape shape;
    bool closed;
    Vec3 size;     // of the bounding box
    float volume;  // of the smooth shape
};

// Round shapes have radius 0.5. The capsule is a cylinder of height 1 (pi/4) plus two half spheres
// (pi/6), which makes it 2 high; the cone is a third of the cylinder.
const Shape kShapes[] = {
    {PrimitiveShape::Box, true, {1, 1, 1}, 1.0f},
    {PrimitiveShape::Sphere, true, {1, 1, 1}, kPi / 6.0f},
    {PrimitiveShape::Cylinder, true, {1, 1, 1}, kPi / 4.0f},
    {PrimitiveShape::Capsule, true, {1, 2, 1}, kPi / 4.0f + kPi / 6.0f},
    {PrimitiveShape::Cone, true, {1, 1, 1}, kPi / 12.0f},
    {PrimitiveShape::Plane, false, {1, 0, 1}, 0.0f},
};

TEST(Meshes, BuiltInShapesAreClosedOutwardAndHaveUnitNormals) {
    for (const Shape& s : kShapes) {
        // 3 and 7 give rings that need not touch the box on every side; 16 and 48 are multiples of
        // four and must.
        for (int segments : {3, 7, 16, 48}) {
            const Mesh m = makePrimitive(s.shape, segments);
            SCOPED_TRACE(std::string(shapeName(s.shape)) + " with " + std::to_string(segments));
            ASSERT_EQ(m.normals.size(), m.positions.size());
            ASSERT_EQ(m.indices.size() % 3, 0u);
            ASSERT_GT(m.triangleCount(), 0u);
            for (const Vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-5f);

            std::map<std::pair<Point, Point>, int> edges;
            double volume = 0.0;
            for (std::size_t t = 0; t < m.indices.size(); t += 3) {
                std::array<std::uint32_t, 3> idx{m.indices[t], m.indices[t + 1], m.indices[t + 2]};
                for (auto i : idx) ASSERT_LT(i, m.positions.size());
                const Vec3 a = m.positions[idx[0]], b = m.positions[idx[1]],
                           c = m.positions[idx[2]];
                // The cross product follows the winding and is twice the triangle's area long, so
                // it serves both the degenerate check and the facing check.
                const Vec3 face = glm::cross(b - a, c - a);
                ASSERT_GT(glm::length(face), 1e-6f) << "degenerate triangle " << t / 3;
                // Each corner's normal leans the same way as its face: the face points outward.
                for (auto i : idx) ASSERT_GT(glm::dot(m.normals[i], face), 0.0f) << t / 3;
                // Signed volume of the tetrahedron from the origin to this triangle. Over a closed
                // surface wound outward these add up to the enclosed volume; inward winding would
                // make the sum negative.
                volume += glm::dot(a, glm::cross(b, c)) / 6.0;
                // Edges are stored with their direction. Two neighbours wound alike run along
                // their shared edge in opposite directions, so in a closed mesh each directed edge
                // occurs once and has its reverse.
                for (int k = 0; k < 3; ++k)
                    ++edges[{weld(m.positions[idx[k]]), weld(m.positions[idx[(k + 1) % 3]])}];
            }

            int open = 0;
            for (const auto& [edge, count] : edges) {
                ASSERT_EQ(count, 1) << "edge used twice the same way";
                if (edges.count({edge.second, edge.first})) continue;
                ++open;
                // Only the plane has a rim, and nothing but its rim is open.
                for (const Point& p : {edge.first, edge.second})
                    EXPECT_TRUE(std::abs(p[0]) == 5000 || std::abs(p[2]) == 5000);
            }
            // The plane must show exactly four open edges, one for each side of its rim.
            EXPECT_EQ(open, s.closed ? 0 : 4);

            EXPECT_GE(volume, 0.0);
            // A ring of a multiple of four segments reaches the box on every side; any ring
            // stays inside it.
            for (int k = 0; k < 3; ++k) {
                EXPECT_LE(m.boundsMax[k], s.size[k] / 2 + 1e-5f) << k;
                EXPECT_GE(m.boundsMin[k], -s.size[k] / 2 - 1e-5f) << k;
                if (segments % 4 == 0) {
                    EXPECT_NEAR(m.boundsMax[k], s.size[k] / 2, 1e-5f) << k;
                    EXPECT_NEAR(m.boundsMin[k], -s.size[k] / 2, 1e-5f) << k;
                }
            }
            if (segments >= 16) {
                // Flat facets cut inside the curve: a 16-sided ring covers about 97.4% of its
                // circle, hence the 8% allowance. For the plane the allowance is zero, so its
                // volume must be exactly zero.
                EXPECT_NEAR(volume, s.volume, 0.08 * s.volume);
            }
        }
    }
}

TEST(Meshes, SharedPerShapeAndDetail) {
    // These comparisons are between shared pointers, so equality means the very same mesh object
    // and not merely equal contents.
    const auto box = primitiveMesh(PrimitiveShape::Box);
    EXPECT_EQ(box, primitiveMesh(PrimitiveShape::Box, 64));  // boxes have no detail
    EXPECT_EQ(primitiveMesh(PrimitiveShape::Sphere, 16), primitiveMesh(PrimitiveShape::Sphere));
    EXPECT_NE(primitiveMesh(PrimitiveShape::Sphere, 16), primitiveMesh(PrimitiveShape::Sphere, 8));
    // Requests outside the range from kMinSegments to kMaxSegments are clamped before the lookup,
    // so they share the mesh at the limit.
    EXPECT_EQ(primitiveMesh(PrimitiveShape::Cone, 1000),
              primitiveMesh(PrimitiveShape::Cone, kMaxSegments));
    EXPECT_EQ(primitiveMesh(PrimitiveShape::Cone, -2),
              primitiveMesh(PrimitiveShape::Cone, kMinSegments));
    EXPECT_EQ(box->name, "Box");
    // Creases split the vertices: six faces with four corners each give 24, and two triangles per
    // face give 12.
    EXPECT_EQ(box->vertexCount(), 24u);
    EXPECT_EQ(box->triangleCount(), 12u);
}

}  // namespace
}  // namespace engine
