/*
 * Builds the objects that props leave behind when destroyed. Each template pairs a name with a
 * function that creates the object in a given scene and adds its look, particles and, for the
 * thrown ones, a collider and a moving body. The three fixed templates are registered by name,
 * while collapse smoke is made on demand from a size written in the name.
 */
#include "content/city/city_templates.hpp"

#include "content/city/prop_looks.hpp"
#include "content/effects/effect_library.hpp"
#include "content/models/model_cache.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particles.hpp"

namespace content::city {

namespace {

using engine::GameObject;
using engine::Vec3;

// Thrown up and a little forward by the blast.
void launch(GameObject& o, float mass, const Vec3& velocity) {
    // The velocity is set once, at creation; from then on the physics moves the body.
    auto& rb = o.addComponent<engine::Rigidbody>();
    rb.setMass(mass);
    rb.setVelocity(velocity);
}

// The blast where a prop went up: fire and debris, felt by the camera.
void blast(engine::Scene& s, GameObject& at, float shake) {
    // The blast is a child of the thrown object, named after it, with its emitters 0.8 above the
    // parent's origin. Only the fire emitter receives the shake.
    GameObject& fx = s.createObject(at.name() + "Blast", &at);
    fx.transform().setLocalPosition({0.0f, 0.8f, 0.0f});
    fx.addComponent<engine::ParticleEmitter>(effects::blastFire(), shake);
    fx.addComponent<engine::ParticleEmitter>(effects::blastDebris());
}

}  // namespace

engine::Prefab gasCylinderTemplate() {
    return {"GasCyclinder", [](engine::Scene& s) -> GameObject& {
                GameObject& o = s.createObject("GasCyclinder");
                applyLook(s, o, gasCylinderLook());
                blast(s, o, effects::kBarrelBlast);
                o.addComponent<engine::BoxCollider>(Vec3(0.5f, 1.0f, 0.5f), Vec3(0, 0.5f, 0));
                // Mostly upwards, with a little along +z; the car's wreck below is heavier, slower
                // and goes straight up.
                launch(o, 1.0f, {0.0f, 7.0f, 1.0f});
                return o;
            }};
}

engine::Prefab fireTemplate() {
    return {"fire", [](engine::Scene& s) -> GameObject& {
                GameObject& o = s.createObject("fire");
                applyLook(s, o, fireLook());
                o.addComponent<engine::ParticleEmitter>(effects::burning());
                return o;
            }};
}

engine::Prefab explodedCarTemplate() {
    return {"ExplodedCar", [](engine::Scene& s) -> GameObject& {
                GameObject& o = s.createObject("ExplodedCar");
                applyLook(s, o, explodedCarLook());
                blast(s, o, effects::kCarBlast);
                o.addComponent<engine::ParticleEmitter>(effects::burning());
                o.addComponent<engine::BoxCollider>(Vec3(1.8f, 1.2f, 4.0f), Vec3(0, 0.6f, 0));
                launch(o, 3.0f, {0.0f, 5.0f, 0.0f});
                return o;
            }};
}

// The size is captured by value because the function runs later, when the caller's vector may be
// gone.
engine::Prefab buildingExplosionTemplate(const Vec3& size) {
    // Named by the size its smoke fills, so that a scene file can name each.
    return {"BuildingExplosionEffect:" + models::sizeName(size),
            [size](engine::Scene& s) -> GameObject& {
                GameObject& o = s.createObject("BuildingExplosionEffect");
                o.addComponent<engine::ParticleEmitter>(effects::collapseSmoke(size),
                                                        effects::kCollapse);
                return o;
            }};
}

void addCityPrefabs(engine::AssetLibrary& assets) {
    // The loop variable is a copy, since the elements of an initializer list are const; the copy
    // can then be moved into the library.
    for (engine::Prefab p : {gasCylinderTemplate(), fireTemplate(), explodedCarTemplate()})
        assets.addPrefab(std::move(p));
    // Sizes are open-ended, so they cannot be registered one by one. The name is parsed instead,
    // and a wrong prefix or an unreadable size gives an empty Prefab.
    assets.addPrefabCatalogue([](std::string_view name) {
        constexpr std::string_view kExplosion = "BuildingExplosionEffect:";
        if (!name.starts_with(kExplosion)) return engine::Prefab{};
        const auto size = models::sizeFromName(name.substr(kExplosion.size()));
        return size ? buildingExplosionTemplate(*size) : engine::Prefab{};
    });
}

}  // namespace content::city
