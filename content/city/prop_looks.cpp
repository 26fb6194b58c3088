#include "content/city/prop_looks.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content::city {

namespace {

using engine::Color;
using engine::PrimitiveShape;
using engine::Vec3;

std::shared_ptr<const engine::Mesh> shape(PrimitiveShape s, int segments = 12) {
    return engine::primitiveMesh(s, segments);
}

LookPart part(PrimitiveShape s, Color c, Vec3 at, Vec3 scale, Vec3 euler = Vec3(0.0f),
              int segments = 12) {
    return {shape(s, segments), c, at, scale, euler};
}

template <std::size_t N>
Color pick(const std::array<Color, N>& palette, int style) {
    return palette[static_cast<std::size_t>(style < 0 ? -style : style) % N];
}

constexpr Color kWood{0.62f, 0.42f, 0.24f, 1};
constexpr Color kDarkWood{0.45f, 0.3f, 0.18f, 1};
constexpr Color kSteel{0.55f, 0.58f, 0.62f, 1};
constexpr Color kDarkSteel{0.3f, 0.32f, 0.35f, 1};
constexpr Color kLamp{1.0f, 0.93f, 0.6f, 1};
constexpr Color kBrick{0.68f, 0.3f, 0.22f, 1};

}  // namespace

PropLook woodFenceLook(int style) {
    static constexpr std::array<Color, 3> paint{
        {{0.95f, 0.95f, 0.92f, 1}, kWood, {0.85f, 0.7f, 0.45f, 1}}};
    const Color c = pick(paint, style);
    return {part(PrimitiveShape::Box, c, {0, 0.45f, 0}, {1.9f, 0.9f, 0.08f}),
            part(PrimitiveShape::Box, c, {0, 0.95f, 0}, {2.0f, 0.1f, 0.12f})};
}

PropLook cornLook(int style) {
    const float h = 1.7f + 0.1f * static_cast<float>(style % 4);
    return {part(PrimitiveShape::Cylinder, {0.55f, 0.75f, 0.25f, 1}, {0, h * 0.5f, 0},
                 {0.12f, h, 0.12f}, Vec3(0.0f), 6),
            part(PrimitiveShape::Cone, {0.95f, 0.8f, 0.25f, 1}, {0, h + 0.2f, 0},
                 {0.35f, 0.45f, 0.35f}, Vec3(0.0f), 6)};
}

PropLook metalFenceLook(int) {
    return {part(PrimitiveShape::Box, kSteel, {0, 0.6f, 0}, {1.95f, 1.2f, 0.05f}),
            part(PrimitiveShape::Box, kDarkSteel, {0, 1.22f, 0}, {2.0f, 0.08f, 0.1f})};
}

PropLook streetLightpoleLook(int) {
    return {part(PrimitiveShape::Cylinder, kDarkSteel, {0, 2.5f, 0}, {0.18f, 5.0f, 0.18f},
                 Vec3(0.0f), 8),
            part(PrimitiveShape::Box, kDarkSteel, {0, 5.0f, 0.5f}, {0.14f, 0.14f, 1.1f}),
            part(PrimitiveShape::Sphere, kLamp, {0, 4.85f, 1.0f}, Vec3(0.45f), Vec3(0.0f), 8)};
}

PropLook treeLook(int style) {
    static constexpr std::array<Color, 4> leaves{{{0.25f, 0.62f, 0.25f, 1},
                                                  {0.35f, 0.7f, 0.3f, 1},
                                                  {0.2f, 0.5f, 0.28f, 1},
                                                  {0.45f, 0.72f, 0.25f, 1}}};
    const float crown = 2.6f + 0.3f * static_cast<float>(style % 3);
    return {
        part(PrimitiveShape::Cylinder, kDarkWood, {0, 1.2f, 0}, {0.4f, 2.4f, 0.4f}, Vec3(0.0f), 8),
        part(PrimitiveShape::Sphere, pick(leaves, style), {0, 2.4f + crown * 0.4f, 0}, Vec3(crown),
             Vec3(0.0f), 10)};
}

PropLook electricitypoleLook(int) {
    return {
        part(PrimitiveShape::Cylinder, kDarkWood, {0, 4.0f, 0}, {0.3f, 8.0f, 0.3f}, Vec3(0.0f), 8),
        part(PrimitiveShape::Box, kDarkWood, {0, 7.4f, 0}, {2.2f, 0.15f, 0.15f}),
        part(PrimitiveShape::Box, {0.9f, 0.9f, 0.85f, 1}, {0, 7.55f, 0}, {2.0f, 0.1f, 0.1f})};
}

PropLook embrallaLook(int style) {
    static constexpr std::array<Color, 5> canvas{{{0.95f, 0.3f, 0.3f, 1},
                                                  {0.3f, 0.6f, 0.95f, 1},
                                                  {0.98f, 0.85f, 0.2f, 1},
                                                  {0.4f, 0.85f, 0.5f, 1},
                                                  {0.95f, 0.55f, 0.8f, 1}}};
    return {part(PrimitiveShape::Cylinder, {0.9f, 0.9f, 0.9f, 1}, {0, 1.1f, 0},
                 {0.08f, 2.2f, 0.08f}, Vec3(0.0f), 6),
            part(PrimitiveShape::Cone, pick(canvas, style), {0, 2.35f, 0}, {2.8f, 0.6f, 2.8f},
                 Vec3(0.0f), 8)};
}

PropLook gasPipelineLook(int) {
    const Color pipe{0.95f, 0.78f, 0.15f, 1};
    return {part(PrimitiveShape::Cylinder, pipe, {0, 0.8f, 0}, {0.45f, 3.0f, 0.45f},
                 {0.0f, 0.0f, 90.0f}, 10),
            part(PrimitiveShape::Box, kDarkSteel, {-1.2f, 0.4f, 0}, {0.15f, 0.8f, 0.3f}),
            part(PrimitiveShape::Box, kDarkSteel, {1.2f, 0.4f, 0}, {0.15f, 0.8f, 0.3f})};
}

PropLook barrelLook(int style) {
    static constexpr std::array<Color, 3> paint{
        {{0.85f, 0.2f, 0.15f, 1}, {0.2f, 0.45f, 0.8f, 1}, {0.2f, 0.6f, 0.3f, 1}}};
    return {part(PrimitiveShape::Cylinder, pick(paint, style), {0, 0.45f, 0}, {0.6f, 0.9f, 0.6f},
                 Vec3(0.0f), 10)};
}

PropLook boxLook(int style) {
    const float s = 0.7f + 0.1f * static_cast<float>(style % 3);
    return {part(PrimitiveShape::Box, {0.8f, 0.62f, 0.38f, 1}, {0, s * 0.5f, 0}, Vec3(s))};
}

PropLook busstopLook(int) {
    const Color frame{0.2f, 0.35f, 0.6f, 1};
    return {
        part(PrimitiveShape::Box, frame, {0, 2.3f, 0}, {3.2f, 0.12f, 1.6f}),
        part(PrimitiveShape::Box, {0.7f, 0.85f, 0.95f, 1}, {0, 1.2f, -0.7f}, {3.0f, 2.0f, 0.06f}),
        part(PrimitiveShape::Box, frame, {-1.5f, 1.15f, 0.6f}, {0.1f, 2.3f, 0.1f}),
        part(PrimitiveShape::Box, frame, {1.5f, 1.15f, 0.6f}, {0.1f, 2.3f, 0.1f})};
}

PropLook carsLook(int style) {
    static constexpr std::array<Color, 6> paint{{{0.9f, 0.15f, 0.15f, 1},
                                                 {0.15f, 0.4f, 0.85f, 1},
                                                 {0.95f, 0.8f, 0.15f, 1},
                                                 {0.9f, 0.9f, 0.9f, 1},
                                                 {0.2f, 0.7f, 0.4f, 1},
                                                 {0.25f, 0.25f, 0.3f, 1}}};
    const Color body = pick(paint, style);
    const Color tyre{0.1f, 0.1f, 0.1f, 1};
    return {
        part(PrimitiveShape::Box, body, {0, 0.65f, 0}, {1.8f, 0.7f, 4.0f}),
        part(PrimitiveShape::Box, {0.55f, 0.7f, 0.85f, 1}, {0, 1.25f, -0.2f}, {1.6f, 0.55f, 2.0f}),
        part(PrimitiveShape::Cylinder, tyre, {0, 0.32f, 1.3f}, {0.64f, 1.9f, 0.64f}, {0, 0, 90.0f},
             10),
        part(PrimitiveShape::Cylinder, tyre, {0, 0.32f, -1.3f}, {0.64f, 1.9f, 0.64f}, {0, 0, 90.0f},
             10)};
}

PropLook wallHitedLook(int style) {
    const Color c = style % 2 == 0 ? kBrick : Color{0.6f, 0.27f, 0.2f, 1};
    return {part(PrimitiveShape::Box, c, {0, 0.6f, 0}, {0.98f, 1.2f, 0.4f})};
}

PropLook buildingLook(const Vec3& size, int style) {
    if (style < 100) {
        static constexpr std::array<Color, 6> walls{{{0.98f, 0.75f, 0.75f, 1},
                                                     {0.98f, 0.92f, 0.6f, 1},
                                                     {0.65f, 0.85f, 0.98f, 1},
                                                     {0.7f, 0.95f, 0.75f, 1},
                                                     {0.98f, 0.98f, 0.95f, 1},
                                                     {0.9f, 0.78f, 0.98f, 1}}};
        static constexpr std::array<Color, 3> roofs{
            {{0.85f, 0.25f, 0.2f, 1}, {0.3f, 0.35f, 0.6f, 1}, {0.55f, 0.3f, 0.2f, 1}}};
        const float roof = 0.45f * std::min(size.x, size.z);
        return {part(PrimitiveShape::Box, pick(walls, style), {0, size.y * 0.5f, 0}, size),
                // A four-sided cone is a pyramid; turned 45 degrees it sits square on the walls.
                part(PrimitiveShape::Cone, pick(roofs, style / 6), {0, size.y + roof * 0.5f, 0},
                     {size.x * 1.5f, roof, size.z * 1.5f}, {0, 45.0f, 0}, 4),
                part(PrimitiveShape::Box, {0.45f, 0.3f, 0.2f, 1}, {0, 1.0f, size.z * 0.5f},
                     {1.1f, 2.0f, 0.1f})};
    }
    static constexpr std::array<Color, 5> walls{{{0.62f, 0.64f, 0.68f, 1},
                                                 {0.75f, 0.7f, 0.62f, 1},
                                                 {0.5f, 0.55f, 0.62f, 1},
                                                 {0.8f, 0.8f, 0.78f, 1},
                                                 {0.55f, 0.45f, 0.4f, 1}}};
    const Color glass{0.3f, 0.45f, 0.6f, 1};
    PropLook look{part(PrimitiveShape::Box, pick(walls, style), {0, size.y * 0.5f, 0}, size),
                  part(PrimitiveShape::Box, {0.3f, 0.3f, 0.32f, 1}, {0, size.y + 0.3f, 0},
                       {size.x * 0.6f, 0.6f, size.z * 0.6f})};
    // Window bands on every fourth storey, a little proud of the walls.
    for (float y = 3.0f; y < size.y - 1.0f; y += 12.0f)
        look.push_back(part(PrimitiveShape::Box, glass, {0, y + 1.2f, 0},
                            {size.x + 0.1f, 1.6f, size.z + 0.1f}));
    return look;
}

PropLook gasCylinderLook() {
    return {part(PrimitiveShape::Capsule, {0.6f, 0.65f, 0.7f, 1}, {0, 0.5f, 0}, {0.5f, 0.45f, 0.5f},
                 Vec3(0.0f), 10)};
}

PropLook fireLook() {
    return {part(PrimitiveShape::Cone, {1.0f, 0.45f, 0.1f, 1}, {0, 1.3f, 0}, {0.8f, 1.4f, 0.8f},
                 Vec3(0.0f), 8),
            part(PrimitiveShape::Cone, {1.0f, 0.85f, 0.2f, 1}, {0, 1.1f, 0}, {0.5f, 0.9f, 0.5f},
                 Vec3(0.0f), 8)};
}

PropLook explodedCarLook() {
    const Color burnt{0.16f, 0.14f, 0.13f, 1};
    return {part(PrimitiveShape::Box, burnt, {0, 0.5f, 0}, {1.8f, 0.6f, 4.0f}, {0, 0, 4.0f}),
            part(PrimitiveShape::Box, {0.1f, 0.1f, 0.1f, 1}, {0, 1.0f, -0.3f}, {1.5f, 0.4f, 1.7f}),
            part(PrimitiveShape::Cone, {1.0f, 0.5f, 0.1f, 1}, {0.2f, 1.5f, 0.6f},
                 {0.9f, 1.2f, 0.9f}, Vec3(0.0f), 8)};
}

PropLook buildingDustLook(const Vec3& size) {
    const float r = std::max(size.x, size.z) * 0.9f;
    return {part(PrimitiveShape::Sphere, {0.72f, 0.66f, 0.58f, 1}, {0, r * 0.3f, 0},
                 {r, r * 0.6f, r}, Vec3(0.0f), 10),
            part(PrimitiveShape::Sphere, {1.0f, 0.6f, 0.2f, 1}, {0, r * 0.15f, 0},
                 {r * 0.5f, r * 0.35f, r * 0.5f}, Vec3(0.0f), 10)};
}

engine::Color slabColor(Slab::Use use, bool brightTown) {
    switch (use) {
        case Slab::Use::Street:
            return brightTown ? Color{0.42f, 0.42f, 0.46f, 1} : Color{0.22f, 0.22f, 0.25f, 1};
        case Slab::Use::Sidewalk:
            return brightTown ? Color{0.86f, 0.82f, 0.74f, 1} : Color{0.6f, 0.6f, 0.6f, 1};
        case Slab::Use::Square:
            return brightTown ? Color{0.95f, 0.8f, 0.6f, 1} : Color{0.5f, 0.48f, 0.45f, 1};
        case Slab::Use::Garden:
            return brightTown ? Color{0.45f, 0.8f, 0.35f, 1} : Color{0.35f, 0.5f, 0.3f, 1};
        case Slab::Use::Terrain:
            break;
    }
    return brightTown ? Color{0.5f, 0.75f, 0.35f, 1} : Color{0.35f, 0.38f, 0.33f, 1};
}

void applyLook(engine::Scene& s, engine::GameObject& prop, const PropLook& look) {
    for (const LookPart& p : look) {
        engine::GameObject& o = s.createObject(prop.name() + "Look", &prop);
        o.transform().setLocalPosition(p.position);
        o.transform().setLocalScale(p.scale);
        if (p.euler != Vec3(0.0f)) o.transform().setLocalEulerAngles(p.euler);
        o.addComponent<engine::MeshRenderer>(p.mesh, p.color);
    }
}

}  // namespace content::city
