/*
 * Builds one scene object per planned prop: a named object at the plan's place and yaw, with child
 * objects for its look, then colliders and the game component of its kind. The look functions take
 * only style (and size for buildings), while the collider sizes are written out here, so the two
 * must be kept in step by hand. applyLook comes first in each case, because the window pass on
 * buildings walks the children it creates. Effects and wrecks are handed to the components as
 * templates.
 */
#include "content/city/prop_factory.hpp"

#include "content/models/model_cache.hpp"

#include <string>

#include "content/city/city_templates.hpp"
#include "content/city/prop_looks.hpp"
#include "content/effects/effect_library.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "game/world/city/barrel.hpp"
#include "game/world/city/box.hpp"
#include "game/world/city/brick_wall.hpp"
#include "game/world/city/building.hpp"
#include "game/world/city/bus_stop.hpp"
#include "game/world/city/corn.hpp"
#include "game/world/city/electricity_pole.hpp"
#include "game/world/city/gas_pipeline.hpp"
#include "game/world/city/metal_fence.hpp"
#include "game/world/city/parked_car.hpp"
#include "game/world/city/street_light_pole.hpp"
#include "game/world/city/tree.hpp"
#include "game/world/city/umbrella.hpp"
#include "game/world/city/wood_fence.hpp"

namespace content::city {

namespace {

using engine::GameObject;
using engine::Vec3;

// Adds a box collider raised by half its height, so that it stands on the pivot: a 5 m pole gets
// its centre at 2.5 m.
void box(GameObject& o, const Vec3& size) {
    o.addComponent<engine::BoxCollider>(size, Vec3(0.0f, size.y * 0.5f, 0.0f));
}

// For components with a field spelled `score`; besides setting it, this adds the landing dust.
template <class P>
void knocked(GameObject& o, float score) {
    o.addComponent<P>().score = score;
    o.addComponent<effects::LandingDust>();
}

// Walls get their window grid in the shader.
void withWindows(GameObject& o) {
    // Visits direct children only, so the look must already be applied; parts without a renderer
    // are passed over.
    for (engine::Transform* part : o.transform().children())
        if (auto* r = part->gameObject().getComponent<engine::MeshRenderer>())
            r->setSurface(engine::Surface::Windows);
}

// The collider takes the planned size, not the look's mesh, so a roof drawn above the walls adds
// nothing to it.
void building(GameObject& o, const PlacedProp& p) {
    o.addComponent<engine::MeshCollider>(models::boxShell(p.size));
    auto& shake = o.addComponent<engine::RotationTween>();
    shake.axis = {0.0f, 0.0f, 1.0f};
    shake.angle = 2.0f;
    shake.period = 0.25f;
    // Set up but switched off, so the building stands still until the tween is enabled.
    shake.setEnabled(false);
    auto& b = o.addComponent<game::Building>();
    b.Score = p.score;
    b.BuildingExplosionEffect = buildingExplosionTemplate(p.size);
}

}  // namespace

GameObject& buildProp(engine::Scene& s, const PlacedProp& p, int index) {
    // The index keeps props of one kind apart as long as the caller does not repeat it. applyLook
    // builds the children's names from this one.
    GameObject& o = s.createObject(std::string(kindName(p.kind)) + std::to_string(index));
    o.transform().setPosition(p.position);
    o.transform().setEulerAngles({0.0f, p.yaw, 0.0f});
    switch (p.kind) {
        case PropKind::WoodFence:
            applyLook(s, o, woodFenceLook(p.style));
            // The same numbers as in woodFenceLook; changing only one of them makes the drawn
            // fence and the solid one differ.
            box(o, {2.0f, 1.0f, 0.15f});
            knocked<game::WoodFence>(o, p.score);
            break;
        case PropKind::corn:
            applyLook(s, o, cornLook(p.style));
            box(o, {0.3f, 1.9f, 0.3f});
            // Set directly and not through knocked, so corn gets no landing dust.
            o.addComponent<game::corn>().score = p.score;
            break;
        case PropKind::MetalFence:
            applyLook(s, o, metalFenceLook(p.style));
            box(o, {2.0f, 1.25f, 0.12f});
            knocked<game::MetalFence>(o, p.score);
            break;
        case PropKind::StreetLightPole:
            applyLook(s, o, streetLightPoleLook(p.style));
            box(o, {0.3f, 5.0f, 0.3f});
            knocked<game::StreetLightPole>(o, p.score);
            break;
        case PropKind::Tree:
            applyLook(s, o, treeLook(p.style));
            // Narrower than a crown: the tree model is drawn at its own size and is not fitted to
            // this box.
            box(o, {0.6f, 3.0f, 0.6f});
            knocked<game::Tree>(o, p.score);
            break;
        case PropKind::ElectricityPole:
            applyLook(s, o, electricitypoleLook(p.style));
            box(o, {0.4f, 8.0f, 0.4f});
            // This component is given no score, so the plan's value is not used; umbrellas and bus
            // stops do the same.
            o.addComponent<game::ElectricityPole>();
            break;
        case PropKind::Umbrella:
            applyLook(s, o, embrallaLook(p.style));
            box(o, {1.2f, 2.6f, 1.2f});
            o.addComponent<game::Umbrella>();
            break;
        case PropKind::GasPipeline:
            applyLook(s, o, gasPipelineLook(p.style));
            // Long side along x, matching the look after its quarter turn.
            box(o, {3.0f, 1.1f, 0.5f});
            knocked<game::GasPipeline>(o, p.score);
            break;
        case PropKind::Barrel: {
            applyLook(s, o, barrelLook(p.style));
            box(o, {0.6f, 0.9f, 0.6f});
            auto& b = o.addComponent<game::Barrel>();
            b.score = p.score;
            b.GasCyclinder = gasCylinderTemplate();
            b.fire = fireTemplate();
            break;
        }
        case PropKind::Box:
            applyLook(s, o, boxLook(p.style));
            // Repeats the size formula of boxLook: styles 0, 1 and 2 give cubes of 0.7, 0.8 and
            // 0.9 m, and style 3 is back at 0.7.
            box(o, Vec3(0.7f + 0.1f * static_cast<float>(p.style % 3)));
            knocked<game::Box>(o, p.score);
            break;
        case PropKind::BusStop:
            applyLook(s, o, busstopLook(p.style));
            box(o, {3.2f, 2.4f, 1.6f});
            o.addComponent<game::BusStop>();
            break;
        case PropKind::ParkedCar: {
            applyLook(s, o, carsLook(p.style));
            box(o, {1.8f, 1.5f, 4.0f});
            auto& car = o.addComponent<game::ParkedCar>();
            car.score = p.score;
            car.ExplodedCar = explodedCarTemplate();
            break;
        }
        case PropKind::BrickWall: {
            applyLook(s, o, brickWallLook(p.style));
            box(o, {0.98f, 1.2f, 0.4f});
            // Enemies walking into a loose piece set it falling.
            auto& zone =
                o.addComponent<engine::BoxCollider>(Vec3(1.2f, 1.4f, 0.9f), Vec3(0.0f, 0.7f, 0.0f));
            // The zone reaches 0.25 m past the piece at front and back and 0.11 m at each end. It
            // has to be a trigger, since it overlaps the neighbouring pieces when they stand 1 m
            // apart.
            zone.setIsTrigger(true);
            // The field here is `Score` with a capital, so knocked cannot be used for this type.
            o.addComponent<game::BrickWall>().Score = p.score;
            break;
        }
        case PropKind::Building:
            applyLook(s, o, buildingLook(p.size, p.style));
            withWindows(o);
            building(o, p);
            break;
    }
    return o;
}

}  // namespace content::city
