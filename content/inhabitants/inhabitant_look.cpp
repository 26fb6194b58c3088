#include "content/inhabitants/inhabitant_look.hpp"

#include <array>

#include "content/figures/figures.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content::inhabitants {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vec3;

constexpr std::array<PersonPart, kBoneCount> kParts{{
    {Bone::Hips,
     Bone::Hips,
     "Hips",
     {0, 0.95f, 0},
     {0.4f, 0.2f, 0.24f},
     PrimitiveShape::Box,
     2,
     10.0f},
    {Bone::Spine,
     Bone::Hips,
     "Spine",
     {0, 1.3f, 0},
     {0.44f, 0.5f, 0.24f},
     PrimitiveShape::Box,
     1,
     12.0f},
    {Bone::Head,
     Bone::Spine,
     "Head",
     {0, 1.675f, 0},
     {0.25f, 0.25f, 0.25f},
     PrimitiveShape::Sphere,
     0,
     4.0f},
    {Bone::ArmL,
     Bone::Spine,
     "ArmL",
     {-0.3f, 1.3f, 0},
     {0.12f, 0.55f, 0.14f},
     PrimitiveShape::Box,
     1,
     3.0f},
    {Bone::ArmR,
     Bone::Spine,
     "ArmR",
     {0.3f, 1.3f, 0},
     {0.12f, 0.55f, 0.14f},
     PrimitiveShape::Box,
     1,
     3.0f},
    {Bone::LegL,
     Bone::Hips,
     "LegL",
     {-0.11f, 0.425f, 0},
     {0.16f, 0.85f, 0.2f},
     PrimitiveShape::Box,
     2,
     7.0f},
    {Bone::LegR,
     Bone::Hips,
     "LegR",
     {0.11f, 0.425f, 0},
     {0.16f, 0.85f, 0.2f},
     PrimitiveShape::Box,
     2,
     7.0f},
}};

// Looks per sex: enough for a varied street, few enough that people share their meshes.
constexpr int kPeopleLooks = 6;

}  // namespace

std::span<const PersonPart> personParts() {
    return kParts;
}

const PersonPart& personPart(Bone bone) {
    return kParts[static_cast<std::size_t>(bone)];
}

PersonLook personLook(bool female, int variant) {
    const int v = variant < 0 ? -variant : variant;
    // The figures' people alternate man and woman.
    const int figure = 2 * (v % kPeopleLooks) + (female ? 1 : 0);
    const figures::PersonLook f = figures::personLook(figure);
    PersonLook l;
    l.skin = f.skin;
    l.shirt = f.top;
    l.trousers = f.bottom;
    l.hair = f.hair;
    l.female = female;
    l.figure = figure;
    return l;
}

void shapePerson(engine::Scene& s, GameObject& walker, const PersonLook& look) {
    figures::buildPerson(s, walker, figures::personLook(look.figure));
}

Color colourOf(const PersonLook& look, int colour) {
    switch (colour) {
        case 0:
            return look.skin;
        case 1:
            return look.shirt;
        default:
            return look.trousers;
    }
}

GameObject& meshPart(engine::Scene& s, GameObject& parent, const char* name, PrimitiveShape shape,
                     Color color, const Vec3& localCentre, const Vec3& size) {
    GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(localCentre);
    o.transform().setLocalScale(size);
    o.addComponent<engine::MeshRenderer>(engine::primitiveMesh(shape, 8), color);
    return o;
}

void dressPerson(engine::Scene& s, GameObject& head, GameObject& hips, const Vec3& headCentre,
                 const Vec3& hipsCentre, const PersonLook& look) {
    if (look.female) {
        meshPart(s, head, "Hair", PrimitiveShape::Box, look.hair,
                 headCentre + Vec3(0, 0.03f, -0.06f), {0.27f, 0.3f, 0.18f});
        meshPart(s, hips, "Skirt", PrimitiveShape::Cone, look.shirt,
                 hipsCentre + Vec3(0, -0.12f, 0), {0.5f, 0.4f, 0.4f});
    } else {
        meshPart(s, head, "Cap", PrimitiveShape::Cylinder, look.hair,
                 headCentre + Vec3(0, 0.11f, 0), {0.27f, 0.06f, 0.27f});
    }
}

AnimalLook animalLook(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Cow:
            return {"Cow",
                    {0.95f, 0.95f, 0.92f, 1},
                    {0.2f, 0.18f, 0.16f, 1},
                    {0.3f, 0.25f, 0.2f, 1},
                    {0.9f, 0.8f, 1.8f},
                    0.7f,
                    true,
                    300.0f};
        case AnimalKind::Sheep:
            return {"Sheep",
                    {0.92f, 0.92f, 0.88f, 1},
                    {0.15f, 0.15f, 0.15f, 1},
                    {0.15f, 0.15f, 0.15f, 1},
                    {0.7f, 0.6f, 1.0f},
                    0.45f,
                    false,
                    60.0f};
        case AnimalKind::Pig:
            return {"Pig",
                    {0.95f, 0.65f, 0.7f, 1},
                    {0.95f, 0.6f, 0.65f, 1},
                    {0.9f, 0.55f, 0.6f, 1},
                    {0.6f, 0.55f, 1.0f},
                    0.3f,
                    true,
                    90.0f};
        case AnimalKind::Dog:
            return {"Dog",
                    {0.55f, 0.35f, 0.18f, 1},
                    {0.45f, 0.28f, 0.15f, 1},
                    {0.4f, 0.25f, 0.12f, 1},
                    {0.35f, 0.35f, 0.75f},
                    0.35f,
                    true,
                    25.0f};
        case AnimalKind::Raptor:
            break;
    }
    return {"Raptor",
            {0.35f, 0.55f, 0.25f, 1},
            {0.45f, 0.6f, 0.3f, 1},
            {0.3f, 0.45f, 0.2f, 1},
            {0.45f, 0.5f, 1.1f},
            0.7f,
            true,
            80.0f};
}

void shapeAnimal(engine::Scene& s, GameObject& root, AnimalKind kind, int variant) {
    using F = figures::AnimalKind;
    const F figure = kind == AnimalKind::Cow     ? F::Cow
                     : kind == AnimalKind::Sheep ? F::Sheep
                     : kind == AnimalKind::Pig   ? F::Pig
                     : kind == AnimalKind::Dog   ? F::Dog
                                                 : F::SmallDino;
    figures::buildAnimal(s, root, figure, variant);
}

void shapeEnemy(engine::Scene& s, GameObject& root) {
    // The hunter robot stands 3.2 m; the unit is kEnemyHeight tall.
    GameObject& robot = figures::buildHunterRobot(s, root);
    robot.transform().setLocalScale(Vec3(kEnemyHeight / 3.2f));
}

}  // namespace content::inhabitants
