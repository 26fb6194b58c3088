/*
 * Builds the gallery: a ground slab, three rows of creatures, the prop rows behind them, one light
 * and a camera. Each creature carries an Animator and a Performer; the Performer writes the
 * animator's parameters every frame from its one Act, so the pose holds or repeats without any
 * game logic. The column picks both the look and the act, so each family shows the same acts in
 * the same order.
 */
#include "content/gallery/gallery_scene.hpp"

#include "content/creatures/creature_animator.hpp"
#include "content/creatures/creature_model.hpp"
#include "content/gallery/gallery_props.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content::gallery {

namespace {

using engine::GameObject;
using engine::Vec3;

enum class Act { Rest, Walk, Run, Fire, Bite, Smash, Sweep, Jump, Dead, Turn };

// Pairs each act's name with its number; an act added to the enum needs its entry here too.
const engine::EnumNames& enumNames(Act) {
    static const engine::EnumNames names{
        {"Rest", static_cast<int>(Act::Rest)},   {"Walk", static_cast<int>(Act::Walk)},
        {"Run", static_cast<int>(Act::Run)},     {"Fire", static_cast<int>(Act::Fire)},
        {"Bite", static_cast<int>(Act::Bite)},   {"Smash", static_cast<int>(Act::Smash)},
        {"Sweep", static_cast<int>(Act::Sweep)}, {"Jump", static_cast<int>(Act::Jump)},
        {"Dead", static_cast<int>(Act::Dead)},   {"Turn", static_cast<int>(Act::Turn)}};
    return names;
}

// Keeps one gallery creature doing one thing.
class Performer : public engine::Behaviour {
  public:
    Act act = Act::Rest;
    // Every parameter is written each frame, also the ones at rest, so changing `act` while
    // running leaves no old value behind in Forward, Turn, Fire or OnGround.
    void update() override {
        auto* a = getComponent<engine::Animator>();
        if (!a) return;
        const float dt = engine().deltaTime();
        a->setFloat("Forward",
                    act == Act::Walk   ? 0.5f
                    : act == Act::Run  ? 1.0f
                    : act == Act::Turn ? 0.4f
                                       : 0.0f,
                    0.1f, dt);
        a->setFloat("Turn", act == Act::Turn ? 0.8f : 0.0f, 0.1f, dt);
        a->setBool("Fire", act == Act::Fire);
        // Stays false as long as the act is Jump, so the creature is kept off the ground in the
        // animator's eyes and does not land.
        a->setBool("OnGround", act != Act::Jump);
        if (act == Act::Jump) a->setFloat("Jump", 3.0f);
        const char* trigger = act == Act::Bite    ? "Attack"
                              : act == Act::Smash ? "Attack1"
                              : act == Act::Sweep ? "Attack2"
                              : act == Act::Dead  ? "Dead"
                                                  : nullptr;
        // A trigger goes out only from the ground state, so an attack repeats each time the
        // animator comes back there. The string must match the state's name, spelling included.
        // `dead_` keeps Dead from being sent again; sending an attack clears it.
        if (trigger && (a->isName("GroundMovment") && !(act == Act::Dead && dead_))) {
            a->setTrigger(trigger);
            dead_ = act == Act::Dead;
        }
    }

    const engine::CallTable& callTable() const override {
        static const engine::CallTable table = engine::CallTable::of<Performer>(
            Behaviour::callTable(), {}, {{"act", &Performer::act}});
        return table;
    }

  private:
    bool dead_ = false;
};

// Indexed by column in creatureRow, so it needs at least kLooksPerFamily entries.
constexpr Act kActs[] = {Act::Rest,  Act::Walk, Act::Run,  Act::Fire,  Act::Bite,
                         Act::Smash, Act::Turn, Act::Jump, Act::Sweep, Act::Dead};

void creatureRow(engine::Scene& s, game::Family family, float z) {
    for (int i = 0; i < kLooksPerFamily; ++i) {
        const CreatureLook look = defaultLook(family, i);
        GameObject& o = s.createObject(look.name);
        // The 4.5 centres ten columns on x = 0: column 0 stands at -15.3 and column 9 at 15.3.
        o.transform().setPosition({(static_cast<float>(i) - 4.5f) * 3.4f, 0.0f, z});
        o.transform().setEulerAngles({0, -90, 0});
        o.addComponent<engine::Animator>(creatureAnimator());
        // On the same object as the Animator, which Performer looks up there.
        o.addComponent<Performer>().act = kActs[i];
        GameObject* mouth = nullptr;
        buildCreatureModel(s, o, family, look, mouth);
    }
}

}  // namespace

void build(engine::Scene& s) {
    GameObject& ground = s.createObject("Ground");
    // Half the slab's height below zero, so a box of unit size has its top at y = 0, where the
    // rows stand, and reaches from z = -30 to 50.
    ground.transform().setPosition({0, -0.5f, 10});
    ground.transform().setLocalScale({120, 1, 80});
    ground.addComponent<engine::MeshRenderer>(engine::primitiveMesh(engine::PrimitiveShape::Box),
                                              engine::Color{0.55f, 0.66f, 0.38f, 1});
    creatureRow(s, game::Family::Dino, 0.0f);
    creatureRow(s, game::Family::Gorilla, 5.0f);
    creatureRow(s, game::Family::Snake, 10.0f);
    // Puts the prop rows at z = 17, 23, 29 and 41, the last still on the ground.
    buildPropRows(s, 17.0f);

    GameObject& sun = s.createObject("Sun");
    sun.transform().setEulerAngles({50, -30, 0});
    sun.addComponent<engine::Light>();
    GameObject& camera = s.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 9, -17});
    camera.transform().lookAt({0, 0.5f, 6});
    camera.addComponent<engine::Camera>();
}

void registerTypes(engine::TypeRegistry& types) {
    types.add<Performer>("Performer");
}

void registerScene(engine::SceneList& list) {
    list.add(kNumber, kName, build);
}

}  // namespace content::gallery
