/*
 * Assembles the working bodies of the inhabitants: pedestrians with their ragdolls, animals and
 * enemy units. Each builder creates the object, shapes it, adds colliders and the components that
 * move it, and links these through handles. A pedestrian is two separate objects, a walker and an
 * inactive ragdoll of the same look, tied by the walker's PedsRagdoll. Pedestrians and animals
 * with waypoints move through addWalker, while enemy units follow a PathMover along their patrol.
 */
#include "content/inhabitants/inhabitant_rigs.hpp"

#include <algorithm>
#include <array>

#include "content/inhabitants/inhabitant_animators.hpp"
#include "content/inhabitants/way_markers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/path_mover.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/camera.hpp"
#include "game/world/inhabitants/enemy_ai.hpp"
#include "game/world/inhabitants/nav_mesh_movement.hpp"
#include "game/world/inhabitants/ragdoll_helper.hpp"
#include "game/world/inhabitants/ragdoll_throw.hpp"

namespace content::inhabitants {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kWalkSpeed = 3.0f;
constexpr float kRagdollSeconds = 6.0f;

// The walker's eyes: NavMeshMovement walking the given waypoints.
game::NavMeshMovement& addWalker(GameObject& o, GameObject* movingPoints, int first,
                                 float lookRadius, float soundDelay) {
    o.addComponent<engine::NavMeshAgent>(engine::NavMeshAgent::Settings{
        .speed = kWalkSpeed, .acceleration = 8.0f, .angularSpeed = 360.0f, .radius = 0.35f});
    auto& walker = o.addComponent<game::NavMeshMovement>();
    walker.LookRadius = lookRadius;
    walker.AIsoundDelay = soundDelay;
    // Without waypoints the walker's point fields stay as they were constructed. A parent with no
    // children is still stored, but no first point is chosen.
    if (movingPoints) {
        walker.MovingPoints = *movingPoints;
        const int n = movingPoints->transform().childCount();
        if (n > 0) {
            // Wraps any starting number into 0..n-1, negative ones too, as % keeps the sign. With
            // n = 4, first = -1 gives -1, then 3, then 3; first = 9 gives 1.
            walker.pointCount = ((first % n) + n) % n;
            walker.Referencmovingpoint =
                movingPoints->transform().getChild(walker.pointCount)->gameObject();
        }
    }
    return walker;
}

// Bone `b` relative to its parent bone (the hips relative to the ragdoll's root).
Vec3 localCentre(const PersonPart& p) {
    // Part centres are measured from the feet, so a child takes the difference: a bone centred at
    // 1.5 under a parent centred at 1.0 sits at 0.5. The hips name themselves as parent and keep
    // their centre as it is.
    if (p.bone == p.parent) return p.centre;
    return p.centre - personPart(p.parent).centre;
}

// Ties a bone to its parent at the end where the two meet: the lower end for spine and head, the
// upper end for arms and legs. Anchors are in the bone's own space with its centre as origin, so a
// leg 0.8 high is hung at y = 0.4.
void addJoint(GameObject& bone, const PersonPart& p, engine::Rigidbody& parent) {
    const float half = p.size.y * 0.5f;
    switch (p.bone) {
        case Bone::Hips:
            // The hips are the top of the chain. Their parent body is their own, so a joint here
            // would tie them to themselves.
            return;
        case Bone::Spine:
        case Bone::Head: {
            auto& j = bone.addComponent<engine::ConeTwistJoint>();
            j.setConnectedBody(&parent);
            j.setAnchor({0, -half, 0});
            j.setAxis({0, 1, 0});
            j.setLimits(25.0f, 25.0f, 20.0f);
            return;
        }
        case Bone::ArmL:
        case Bone::ArmR: {
            auto& j = bone.addComponent<engine::ConeTwistJoint>();
            j.setConnectedBody(&parent);
            j.setAnchor({0, half, 0});
            j.setAxis({0, -1, 0});
            j.setLimits(70.0f, 70.0f, 25.0f);
            return;
        }
        case Bone::LegL:
        case Bone::LegR: {
            auto& j = bone.addComponent<engine::HingeJoint>();
            j.setConnectedBody(&parent);
            j.setAnchor({0, half, 0});
            j.setAxis({1, 0, 0});
            // The leg turns about x only, 90 degrees one way and 25 the other, where the arms may
            // swing in a cone.
            j.setLimits(-90.0f, 25.0f);
            return;
        }
    }
}

}  // namespace

GameObject& buildRagdoll(engine::Scene& s, const PersonLook& look, const std::string& name) {
    GameObject& root = s.createObject(name);
    // Switched off before any part is added, so the half-built figure is never active in the
    // scene.
    root.setActive(false);
    std::array<GameObject*, kBoneCount> bones{};
    std::array<engine::Rigidbody*, kBoneCount> bodies{};
    for (const PersonPart& p : personParts()) {
        // Relies on personParts() listing parents before children; otherwise the parent's slot
        // would still be null here.
        GameObject& parent = p.bone == p.parent ? root : *bones[static_cast<std::size_t>(p.parent)];
        GameObject& bone = s.createObject(p.name, &parent);
        bone.transform().setLocalPosition(localCentre(p));
        if (p.shape == engine::PrimitiveShape::Sphere)
            bone.addComponent<engine::SphereCollider>(p.size.x * 0.5f);
        else
            bone.addComponent<engine::BoxCollider>(p.size);
        auto& body = bone.addComponent<engine::Rigidbody>();
        body.setMass(p.mass);
        // Held still at first: a kinematic body ignores gravity and pushes until it is switched
        // over.
        body.setIsKinematic(true);
        body.setAngularDrag(0.5f);
        meshPart(s, bone, "Mesh", p.shape, colourOf(look, p.colour), Vec3(0.0f), p.size);
        bones[static_cast<std::size_t>(p.bone)] = &bone;
        bodies[static_cast<std::size_t>(p.bone)] = &body;
    }
    // Joints come in a second pass, when all bones stand in their places and all bodies exist.
    for (const PersonPart& p : personParts())
        addJoint(*bones[static_cast<std::size_t>(p.bone)], p,
                 *bodies[static_cast<std::size_t>(p.parent)]);
    // The bones' origins are their centres, so hair and clothes need no offset.
    dressPerson(s, *bones[static_cast<std::size_t>(Bone::Head)],
                *bones[static_cast<std::size_t>(Bone::Hips)], Vec3(0.0f), Vec3(0.0f), look);

    root.addComponent<engine::Animator>(ragdollAnimator());
    auto& helper = root.addComponent<game::RagdollHelper>();
    helper.hips = *bones[static_cast<std::size_t>(Bone::Hips)];
    helper.ragdollToMecanimBlendTime = 0.5f;
    auto& dismount = root.addComponent<game::RagdollThrow>();
    dismount.spineobj = *bodies[static_cast<std::size_t>(Bone::Spine)];
    dismount.clearAfter = kRagdollSeconds;
    return root;
}

// Walker and ragdoll are given the same look, so the figure keeps its colours when one takes the
// other's place. The ragdoll is named after the walker, as in "WomanRagdoll".
Pedestrian buildPedestrian(engine::Scene& s, const WalkerSetup& setup) {
    const PersonLook look = personLook(setup.female, setup.variant);
    const char* name = setup.female ? "Woman" : "Man";
    GameObject& o = s.createObject(name);
    o.setTag(setup.female ? "Female" : "Male");
    o.transform().setPosition(setup.position);
    shapePerson(s, o, look);
    // The object's origin is at the feet, so the 1.8 high capsule is centred at 0.9 to stand on
    // the ground.
    o.addComponent<engine::CapsuleCollider>(kPersonRadius, kPersonHeight)
        .setCenter({0, kPersonHeight * 0.5f, 0});
    auto& body = o.addComponent<engine::Rigidbody>();
    // The navigation agent moves the walker; kinematic keeps physics from moving it as well.
    body.setIsKinematic(true);
    o.addComponent<engine::Animator>(walkerAnimator());
    auto& walker =
        addWalker(o, setup.movingPoints, setup.firstWaypoint, setup.lookRadius, setup.soundDelay);
    GameObject& ragdoll = buildRagdoll(s, look, std::string(name) + "Ragdoll");
    walker.PedsRagdoll = ragdoll;
    return {&o, &ragdoll};
}

GameObject& buildAnimal(engine::Scene& s, const AnimalSetup& setup) {
    const AnimalLook look = animalLook(setup.kind);
    GameObject& o = s.createObject(look.name);
    o.setTag(setup.female ? "Female" : "Male");
    o.transform().setPosition(setup.position);
    o.transform().setEulerAngles({0, setup.yawDegrees, 0});
    shapeAnimal(s, o, setup.kind, setup.variant);
    // Legs and body alone set the box: legs of 0.5 and a body 0.6 high give a box 1.1 high,
    // centred at 0.55, reaching from the ground to the back.
    const float height = look.legLength + look.bodySize.y;
    o.addComponent<engine::BoxCollider>(Vec3(look.bodySize.x, height, look.bodySize.z),
                                        Vec3(0, height * 0.5f, 0));
    auto& body = o.addComponent<engine::Rigidbody>();
    body.setMass(look.mass);
    // With waypoints the animal is a kinematic walker that begins at point 0; without them it is a
    // dynamic body that can be pushed about.
    if (setup.movingPoints) {
        body.setIsKinematic(true);
        addWalker(o, setup.movingPoints, 0, 8.0f, 4.0f);
    } else {
        // Knocked over, it tumbles; left alone, it stands.
        body.setDrag(0.5f);
        body.setAngularDrag(1.0f);
    }
    return o;
}

// The patrol's entries must not be null, and first must not be negative, as it is not wrapped
// upwards the way addWalker does it. Four points with first = 2 give the route 2, 3, 0, 1. An
// empty patrol leaves the unit where it was created, and a single point places it without turning
// it.
GameObject& buildEnemyUnit(engine::Scene& s, const std::string& name,
                           const std::vector<GameObject*>& patrol, int first) {
    GameObject& o = s.createObject(name);
    o.setTag("Enemy");
    shapeEnemy(s, o);
    const int n = static_cast<int>(patrol.size());
    std::vector<engine::Handle<GameObject>> route;
    for (int i = 0; i < n; ++i)
        route.emplace_back(*patrol[static_cast<std::size_t>((first + i) % n)]);
    if (n > 0) o.transform().setPosition(route.front()->transform().position());
    if (n > 1) o.transform().lookAt(route[1]->transform().position());
    auto& trigger = o.addComponent<engine::BoxCollider>(Vec3(4.0f, kEnemyHeight, 4.0f),
                                                        Vec3(0, kEnemyHeight * 0.5f, 0));
    // As a trigger the box notices what enters it but does not block it.
    trigger.setIsTrigger(true);
    o.addComponent<engine::Animator>(enemyAnimator());
    // Heads for the next waypoint first: it stands on the first one.
    std::rotate(route.begin(), route.begin() + (n > 1 ? 1 : 0), route.end());
    // In the example the route is now 3, 0, 1, 2, so the loop ends at the starting point. The list
    // is moved away here, so anything that reads it has to come before.
    o.addComponent<engine::PathMover>(engine::PathMover::Settings{
        .waypoints = std::move(route), .speed = 3.0f, .loop = true, .angularSpeed = 180.0f});

    GameObject& cam = s.createObject(name + "Camera", &o);
    // For a height of 5 this is 8 up and 13 behind, in the unit's own axes.
    cam.transform().setLocalPosition({0, kEnemyHeight * 1.6f, -kEnemyHeight * 2.6f});
    // Aims at the unit's middle in world space, so the unit has to be placed and turned before
    // this.
    cam.transform().lookAt(o.transform().position() + Vec3(0, kEnemyHeight * 0.5f, 0));
    auto& camera = cam.addComponent<engine::Camera>();
    camera.depth = 1.0f;
    // Stays off until it is switched on; EnemyAI gets the handle to it below.
    cam.setActive(false);
    auto& ai = o.addComponent<game::EnemyAI>();
    ai.camera = cam;
    givePatrolAlert(o);
    return o;
}

}  // namespace content::inhabitants
