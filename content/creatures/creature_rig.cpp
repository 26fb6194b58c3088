/*
 * Assembles a playable creature: a physics body at the root, the visible model under it, strike
 * boxes on the model, a hit trigger and effect points on the body, and a flame at the mouth. The
 * parts are then wired into the animator, the pose and the controller, which work on the same
 * objects through these references. The order matters, since the boxes need the model, the flame
 * needs the mouth and the controller needs them all. The body is returned inactive, so activating
 * it is left to the caller. The blows' effects are prefabs, built by the same functions for the
 * asset library and for the controller.
 */
#include "content/creatures/creature_rig.hpp"

#include "content/creatures/creature_animator.hpp"
#include "content/creatures/creature_model.hpp"
#include "content/creatures/creature_parts.hpp"
#include "content/creatures/creature_pose.hpp"
#include "content/effects/effect_library.hpp"
#include "content/layers.hpp"
#include "content/models/effect_models.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particles.hpp"
#include "game/world/creature/creature_controller.hpp"
#include "game/world/creature/creature_input.hpp"
#include "game/world/creature/destroy_after.hpp"
#include "game/world/creature/slide_past.hpp"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

GameObject& collider(engine::Scene& s, GameObject& parent, const char* name, const Vec3& position,
                     const Vec3& scale) {
    // The box gets its size from the object's scale, not from an argument of the collider.
    GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(scale);
    o.setLayer(kPlayerLayer);
    o.addComponent<engine::BoxCollider>();
    return o;
}

// A blow's effect: its model, a puff of dust and a jolt of the camera as strong as `shake`.
engine::Prefab effect(const char* name, std::shared_ptr<const engine::Mesh> mesh, float size,
                      float lifetime, float shake) {
    // The prefab may be built long after this call, so everything is captured by value. The name
    // is captured as a bare pointer and must outlive the prefab, as the string literals passed
    // below do.
    return engine::Prefab{name, [=](engine::Scene& s) -> GameObject& {
                              GameObject& o = s.createObject(name);
                              o.transform().setLocalScale(Vec3(size));
                              o.addComponent<engine::MeshRenderer>(mesh);
                              o.addComponent<game::DestroyAfter>().value = lifetime;
                              o.addComponent<engine::ParticleEmitter>(effects::landingDust(),
                                                                      shake);
                              return o;
                          }};
}

engine::Prefab fireEffect() {
    return effect("AttackEffect", models::fireball(), 0.6f, 0.8f, 0.15f);
}

engine::Prefab punchEffect() {
    return effect("HammerPunch", models::shockRing(), 4.0f, 1.0f, 0.45f);
}

}  // namespace

void addCreaturePrefabs(engine::AssetLibrary& assets) {
    // Registered under the same names as the prefabs buildCreature gives the controller. Sharing
    // the builder functions keeps the two from drifting apart.
    assets.addPrefab(fireEffect());
    assets.addPrefab(punchEffect());
}

GameObject& buildCreature(engine::Scene& s, game::Family family, const CreatureLook& look) {
    // Half the length places the parts fore and aft: at a length of 2 the head box sits at z =
    // 1.2, the tail box at -1.4 and the hit trigger at 1.8.
    const float len = look.length;
    GameObject& body = s.createObject(look.name);
    body.setTag("Player");
    body.setLayer(kPlayerLayer);
    // Switched off before any component or child is added, and not switched on again here.
    body.setActive(false);
    // Pivot at the feet: the capsule stands on the object's origin.
    body.addComponent<engine::CapsuleCollider>(0.45f, 1.4f, engine::CapsuleCollider::Z)
        .setCenter({0.0f, 0.45f, 0.0f});
    auto& rb = body.addComponent<engine::Rigidbody>();
    rb.setMass(200.0f);

    // Stays null if the model builder sets no mouth; the flame then hangs on the body instead.
    GameObject* mouth = nullptr;
    GameObject& model = buildCreatureModel(s, body, family, look, mouth);
    // The parts that strike buildings keep their plain boxes; the model moves over them.
    GameObject& head =
        collider(s, model, "Head", {0.0f, 0.9f, 0.5f * len + 0.2f}, {0.6f, 0.5f, 0.6f});
    head.setTag("Head");
    GameObject& tail =
        collider(s, model, "Tail", {0.0f, 0.5f, -0.5f * len - 0.4f}, {0.3f, 0.3f, 0.8f});
    tail.setTag("Tail");

    GameObject& success = s.createObject("SuccessEffect", &body);
    success.transform().setLocalPosition({0.0f, 2.6f, 0.0f});
    success.addComponent<engine::MeshRenderer>(models::successStar());
    success.setActive(false);

    GameObject& hit = s.createObject("Hit", &body);
    hit.transform().setLocalPosition({0.0f, 0.8f, 0.5f * len + 0.8f});
    auto& hitBox = hit.addComponent<engine::BoxCollider>(Vec3(1.2f, 1.2f, 1.2f));
    // As a trigger it reports overlaps without pushing anything. It starts disabled and is handed
    // to the controller as Hit.
    hitBox.setIsTrigger(true);
    hitBox.setEnabled(false);

    // Both points hang on the body, so unlike the flame they do not move when the pose turns the
    // head.
    GameObject& firePoint = s.createObject("FirePoint", &body);
    firePoint.transform().setLocalPosition({0.0f, 0.9f, 0.5f * len + 0.6f});
    GameObject& punchPoint = s.createObject("PunchPoint", &body);
    punchPoint.transform().setLocalPosition({0.0f, 0.1f, 0.5f * len + 1.0f});
    // The flame leaves the visible mouth, wherever the pose has turned the head.
    GameObject& fireFx = s.createObject("FireFx", mouth ? mouth : &body);
    // These offsets are in the mouth joint's space and differ because the families' heads do.
    fireFx.transform().setLocalPosition(family == game::Family::Gorilla ? Vec3(0.0f, -0.05f, 0.45f)
                                        : family == game::Family::Snake ? Vec3(0.0f, -0.02f, 0.62f)
                                                                        : Vec3(0.0f, -0.08f, 0.9f));
    fireFx.transform().setLocalEulerAngles({22.0f, 0.0f, 0.0f});
    fireFx.addComponent<engine::MeshRenderer>(creature_parts::flame());
    fireFx.addComponent<engine::ParticleEmitter>(effects::fireBreath());
    fireFx.setActive(false);
    // From here the pose shows and hides the flame with its fire weight, which is why it starts
    // inactive.
    if (auto* pose = model.getComponent<CreaturePose>()) pose->flame = fireFx;

    // One value feeds both the animator table and the controller. They must agree, or the walk's
    // root motion at a Forward of 1 would no longer match the controller's top speed.
    const float maxSpeed = family == game::Family::Snake ? 5.0f : 6.0f;
    // The animator has to be on the body itself: CreaturePose::start looks for it on the model's
    // parent.
    body.addComponent<engine::Animator>(creatureAnimator(maxSpeed));
    auto& controller = body.addComponent<game::CreatureController>();
    controller.GroundLayer = layerMask(kGroundLayer);
    controller.MaxSpeed = maxSpeed;
    controller.Delay = 0.6f;
    controller.Hit = hit;
    controller.point = firePoint;
    controller.ParticlePos = punchPoint;
    controller.fireFx = fireFx;
    controller.Fire = fireEffect();
    // Other families leave HammerPunch at its default.
    if (family == game::Family::Gorilla) controller.HammerPunch = punchEffect();
    body.addComponent<game::CreatureInput>();
    // After the input: it turns the velocity the controller has just written.
    body.addComponent<game::SlidePast>();
    return body;
}

}  // namespace content
