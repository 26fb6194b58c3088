#pragma once
// How the city's inhabitants look: low-poly people, animals and enemy units made of the
// built-in shapes. Everything about their appearance lives here (colours, sizes, which shapes);
// the rigs in pedestrian.cpp, animals.cpp and enemy_unit.cpp build on these parts.
#include <span>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/mesh.hpp"
#include "engine/ui/color.hpp"

namespace content::inhabitants {

// The bones of a person, each one body of the ragdoll.
enum class Bone { Hips, Spine, Head, ArmL, ArmR, LegL, LegR };
inline constexpr int kBoneCount = 7;

struct PersonPart {
    Bone bone;
    // The bone it hangs from (the hips hang from nothing: they name themselves).
    Bone parent;
    const char* name;
    // Centre, standing, relative to the feet; full size.
    engine::Vec3 centre;
    engine::Vec3 size;
    engine::PrimitiveShape shape;
    // 0 skin, 1 shirt, 2 trousers.
    int colour;
    float mass;
};

// Parents before children.
std::span<const PersonPart> personParts();
const PersonPart& personPart(Bone bone);
inline constexpr float kPersonHeight = 1.8f;
inline constexpr float kPersonRadius = 0.3f;

struct PersonLook {
    engine::Color skin, shirt, trousers, hair;
    bool female = false;
};
// Variant i of a man or a woman (the colours cycle).
PersonLook personLook(bool female, int variant);
engine::Color colourOf(const PersonLook& look, int colour);

// A mesh part under `parent`: a child object carrying only the renderer, so the parent's own
// scale (and its colliders) stay untouched.
engine::GameObject& meshPart(engine::Scene& scene, engine::GameObject& parent, const char* name,
                             engine::PrimitiveShape shape, engine::Color color,
                             const engine::Vec3& localCentre, const engine::Vec3& size);

// Hair, skirt and the like, on the head and hips of a person (walker or ragdoll).
void dressPerson(engine::Scene& scene, engine::GameObject& head, engine::GameObject& hips,
                 const engine::Vec3& headCentre, const engine::Vec3& hipsCentre,
                 const PersonLook& look);

// Animals.
enum class AnimalKind { Cow, Sheep, Pig, Dog, Raptor };
struct AnimalLook {
    std::string name;
    engine::Color body, head, legs;
    // Body box; legs, head and tail are placed from it.
    engine::Vec3 bodySize;
    float legLength;
    bool tail;
    float mass;
};
AnimalLook animalLook(AnimalKind kind);
// Builds the animal's parts under `root` (feet at the root's origin, facing +z).
void shapeAnimal(engine::Scene& scene, engine::GameObject& root, const AnimalLook& look);

// Enemy units: a walking war machine, taller than a house's ground floor.
inline constexpr float kEnemyHeight = 5.0f;
void shapeEnemy(engine::Scene& scene, engine::GameObject& root);

}  // namespace content::inhabitants
