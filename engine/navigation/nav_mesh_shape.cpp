/*
 * Reduces a box, a flat quad or a loose triangle list to one form, local-space vertices plus three
 * indices per triangle, so that code reading a shape needs no case per kind.
 */
#include "engine/navigation/nav_mesh_shape.hpp"

#include <utility>

namespace engine {

NavMeshShape NavMeshShape::box(const Vec3& size, const Vec3& center) {
    // A negative size counts as positive; otherwise the corners would mirror and the windings
    // below would face inwards.
    const Vec3 h = glm::abs(size) * 0.5f;
    std::vector<Vec3> v;
    v.reserve(8);
    for (int i = 0; i < 8; ++i)
        v.push_back(center +
                    Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    // Corner i has bit 0 = +x, bit 1 = +y, bit 2 = +z; two triangles per face.
    std::vector<int> idx = {
        2, 6, 3, 3, 6, 7,  // top
        0, 1, 4, 1, 5, 4,  // bottom
        0, 4, 2, 2, 4, 6,  // -x
        1, 3, 5, 3, 7, 5,  // +x
        0, 2, 1, 1, 2, 3,  // -z
        4, 5, 6, 5, 7, 6,  // +z
    };
    return NavMeshShape(Kind::Box, std::move(v), std::move(idx));
}

NavMeshShape NavMeshShape::quad(const Vec2& size, const Vec3& center) {
    const Vec2 h = glm::abs(size) * 0.5f;
    std::vector<Vec3> v = {center + Vec3(-h.x, 0.0f, -h.y), center + Vec3(h.x, 0.0f, -h.y),
                           center + Vec3(h.x, 0.0f, h.y), center + Vec3(-h.x, 0.0f, h.y)};
    return NavMeshShape(Kind::Quad, std::move(v), {0, 3, 2, 0, 2, 1});
}

NavMeshShape NavMeshShape::triangles(std::vector<Vec3> vertices, std::vector<int> indices) {
    // Integer division drops an incomplete last triangle: 8 indices become 8 / 3 * 3 = 6.
    indices.resize(indices.size() / 3 * 3);
    return NavMeshShape(Kind::Triangles, std::move(vertices), std::move(indices));
}

}  // namespace engine
