/*
 * Maps each kind of prop and its style number to the meshes that draw it, and turns such a list
 * into child objects. Most looks take a kit model and derive scale and offset from its bounds, so
 * that it stands centred on the pivot at the size wanted; flames and the wreck are put together
 * from coloured primitives. Style numbers wrap around the available variants, so a planner can
 * simply count upwards. lookOf picks the function by kind, and applyLook creates one renderer per
 * part under the prop.
 */
#include "content/city/prop_looks.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/models/city_models.hpp"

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

// For looks built from primitives, which need a colour of their own; kit models are passed with
// white instead.
LookPart part(PrimitiveShape s, Color c, Vec3 at, Vec3 scale, Vec3 euler = Vec3(0.0f),
              int segments = 12) {
    return {shape(s, segments), c, at, scale, euler};
}

// Negative styles are mirrored before wrapping: with five colours, 7 gives index 2 and -1 gives
// index 1.
template <std::size_t N>
Color pick(const std::array<Color, N>& palette, int style) {
    return palette[static_cast<std::size_t>(style < 0 ? -style : style) % N];
}

constexpr std::array<Color, 5> kCanvas{{{0.95f, 0.3f, 0.3f, 1},
                                        {0.3f, 0.6f, 0.95f, 1},
                                        {0.98f, 0.85f, 0.2f, 1},
                                        {0.4f, 0.85f, 0.5f, 1},
                                        {0.95f, 0.55f, 0.8f, 1}}};
// Storey heights of the model kit's houses and towers.
constexpr float kHouseFloor = 2.8f;
constexpr float kTowerFloor = 3.2f;
constexpr int kHouseModels = 12;
constexpr int kTowerModels = 10;

// A model as it is: the kit's meshes carry their own colours.
LookPart model(const models::MeshPtr& mesh) {
    return {mesh, Color::white(), Vec3(0.0f), Vec3(1.0f), Vec3(0.0f)};
}

// The model scaled by `scale`, its footprint centred on the pivot and its base on the ground.
LookPart scaledTo(const models::MeshPtr& mesh, const Vec3& scale) {
    const Vec3 lo = mesh->boundsMin, hi = mesh->boundsMax;
    // Middle of the footprint, but the lowest point in y, so the base and not the centre lands on
    // the pivot.
    const Vec3 centre{(lo.x + hi.x) * 0.5f, lo.y, (lo.z + hi.z) * 0.5f};
    // The offset is scaled too, because the scale applies to the mesh before the position does.
    // Bounds of 1..3 in x at scale 2 become 2..6, and the offset of -4 brings them to -2..2.
    return {mesh, Color::white(), -centre * scale, scale, Vec3(0.0f)};
}

// The model stretched to fill the box `size` the prop's collider has.
LookPart fitted(const models::MeshPtr& mesh, const Vec3& size) {
    // Each axis is scaled on its own, so proportions may change. The lower limit avoids dividing
    // by zero for a mesh that is flat along an axis.
    const Vec3 extent = glm::max(mesh->boundsMax - mesh->boundsMin, Vec3(1e-3f));
    return scaledTo(mesh, size / extent);
}

// The model scaled evenly to the height `h` (crowns and canopies may overhang the collider).
LookPart fittedHeight(const models::MeshPtr& mesh, float h) {
    const float extent = std::max(mesh->boundsMax.y - mesh->boundsMin.y, 1e-3f);
    return scaledTo(mesh, Vec3(h / extent));
}

}  // namespace

PropLook woodFenceLook(int) {
    return {fitted(models::fence(models::FenceKind::Picket, 2.0f), {2.0f, 1.0f, 0.15f})};
}

PropLook cornLook(int style) {
    // A little taller or shorter, so a field is not a flat block.
    const float h = 1.8f + 0.1f * static_cast<float>(style % 3);
    return {fittedHeight(models::corn(), h)};
}

PropLook metalFenceLook(int) {
    return {fitted(models::fence(models::FenceKind::Metal, 2.0f), {2.0f, 1.25f, 0.12f})};
}

PropLook streetLightPoleLook(int) {
    return {fittedHeight(models::streetLamp(), 5.2f)};
}

PropLook treeLook(int style) {
    // Oak is listed twice, so it comes up twice as often as the others when styles are spread
    // evenly.
    static constexpr std::array<models::TreeSpecies, 5> species{
        models::TreeSpecies::Oak, models::TreeSpecies::Pine, models::TreeSpecies::Birch,
        models::TreeSpecies::Oak, models::TreeSpecies::Autumn};
    const int i = style < 0 ? -style : style;
    // The remainder picks the species and the quotient is passed on as the variant: style 7 is a
    // birch, variant 1. The model keeps its own size.
    return {model(models::tree(species[static_cast<std::size_t>(i % 5)], i / 5))};
}

PropLook electricitypoleLook(int) {
    return {fittedHeight(models::utilityPole(), 8.0f)};
}

PropLook embrallaLook(int style) {
    return {fittedHeight(models::umbrella(pick(kCanvas, style)), 2.6f)};
}

PropLook gasPipelineLook(int) {
    // The model runs along z; the prop lies along x.
    LookPart p = fitted(models::pipe(3.0f, 0.35f), {0.5f, 1.1f, 3.0f});
    p.euler = {0, 90.0f, 0};
    return {p};
}

PropLook barrelLook(int style) {
    static constexpr std::array<models::BarrelKind, 3> kinds{
        models::BarrelKind::Oil, models::BarrelKind::Wooden, models::BarrelKind::Toxic};
    const int i = style < 0 ? -style : style;
    return {fitted(models::barrel(kinds[static_cast<std::size_t>(i % 3)]), {0.6f, 0.9f, 0.6f})};
}

PropLook boxLook(int style) {
    // buildProp works out the collider from the same formula; change both together.
    const float s = 0.7f + 0.1f * static_cast<float>(style % 3);
    // Size repeats every three styles and kind every two, giving six combinations: style 3 is a
    // 0.7 m cardboard box, style 4 a 0.8 m crate.
    const auto kind = style % 2 == 0 ? models::BoxKind::Crate : models::BoxKind::Cardboard;
    return {fitted(models::box(kind), Vec3(s))};
}

PropLook busstopLook(int) {
    return {fitted(models::busStop(), {3.2f, 2.4f, 1.6f})};
}

PropLook carsLook(int style) {
    // Every variant is stretched to the same box, since the parked car's collider does not depend
    // on style.
    return {fitted(models::carVariant(style < 0 ? -style : style), {1.8f, 1.5f, 4.0f})};
}

PropLook brickWallLook(int) {
    // Slightly under a metre long, which leaves a 2 cm gap between pieces placed 1 m apart.
    return {fitted(models::brickWall(1.0f, 1.2f), {0.98f, 1.2f, 0.4f})};
}

// Style below 100 means a house, otherwise a tower. Both are built at a fixed width and depth and
// then scaled to the lot, so the model asked for depends on style and storeys, not on the exact
// size.
PropLook buildingLook(const Vec3& size, int style) {
    if (style < 100) {
        // A dozen house models, each stretched a little to its lot: the walls fill the
        // collider's box, the roof stands above it.
        models::HouseStyle h = models::houseStyle(style % kHouseModels);
        // The storeys follow the planned height: 5 m gives two, so 5.6 m of wall scaled by about
        // 0.89; 3 m gives one, scaled by about 1.07.
        h.floors = size.y > 4.5f ? 2 : 1;
        h.width = 5.2f;
        h.depth = 4.8f;
        const float walls = kHouseFloor * static_cast<float>(h.floors);
        // Scaled by wall height and not through fitted, whose bounds would count the roof and
        // squeeze the walls below the collider's top.
        return {scaledTo(models::house(h), {size.x / h.width, size.y / walls, size.z / h.depth})};
    }
    // Towers by a few storey counts, so that a street of them shares its models.
    models::TowerStyle t = models::towerStyle((style - 100) % kTowerModels);
    // Rounds to a multiple of four storeys: 56 m is 4.375 fours, so 16 storeys or 51.2 m,
    // stretched by about 1.09. The minimum of three matters only below about 6.4 m, where the
    // rounding gives zero.
    t.floors = std::max(3, static_cast<int>(std::lround(size.y / kTowerFloor / 4.0f)) * 4);
    t.width = 12.0f;
    t.depth = 12.0f;
    const float height = kTowerFloor * static_cast<float>(t.floors);
    return {scaledTo(models::tower(t), {size.x / t.width, size.y / height, size.z / t.depth})};
}

PropLook gasCylinderLook() {
    return {fitted(models::gasCylinder(), {0.5f, 1.0f, 0.5f})};
}

PropLook fireLook() {
    return {part(PrimitiveShape::Cone, {1.0f, 0.45f, 0.1f, 1}, {0, 1.3f, 0}, {0.8f, 1.4f, 0.8f},
                 Vec3(0.0f), 8),
            part(PrimitiveShape::Cone, {1.0f, 0.85f, 0.2f, 1}, {0, 1.1f, 0}, {0.5f, 0.9f, 0.5f},
                 Vec3(0.0f), 8)};
}

PropLook explodedCarLook() {
    const Color burnt{0.16f, 0.14f, 0.13f, 1};
    // The burnt hull keeps the parked car's 1.8 by 4 m footprint and is tilted by 4 degrees.
    return {part(PrimitiveShape::Box, burnt, {0, 0.5f, 0}, {1.8f, 0.6f, 4.0f}, {0, 0, 4.0f}),
            part(PrimitiveShape::Box, {0.1f, 0.1f, 0.1f, 1}, {0, 1.0f, -0.3f}, {1.5f, 0.4f, 1.7f}),
            part(PrimitiveShape::Cone, {1.0f, 0.5f, 0.1f, 1}, {0.2f, 1.5f, 0.6f},
                 {0.9f, 1.2f, 0.9f}, Vec3(0.0f), 8)};
}

// The minimap derives its colours from these as well, so a change here shows in both places.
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
    // Terrain ends up here, as would a use not listed above.
    return brightTown ? Color{0.5f, 0.75f, 0.35f, 1} : Color{0.35f, 0.38f, 0.33f, 1};
}

// buildProp has its own switch over the same look functions; a new kind has to be added in both.
PropLook lookOf(const PlacedProp& p) {
    switch (p.kind) {
        case PropKind::WoodFence:
            return woodFenceLook(p.style);
        case PropKind::corn:
            return cornLook(p.style);
        case PropKind::MetalFence:
            return metalFenceLook(p.style);
        case PropKind::StreetLightPole:
            return streetLightPoleLook(p.style);
        case PropKind::Tree:
            return treeLook(p.style);
        case PropKind::ElectricityPole:
            return electricitypoleLook(p.style);
        case PropKind::Umbrella:
            return embrallaLook(p.style);
        case PropKind::GasPipeline:
            return gasPipelineLook(p.style);
        case PropKind::Barrel:
            return barrelLook(p.style);
        case PropKind::Box:
            return boxLook(p.style);
        case PropKind::BusStop:
            return busstopLook(p.style);
        case PropKind::ParkedCar:
            return carsLook(p.style);
        case PropKind::BrickWall:
            return brickWallLook(p.style);
        case PropKind::Building:
            break;
    }
    // Buildings are handled after the switch, since their look also needs the planned size; a kind
    // without a case would be drawn as a building too.
    return buildingLook(p.size, p.style);
}

void applyLook(engine::Scene& s, engine::GameObject& prop, const PropLook& look) {
    int part = 0;
    for (const LookPart& p : look) {
        // "BusLook", "BusLook1"...: the parts of one look told apart.
        std::string name = prop.name() + "Look";
        // The counter has already moved on when the suffix is made: the first part gets none, the
        // second gets 1.
        if (part++ > 0) name += std::to_string(part - 1);
        // Parts hang directly under the prop, so they follow its position and yaw, and the window
        // pass can find them as children.
        engine::GameObject& o = s.createObject(name, &prop);
        o.transform().setLocalPosition(p.position);
        o.transform().setLocalScale(p.scale);
        if (p.euler != Vec3(0.0f)) o.transform().setLocalEulerAngles(p.euler);
        o.addComponent<engine::MeshRenderer>(p.mesh, p.color);
    }
}

}  // namespace content::city
