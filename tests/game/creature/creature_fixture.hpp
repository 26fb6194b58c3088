/*
 * Assembles a playable creature level from code, so that creature tests can press controls and
 * read the results. A test fills in Options and calls build once, which stores the saved settings,
 * creates the scene with its hooks held, links the objects to each other, then releases the hooks
 * and activates the creature. After that the test moves the stick or buttons, advances time with
 * steps, and reads the body, animator, screen or dialog through the members. Those members are
 * unset before build, so nothing else here may be used first.
 */
#pragma once
// A small level for the creature: a ground slab (top at y = 0) and a 2 m ledge, the in-level
// screen with its energy bar and message, a dinosaur holder with attack buttons, a game manager
// and, unless told otherwise, a main camera. The creature is the game's own rig, built by the
// content, driven by the on-screen stick and buttons of the input service.
#include <memory>

#include "content/creatures/creature_rig.hpp"
#include "content/engine_services.hpp"
#include "content/layers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/rules/game_manager.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/creature/creature_controller.hpp"
#include "game/world/creature/creature_input.hpp"
#include "game_fixture.hpp"

namespace game::test {

using engine::GameObject;
using engine::Vec3;

class CreatureTest : public GameTest {
  protected:
    // The raw pointers refer to objects owned by the engine and scene, so they are valid only
    // while those objects live; the stick and buttons are shared with their registration.
    engine::Input* input = nullptr;
    std::shared_ptr<engine::OnScreenStick> stick;
    std::shared_ptr<engine::OnScreenButton> jump, fireButton, sprint, up;
    LevelScreen* screen = nullptr;
    engine::Image* energy = nullptr;
    GameObject* message = nullptr;
    GameObject* controls = nullptr;
    GameObject* failDialog = nullptr;
    std::vector<GameObject*> attackButtons;
    GameObject* creature = nullptr;
    CreatureController* dino = nullptr;
    GameObject* camera = nullptr;

    // What a test may vary. An env of 1 selects the first environment and any other value the
    // second; with camera false, the camera member stays null.
    struct Options {
        Family family = Family::Dino;
        Vec3 at{0, 0, 0};
        bool camera = true;
        float cameraPitch = 0.0f;
        int env = 1;
        bool challenge = false;
        int attackButtons = 1;
    };

    void build(const Options& o) {
        content::installEngineServices(engine);
        input = engine.service<engine::Input>();
        stick = input->registerStick("Horizontal", "Vertical");
        jump = input->registerButton("Jump");
        fireButton = input->registerButton("Fire");
        sprint = input->registerButton("Sprint");
        up = input->registerButton("Up");
        // The saved settings are written before any object exists, so components that read them on
        // start find them in place.
        store.setInt(o.env == 1 ? keys::ENV1 : keys::ENV2, 1);
        store.setInt(keys::ChallengeMode, o.challenge ? 1 : 0);
        store.setInt(keys::forFamily(o.family).mode, 1);

        // Components are added before the links between them are set. Without the hold, their
        // start-up hooks could run against a screen, holder or controls that are still empty.
        auto hold = engine.holdHooks();
        ground("Ground", {0, -0.5f, 0}, {200, 1, 200});
        ground("Ledge", {0, 1, -20}, {20, 2, 20});  // top at y = 2, edge at z = -10

        GameObject& canvas = scene().createObject("Canvas");
        screen = &canvas.addComponent<LevelScreen>();
        energy = &scene().createObject("Energy", &canvas).addComponent<engine::Image>();
        screen->HealthBar = *energy;
        message = &scene().createObject("Message", &canvas);
        message->setActive(false);
        screen->messageText = *message;
        controls = &scene().createObject("Controls", &canvas);

        creature = &content::buildCreature(scene(), o.family, content::defaultLook(o.family, 0));
        creature->transform().setPosition(o.at);
        dino = creature->getComponent<CreatureController>();
        dino->Controls = *controls;

        GameObject& holderObject = scene().createObject("Holder");
        LevelContent* holder = nullptr;
        // The holder's type has to match the creature's family; every family other than Gorilla
        // and Snake gets the dinosaur one.
        if (o.family == Family::Gorilla)
            holder = &holderObject.addComponent<GorillaLevelContent>();
        else if (o.family == Family::Snake)
            holder = &holderObject.addComponent<SnakeLevelContent>();
        else
            holder = &holderObject.addComponent<DinosaurLevelContent>();
        holder->Players.emplace_back(*creature);
        store.setInt(keys::forFamily(o.family).currentLevel, 1);
        GameObject& spawn = scene().createObject("Spawn");
        // Same place as the creature, so being sent to the spawn point leaves it where the test
        // asked for it.
        spawn.transform().setPosition(o.at);
        holder->SpawnPoint.emplace_back(spawn);
        for (int i = 0; i < o.attackButtons; ++i) {
            GameObject& b = scene().createObject("Attack" + std::to_string(i), controls);
            b.addComponent<engine::Button>();
            // Filled in step with the holder's Attack list, so index i names the same button in
            // both; a count of 0 leaves both empty.
            attackButtons.push_back(&b);
            holder->Attack.emplace_back(b);
        }
        failDialog = &scene().createObject("FailPanel", &canvas);
        failDialog->setActive(false);
        // The manager opens the screen's failure dialog.
        screen->FailedPanel = *failDialog;
        // Added after the screen, the holder and the creature, so all it may look for is already
        // in the scene.
        scene().createObject("GameManager").addComponent<GameManager>();

        if (o.camera) {
            camera = &scene().createObject("Main Camera");
            camera->setTag("MainCamera");
            camera->addComponent<engine::Camera>();
            // Five metres above and ten behind the creature's start; the pitch from Options tilts
            // it without moving it.
            camera->transform().setPosition(o.at + Vec3(0, 5, -10));
            camera->transform().setEulerAngles({o.cameraPitch, 0, 0});
        }
        hold.end();
        // Activated after the hold has ended, with all links set, so the creature ends up active
        // whatever state the rig was built in.
        creature->setActive(true);
    }

    void ground(const char* name, const Vec3& centre, const Vec3& size) {
        GameObject& g = scene().createObject(name);
        g.transform().setPosition(centre);
        // The size goes into the scale, as the collider is given none: height 1 centred at -0.5
        // puts the ground's top at 0.
        g.transform().setLocalScale(size);
        g.addComponent<engine::BoxCollider>();
        g.setTag("Ground");
        // Tag and layer are both set, so the slab counts as ground whichever of the two a check
        // goes by.
        g.setLayer(content::kGroundLayer);
    }

    // These accessors dereference without a check, so they need a built creature that carries the
    // component.
    engine::Rigidbody& body() { return *creature->getComponent<engine::Rigidbody>(); }
    engine::Animator& animator() { return *creature->getComponent<engine::Animator>(); }
    float yaw() const { return creature->transform().eulerAngles().y; }
    // 50 frames a second: one physics step per frame.
    void steps(int n) { frames(n, 0.02f); }
};

}  // namespace game::test
