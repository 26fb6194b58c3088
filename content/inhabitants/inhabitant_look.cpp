/*
 * Turns tables of sizes and colours into visible low-poly bodies. A person is described as data,
 * the part table plus a PersonLook chosen by variant, which the rig code reads to build its bones,
 * while animals and enemy units are put together here directly. Each visible part passes through
 * meshPart, which adds a renderer and no physics, so colliders and rigidbodies are left to the
 * caller. Positions assume feet at y = 0 and a front facing +z.
 */
#include "content/inhabitants/inhabitant_look.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content::inhabitants {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vec3;

// Entries must follow the order of the Bone enum, because personPart uses the bone's value as the
// index. The boxes stack without gaps: legs 0 to 0.85, hips 0.85 to 1.05, spine 1.05 to 1.55 and
// head 1.55 to 1.8, which is kPersonHeight. Changing one size means moving its neighbours, and the
// joints too, since their anchors are taken from these sizes.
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

constexpr std::array<Color, 4> kSkins{{{0.96f, 0.80f, 0.65f, 1},
                                       {0.78f, 0.57f, 0.42f, 1},
                                       {0.55f, 0.38f, 0.26f, 1},
                                       {0.90f, 0.72f, 0.58f, 1}}};
constexpr std::array<Color, 6> kShirts{{{0.85f, 0.2f, 0.2f, 1},
                                        {0.2f, 0.45f, 0.85f, 1},
                                        {0.95f, 0.85f, 0.3f, 1},
                                        {0.3f, 0.7f, 0.35f, 1},
                                        {0.9f, 0.9f, 0.9f, 1},
                                        {0.6f, 0.3f, 0.7f, 1}}};
constexpr std::array<Color, 4> kTrousers{{{0.15f, 0.2f, 0.35f, 1},
                                          {0.25f, 0.25f, 0.25f, 1},
                                          {0.45f, 0.35f, 0.25f, 1},
                                          {0.1f, 0.1f, 0.12f, 1}}};
constexpr std::array<Color, 4> kHair{{{0.15f, 0.1f, 0.05f, 1},
                                      {0.8f, 0.65f, 0.3f, 1},
                                      {0.45f, 0.2f, 0.1f, 1},
                                      {0.1f, 0.1f, 0.1f, 1}}};

// The remainder keeps any index inside the palette, a negative one included, since it becomes a
// large unsigned number first. The palette must not be empty.
template <class A>
Color pick(const A& a, int i) {
    return a[static_cast<std::size_t>(i) % a.size()];
}

}  // namespace

std::span<const PersonPart> personParts() {
    return kParts;
}

const PersonPart& personPart(Bone bone) {
    return kParts[static_cast<std::size_t>(bone)];
}

// The multipliers share no factor with their palette sizes, so each palette is used in full, and
// the offsets keep the colours from moving in step. Variant 1 as a man gets skin 1, shirt 5,
// trousers 0 and hair 1; as a woman only the shirt differs, 8 % 6 = 2. The combination repeats
// after 12 variants, the common multiple of 4 and 6.
PersonLook personLook(bool female, int variant) {
    PersonLook l;
    l.skin = pick(kSkins, variant);
    l.shirt = pick(kShirts, variant * 5 + (female ? 3 : 0));
    l.trousers = pick(kTrousers, variant * 3 + 1);
    l.hair = pick(kHair, variant * 7 + 2);
    l.female = female;
    return l;
}

Color colourOf(const PersonLook& look, int colour) {
    switch (colour) {
        case 0:
            return look.skin;
        case 1:
            return look.shirt;
        // Takes 2 and also any number outside the table's range, so an unknown index shows as
        // trousers instead of failing.
        default:
            return look.trousers;
    }
}

GameObject& meshPart(engine::Scene& s, GameObject& parent, const char* name, PrimitiveShape shape,
                     Color color, const Vec3& localCentre, const Vec3& size) {
    GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(localCentre);
    // The size is used directly as the scale, which relies on the primitives being one unit
    // across.
    o.transform().setLocalScale(size);
    o.addComponent<engine::MeshRenderer>(engine::primitiveMesh(shape, 8), color);
    return o;
}

// The centres are given in the frame of the object that receives the part. A ragdoll bone sits at
// its own centre, so zero is passed for it; an object with its origin at the feet needs the
// standing centres from the part table.
void dressPerson(engine::Scene& s, GameObject& head, GameObject& hips, const Vec3& headCentre,
                 const Vec3& hipsCentre, const PersonLook& look) {
    if (look.female) {
        // Set back by 0.06, the hair reaches from z = -0.15 to 0.03, so the front of the head
        // sphere, at 0.125, stays uncovered as the face.
        meshPart(s, head, "Hair", PrimitiveShape::Box, look.hair,
                 headCentre + Vec3(0, 0.03f, -0.06f), {0.27f, 0.3f, 0.18f});
        // With the hips at 0.95 the skirt covers heights 0.63 to 1.03, hiding the top of the legs.
        // It takes the shirt colour, so the two read as one dress.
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
        // Leaves the switch for the return below, which also gives every path a result: a value
        // outside the enum comes out as a raptor.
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

// Everything is derived from the body box and leg length, so a new animal needs only its numbers.
// For the cow, the body centre is at 0.7 + 0.4 = 1.1, the head centre is at height 1.38 and z =
// 1.152, and the head's back face at 0.837 sinks slightly into the body, which ends at 0.9. That
// overlap hides the seam.
void shapeAnimal(engine::Scene& s, GameObject& root, const AnimalLook& l) {
    const Vec3 b = l.bodySize;
    const float bodyY = l.legLength + b.y * 0.5f;
    meshPart(s, root, "Body", PrimitiveShape::Box, l.body, {0, bodyY, 0}, b);
    const Vec3 headSize = Vec3(b.x * 0.7f, b.y * 0.7f, b.z * 0.35f);
    meshPart(s, root, "AnimalHead", PrimitiveShape::Box, l.head,
             {0, bodyY + b.y * 0.35f, b.z * 0.5f + headSize.z * 0.4f}, headSize);
    // These fractions keep the legs under the body: the cow's leg centres are 0.315 out and each
    // leg is 0.18 thick, so the outer side is at 0.405, within the half width of 0.45.
    const float lx = b.x * 0.35f, lz = b.z * 0.38f;
    const Vec3 legSize(b.x * 0.2f, l.legLength, b.x * 0.2f);
    for (const Vec3 at : {Vec3(-lx, 0, lz), Vec3(lx, 0, lz), Vec3(-lx, 0, -lz), Vec3(lx, 0, -lz)})
        meshPart(s, root, "Leg", PrimitiveShape::Box, l.legs, at + Vec3(0, l.legLength * 0.5f, 0),
                 legSize);
    if (l.tail) {
        GameObject& tail =
            meshPart(s, root, "AnimalTail", PrimitiveShape::Cone, l.body,
                     {0, bodyY, -b.z * 0.5f - b.z * 0.2f}, {b.x * 0.3f, b.z * 0.45f, b.x * 0.3f});
        // Lays the cone's height along the body. The cow's tail is 0.81 long and centred at z =
        // -1.26, so its near end at -0.855 lies just inside the body.
        tail.transform().setLocalEulerAngles({-90, 0, 0});
    }
}

void shapeEnemy(engine::Scene& s, GameObject& root) {
    const Color armour{0.35f, 0.38f, 0.32f, 1};
    const Color dark{0.15f, 0.15f, 0.17f, 1};
    const Color glow{1.0f, 0.2f, 0.1f, 1};
    // Drawn at 3.2 m, built at kEnemyHeight.
    const float k = kEnemyHeight / 3.2f;
    // Scales position and size together, so the proportions hold if kEnemyHeight changes. At 5 m
    // the factor is 1.5625, which puts the hull centre, drawn at 2.0, at 3.125.
    const auto part = [&](const char* name, PrimitiveShape shape, Color c, Vec3 at,
                          Vec3 size) -> GameObject& {
        return meshPart(s, root, name, shape, c, at * k, size * k);
    };
    part("LegL", PrimitiveShape::Box, dark, {-0.45f, 0.7f, 0}, {0.4f, 1.4f, 0.5f});
    part("LegR", PrimitiveShape::Box, dark, {0.45f, 0.7f, 0}, {0.4f, 1.4f, 0.5f});
    part("Hull", PrimitiveShape::Box, armour, {0, 2.0f, 0}, {1.6f, 1.2f, 1.3f});
    part("Turret", PrimitiveShape::Cylinder, armour, {0, 2.85f, 0}, {0.9f, 0.5f, 0.9f});
    part("Eye", PrimitiveShape::Sphere, glow, {0, 2.9f, 0.42f}, Vec3(0.25f));
    part("Gun", PrimitiveShape::Cylinder, dark, {0.95f, 2.1f, 0.6f}, {0.2f, 1.2f, 0.2f})
        .transform()
        .setLocalEulerAngles({90, 0, 0});
    // Slightly wider than the hull and just in front of its face at z = 0.65, so the two surfaces
    // do not coincide and flicker.
    part("Stripe", PrimitiveShape::Box, {0.9f, 0.75f, 0.1f, 1}, {0, 2.0f, 0.66f},
         {1.61f, 0.15f, 0.02f});
}

}  // namespace content::inhabitants
