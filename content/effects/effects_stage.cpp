/*
 * Lays out a fixed scene: ground, two buildings, three props, a light and a camera. The taller
 * building also gets CollapseNow, which turns it from a standing prop into a falling body in
 * start(), so its collapse needs no blow. CollapseNow is private to these lines, and
 * registerStageTypes is what makes it known by name elsewhere.
 */
#include "content/effects/effects_stage.hpp"

#include "content/city/city_templates.hpp"
#include "content/city/prop_factory.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content::effects {

namespace {

using engine::GameObject;
using engine::Vec3;

// What the game does to a building on its last blow: it sinks through the ground in its dust.
class CollapseNow : public engine::Behaviour {
  public:
    // The building's extent, from which the explosion is made. It has to be set before start()
    // reads it, or the explosion is made for a one-unit cube.
    Vec3 size{1.0f};
    const engine::CallTable& callTable() const override {
        static const engine::CallTable table = engine::CallTable::of<CollapseNow>(
            Behaviour::callTable(), {}, {{"size", &CollapseNow::size}});
        return table;
    }
    void start() override {
        // The collider goes off before the rigid body is added: left on, it would hold the tower
        // up on the ground's box instead of letting it sink. A building without a mesh collider
        // skips this.
        if (auto* mesh = getComponent<engine::MeshCollider>()) mesh->setEnabled(false);
        auto& rb = gameObject().addComponent<engine::Rigidbody>();
        rb.setMass(50.0f);
        // Placed once from the tower's present position and rotation, and not made its child, so
        // the explosion stays at street level while the tower sinks away.
        engine().instantiate(city::buildingExplosionTemplate(size), transform().position(),
                             transform().rotation());
    }
};

}  // namespace

void buildStage(engine::Scene& s) {
    GameObject& ground = s.createObject("Ground");
    ground.setTag("Ground");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height the buildings
    // are placed at.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.transform().setLocalScale({200, 1, 200});
    ground
        .addComponent<engine::MeshRenderer>(engine::primitiveMesh(engine::PrimitiveShape::Box),
                                            engine::Color{0.42f, 0.42f, 0.46f, 1})
        .setSurface(engine::Surface::Street);
    ground.addComponent<engine::BoxCollider>();

    // One value for both the prop and CollapseNow, so the explosion fits the tower.
    const Vec3 towerSize{14, 30, 14};
    GameObject& tower =
        city::buildProp(s, {city::PropKind::Building, {-12, 0, 18}, 0.0f, towerSize, 100, 5.0f}, 0);
    tower.addComponent<CollapseNow>().size = towerSize;
    city::buildProp(s, {city::PropKind::Building, {14, 0, 16}, 0.0f, {10, 7, 9}, 2, 3.0f}, 1);

    // Runs the prefab's build function straight into the scene under construction, then moves the
    // finished root; its rotation stays as the template left it.
    const auto place = [&](const engine::Prefab& p, const Vec3& at) {
        p.build(s).transform().setPosition(at);
    };
    place(city::gasCylinderTemplate(), {4, 0.5f, 2});
    // Same x and z as the gas cylinder but at street level, so the flames stand at its foot.
    place(city::fireTemplate(), {4, 0, 2});
    place(city::explodedCarTemplate(), {-3, 0, 0});

    GameObject& sun = s.createObject("Sun");
    sun.transform().setEulerAngles({50, -30, 0});
    sun.addComponent<engine::Light>();
    GameObject& eye = s.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 9, -26});
    // Aims between the two buildings, which stand at x = -12 and x = 14, so both flank the middle
    // of the view.
    eye.transform().lookAt(Vec3{0, 6, 10});
    eye.addComponent<engine::Camera>().backgroundColor = {0.56f, 0.78f, 0.97f, 1};
}

void registerStageTypes(engine::TypeRegistry& types) {
    types.add<CollapseNow>("CollapseNow");
}

void registerStage(engine::SceneList& list) {
    list.add(kStageNumber, kStageName, buildStage);
}

}  // namespace content::effects
