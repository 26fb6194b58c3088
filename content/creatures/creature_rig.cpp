#include "content/creatures/creature_rig.hpp"

#include "content/effects/effect_library.hpp"
#include "engine/render/particles.hpp"

#include "content/creatures/creature_animator.hpp"
#include "content/layers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/creature/destroy_p.hpp"
#include "game/creature/dino_controller.hpp"
#include "game/creature/dino_input.hpp"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vec3;

GameObject& part(engine::Scene& s, GameObject& parent, const char* name, PrimitiveShape shape,
                 Color color, const Vec3& position, const Vec3& scale) {
    GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(scale);
    o.addComponent<engine::MeshRenderer>(engine::primitiveMesh(shape), color);
    return o;
}

engine::Prefab effect(const char* name, Color color, float size, float lifetime) {
    return engine::Prefab{name, [=](engine::Scene& s) -> GameObject& {
                              GameObject& o = s.createObject(name);
                              o.transform().setLocalScale(Vec3(size));
                              o.addComponent<engine::MeshRenderer>(
                                  engine::primitiveMesh(PrimitiveShape::Sphere), color);
                              o.addComponent<game::DestroyP>().value = lifetime;
                              return o;
                          }};
}

}  // namespace

CreatureLook defaultLook(game::Family family, int index) {
    const float shade = 0.75f + 0.05f * static_cast<float>(index % 5);
    switch (family) {
        case game::Family::Gorilla:
            return {"Gorilla" + std::to_string(index),
                    {0.35f * shade, 0.3f * shade, 0.3f * shade, 1},
                    {0.25f, 0.2f, 0.2f, 1},
                    1.2f};
        case game::Family::Snake:
            return {"Snake" + std::to_string(index),
                    {0.3f * shade, 0.7f * shade, 0.25f, 1},
                    {0.9f, 0.8f, 0.2f, 1},
                    2.4f};
        case game::Family::Dino:
            break;
    }
    return {"Dino" + std::to_string(index),
            {0.3f, 0.6f * shade, 0.3f * shade, 1},
            {0.8f, 0.4f, 0.2f, 1},
            1.6f};
}

GameObject& buildCreature(engine::Scene& s, game::Family family, const CreatureLook& look) {
    const float len = look.length;
    GameObject& body = s.createObject(look.name);
    body.setTag("Player");
    body.setLayer(kPlayerLayer);
    body.setActive(false);
    body.addComponent<engine::MeshRenderer>(engine::primitiveMesh(PrimitiveShape::Box), look.body);
    // Pivot at the feet: the capsule stands on the object's origin.
    body.addComponent<engine::CapsuleCollider>(0.45f, 1.4f, engine::CapsuleCollider::Z)
        .setCenter({0.0f, 0.45f, 0.0f});
    auto& rb = body.addComponent<engine::Rigidbody>();
    rb.setMass(200.0f);

    GameObject& head = part(s, body, "Head", PrimitiveShape::Box, look.head,
                            {0.0f, 0.9f, 0.5f * len + 0.2f}, {0.6f, 0.5f, 0.6f});
    head.setTag("Head");
    head.setLayer(kPlayerLayer);
    head.addComponent<engine::BoxCollider>();

    GameObject& success = part(s, body, "SuccessEffect", PrimitiveShape::Sphere,
                               {1.0f, 0.9f, 0.3f, 1}, {0.0f, 2.2f, 0.0f}, Vec3(0.6f));
    success.setActive(false);

    GameObject& tail = part(s, body, "Tail", PrimitiveShape::Cone, look.body,
                            {0.0f, 0.5f, -0.5f * len - 0.4f}, {0.3f, 0.3f, 0.8f});
    tail.setTag("Tail");
    tail.setLayer(kPlayerLayer);
    tail.addComponent<engine::BoxCollider>();

    GameObject& hit = s.createObject("Hit", &body);
    hit.transform().setLocalPosition({0.0f, 0.8f, 0.5f * len + 0.8f});
    auto& hitBox = hit.addComponent<engine::BoxCollider>(Vec3(1.2f, 1.2f, 1.2f));
    hitBox.setIsTrigger(true);
    hitBox.setEnabled(false);

    GameObject& firePoint = s.createObject("FirePoint", &body);
    firePoint.transform().setLocalPosition({0.0f, 0.9f, 0.5f * len + 0.6f});
    GameObject& punchPoint = s.createObject("PunchPoint", &body);
    punchPoint.transform().setLocalPosition({0.0f, 0.1f, 0.5f * len + 1.0f});
    GameObject& fireFx = part(s, body, "FireFx", PrimitiveShape::Cone, {1.0f, 0.45f, 0.1f, 1},
                              {0.0f, 0.9f, 0.5f * len + 1.2f}, {0.4f, 0.4f, 1.2f});
    fireFx.addComponent<engine::ParticleEmitter>(effects::fireBreath());
    fireFx.setActive(false);

    body.addComponent<engine::Animator>(creatureAnimator());
    auto& controller = body.addComponent<game::DinoController>();
    controller.GroundLayer = layerMask(kGroundLayer);
    controller.MaxSpeed = family == game::Family::Snake ? 5.0f : 6.0f;
    controller.Delay = 0.6f;
    controller.Hit = hit;
    controller.point = firePoint;
    controller.ParticlePos = punchPoint;
    controller.fireFx = fireFx;
    controller.Fire = effect("AttackEffect", {1.0f, 0.6f, 0.2f, 1}, 0.6f, 0.8f);
    if (family == game::Family::Gorilla)
        controller.HammerPunch = effect("HammerPunch", {0.9f, 0.9f, 1.0f, 1}, 2.0f, 1.0f);
    body.addComponent<game::DinoInput>();
    return body;
}

}  // namespace content
