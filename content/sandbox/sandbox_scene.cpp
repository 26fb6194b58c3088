#include "content/sandbox/sandbox_scene.hpp"

#include "content/creatures/creature_rig.hpp"
#include "content/hud/hud_builder.hpp"
#include "content/layers.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/widgets.hpp"
#include "game/city/audio_handler.hpp"
#include "game/creature/camera_follow.hpp"
#include "game/creature/dino_controller.hpp"
#include "game/missions/script_holder.hpp"
#include "game/missions/statement_handler.hpp"
#include "game/state/saved_keys.hpp"
#include "game/support/game_manager.hpp"

namespace content::sandbox {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vec3;

GameObject& block(engine::Scene& s, const char* name, const Vec3& centre, const Vec3& size,
                  Color color, bool ground) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(centre);
    o.transform().setLocalScale(size);
    o.addComponent<engine::MeshRenderer>(engine::primitiveMesh(PrimitiveShape::Box), color);
    o.addComponent<engine::BoxCollider>();
    if (ground) {
        o.setTag("Ground");
        o.setLayer(kGroundLayer);
    }
    return o;
}

void buildWorld(engine::Scene& s) {
    // Top of the ground at y = 0.
    block(s, "Ground", {0, -0.5f, 0}, {200, 1, 200}, {0.45f, 0.55f, 0.35f, 1}, true);
    block(s, "WallNorth", {0, 1.5f, 30}, {40, 3, 1}, {0.7f, 0.65f, 0.6f, 1}, false);
    block(s, "WallEast", {30, 1.5f, 0}, {1, 3, 40}, {0.7f, 0.65f, 0.6f, 1}, false);
    // A ledge 2 m high with its edge at z = -10, and a ramp up to it.
    block(s, "Ledge", {0, 1, -20}, {20, 2, 20}, {0.6f, 0.6f, 0.65f, 1}, true);
    GameObject& ramp = block(s, "Ramp", {-15, 1, -5}, {6, 0.5f, 10}, {0.6f, 0.5f, 0.4f, 1}, true);
    ramp.transform().setEulerAngles({-11.5f, 0, 0});
}

// The level content holder of one family with one creature and one attack button.
template <class Holder>
GameObject& familyContent(engine::Scene& s, const char* name, game::Family family, const Hud& hud,
                          const std::vector<GameObject*>& spawns) {
    GameObject& holderObject = s.createObject(name);
    holderObject.setActive(false);
    auto& holder = holderObject.addComponent<Holder>();
    GameObject& creature = buildCreature(s, family, defaultLook(family, 0));
    holder.Players.emplace_back(creature);
    holder.CameraTarget.emplace_back(creature);
    for (GameObject* p : spawns) holder.SpawnPoint.emplace_back(*p);

    GameObject& attack = labelledButton(s, *hud.attackButtons, creature.name() + "Attack", "HIT",
                                        {0.5f, 0.5f}, {0, 0}, {0.9f, 0.2f, 0.3f, 0.9f});
    attack.setActive(false);
    auto& button = attack.addComponent<engine::Button>();
    engine::Handle<game::DinoController> controller(creature.getComponent<game::DinoController>());
    button.onClick.addListener([controller] {
        if (game::DinoController* c = controller.get()) c->AttackSimple();
    });
    holder.Attack.emplace_back(attack);
    // The grounded jump is a control of the scene: the Jump button calls it on press.
    if (hud.jumpButton)
        hud.jumpButton->onPointerDown.addListener([controller] {
            if (game::DinoController* c = controller.get()) c->HandleGroundedMovement(true);
        });
    auto& dino = *creature.getComponent<game::DinoController>();
    dino.Controls = *hud.screen->Controls.get();
    return holderObject;
}

// Points the follow camera at the creature the level activated, before the camera starts.
class FollowChosenCreature : public engine::Behaviour {
  public:
    void start() override {
        auto* follow = getComponent<game::CameraFollow>();
        if (!follow) return;
        GameObject* chosen = nullptr;
        if (auto* h = game::ScriptHolder::instance.get()) chosen = h->activeCreature();
        if (auto* h = game::ScriptHolder_Two::instance.get(); h && !chosen)
            chosen = h->activeCreature();
        if (auto* h = game::ScriptHolder_Three::instance.get(); h && !chosen)
            chosen = h->activeCreature();
        if (!chosen) return;
        follow->target = *chosen;
        // Behind and above the creature, looking along its facing.
        const Vec3 at = chosen->transform().position();
        const Vec3 back = -chosen->transform().forward();
        transform().setPosition(at + back * 12.0f + Vec3(0, 8, 0));
        transform().lookAt(at + Vec3(0, 1.5f, 0));
    }
};

void addSounds(engine::Scene& s) {
    auto& audio = s.createObject("AudioHandler").addComponent<game::AudioHandler>();
    audio.bgMusic = engine::toneClip("music", 110.0f, 4.0f, 0.15f, 0.5f);
    audio.DinosaurSound = engine::noiseClip("roar", 0.8f, 0.6f, 7, 0.3f);
    audio.MetalFenceClip = engine::toneClip("fence", 660.0f, 0.3f, 0.4f, 0.2f);
    audio.TreeClip = engine::noiseClip("tree", 0.5f, 0.4f, 3, 0.3f);
}

}  // namespace

// Opened straight from the command line, the sandbox has no menu to choose for it: it picks
// the dinosaur and the second city unless a choice is already saved. These are the choice
// keys the menus rewrite on the way to every level, not progress.
void chooseDefaults(engine::Scene& s) {
    auto* store = s.engine().service<engine::PrefsStore>();
    if (!store) return;
    bool family = false;
    for (game::Family f : game::kFamilies)
        family |= store->getInt(game::keys::forFamily(f).mode) == 1;
    if (!family) store->setInt(game::keys::dino_Mode, 1);
    if (store->getInt(game::keys::ENV1) != 1 && store->getInt(game::keys::ENV2) != 1)
        store->setInt(game::keys::ENV2, 1);
    // Challenge mode unless free mode was chosen: it shows the energy bar and the objectives.
    if (store->getInt(game::keys::ChallengeMode) != 1 && store->getInt(game::keys::FreeMode) != 1) {
        store->setInt(game::keys::ChallengeMode, 1);
        store->setInt(game::keys::FreeMode, 0);
    }
    // As the level selection does when it first opens.
    for (game::Family f : game::kFamilies)
        if (store->getInt(game::keys::forFamily(f).currentLevel) < 1)
            store->setInt(game::keys::forFamily(f).currentLevel, 1);
}

void build(engine::Scene& s) {
    chooseDefaults(s);
    buildWorld(s);
    std::vector<GameObject*> spawns;
    for (int level = 1; level <= 10; ++level) {
        GameObject& p = s.createObject("SpawnPoint" + std::to_string(level));
        p.transform().setPosition({-20.0f + 4.0f * static_cast<float>(level - 1), 0.0f, 5.0f});
        spawns.push_back(&p);
    }

    Hud hud = buildHud(s);
    // The sandbox has no mission: the mission panel is left out, the controls show at once.
    hud.dialogs.statement->gameObject().setActive(false);
    if (engine::GameObject* panel = hud.dialogs.statement->statementPanel.get())
        panel->setActive(false);
    GameObject& dinos =
        familyContent<game::ScriptHolder>(s, "DinoContent", game::Family::Dino, hud, spawns);
    GameObject& gorillas = familyContent<game::ScriptHolder_Two>(
        s, "GorillaContent", game::Family::Gorilla, hud, spawns);
    GameObject& snakes = familyContent<game::ScriptHolder_Three>(s, "SnakeContent",
                                                                 game::Family::Snake, hud, spawns);
    hud.screen->checkDino_Selection_QV = dinos;
    hud.screen->checkGorilla_Selection_QV = gorillas;
    hud.screen->checkSnake_Selection_QV = snakes;

    addSounds(s);

    GameObject& failPanel =
        uiElement(s, *hud.canvas, "FailPanel", {0.5f, 0.5f}, {0, 0}, {800, 400}).gameObject();
    failPanel.addComponent<engine::Image>().color = {0, 0, 0, 0.7f};
    failPanel.setActive(false);
    auto& manager = s.createObject("GameManager").addComponent<game::GameManager>();
    manager.failDialog = failPanel;

    GameObject& sun = s.createObject("Sun");
    sun.transform().setEulerAngles({50, -30, 0});
    sun.addComponent<engine::Light>();

    // Created last, so that it starts after the holders have placed the creature.
    GameObject& camera = s.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 10, -10});
    camera.addComponent<engine::Camera>();
    camera.addComponent<FollowChosenCreature>();
    camera.addComponent<game::CameraFollow>();
}

void registerScene(engine::SceneList& list) {
    list.add(kNumber, kName, build);
}

}  // namespace content::sandbox
