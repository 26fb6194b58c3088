#include "content/level/level_rig.hpp"

#include "content/creatures/creature_rig.hpp"
#include "content/level/follow_view.hpp"
#include "content/level/popup_pool.hpp"
#include "content/level/sound_clips.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "engine/ui/widgets.hpp"
#include "game/rules/fall_rescue.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/screens/menus/settings_panel.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"
#include "game/world/creature/camera_follow.hpp"
#include "game/world/creature/creature_controller.hpp"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// The level content holder of one family with every creature of the family (the one chosen in
// the menus is activated) and an attack button each.
template <class Holder>
GameObject& familyContent(engine::Scene& s, const char* name, game::Family family, const Hud& hud,
                          const std::vector<GameObject*>& spawns) {
    GameObject& holderObject = s.createObject(name);
    holderObject.setActive(false);
    auto& holder = holderObject.addComponent<Holder>();
    // A creature that walks off the ground is put back on the level's spawn point.
    holderObject.addComponent<game::FallRescue>();
    for (GameObject* p : spawns) holder.SpawnPoint.emplace_back(*p);
    for (int i = 0; i < kLooksPerFamily; ++i) {
        GameObject& creature = buildCreature(s, family, defaultLook(family, i));
        holder.Players.emplace_back(creature);
        holder.CameraTarget.emplace_back(creature);

        GameObject& attack = addAttackButton(s, hud, creature.name() + "Attack");
        auto& controller = *creature.getComponent<game::CreatureController>();
        attack.getComponent<engine::Button>()->onClick.addCall(controller, "AttackSimple");
        holder.Attack.emplace_back(attack);
        // The grounded jump is a control of the scene: the Jump button calls it on press, for
        // the creature in play.
        if (hud.jumpButton) hud.jumpButton->onPointerDown.addCall(controller, "JumpIfInPlay");
        controller.Controls = *hud.screen->Controls.get();
    }
    return holderObject;
}

// Points the follow camera at the creature the level activated, before the camera starts.
class FollowChosenCreature : public engine::Behaviour {
  public:
    void start() override {
        auto* follow = getComponent<game::CameraFollow>();
        if (!follow) return;
        GameObject* chosen = nullptr;
        for (game::Family family : game::kFamilies)
            if (!chosen) chosen = game::chosenCreature(engine(), family);
        if (!chosen) return;
        follow->target = *chosen;
        // Behind and above the creature, looking along its facing.
        const Vec3 at = chosen->transform().position();
        const Vec3 back = -chosen->transform().forward();
        transform().setPosition(at + back * 12.0f + Vec3(0, 8, 0));
        transform().lookAt(at + Vec3(0, 1.5f, 0));
    }
};

}  // namespace

void registerLevelRigTypes(engine::TypeRegistry& types) {
    types.add<FollowChosenCreature>("FollowChosenCreature");
}

void chooseDefaults(engine::Scene& s, std::string_view cityKey) {
    auto* run = s.engine().service<game::Session>();
    if (!run || !run->store()) return;
    if (!run->family()) run->setChosen(game::Family::Dino, true);
    if (!run->firstCity() && !run->secondCity())
        run->markCity(cityKey == game::keys::ENV1 ? game::City::First : game::City::Second);
    // Challenge mode unless free mode was chosen: it shows the energy bar and the objectives.
    if (!run->challenge() && !run->freePlay()) run->setMode(game::PlayMode::Challenge);
    // As the level selection does when it first opens.
    for (game::Family f : game::kFamilies)
        if (run->level(f) < 1) run->setLevel(f, 1);
}

LevelRig buildLevelRig(engine::Scene& s, const std::vector<GameObject*>& spawns) {
    LevelRig rig;
    rig.hud = buildHud(s);
    const Hud& hud = rig.hud;
    rig.dinos = &familyContent<game::DinosaurLevelContent>(s, "DinoContent", game::Family::Dino,
                                                           hud, spawns);
    rig.gorillas = &familyContent<game::GorillaLevelContent>(s, "GorillaContent",
                                                             game::Family::Gorilla, hud, spawns);
    rig.snakes = &familyContent<game::SnakeLevelContent>(s, "SnakeContent", game::Family::Snake,
                                                         hud, spawns);
    hud.screen->dinosaurMarker = *rig.dinos;
    hud.screen->gorillaMarker = *rig.gorillas;
    hud.screen->snakeMarker = *rig.snakes;

    addSoundCuePlayer(s);
    addPopupPool(s, *hud.canvas);

    engine::loadSceneFile(s, kFailPanelFile);

    GameObject& sun = s.createObject("Sun");
    sun.transform().setEulerAngles({50, -30, 0});
    sun.addComponent<engine::Light>();
    rig.sun = &sun;

    GameObject& camera = s.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 10, -10});
    auto& view = camera.addComponent<engine::Camera>();
    // The view distance of the quality preset chosen in the settings.
    camera.addComponent<game::CameraQuality>().cam = view;
    camera.addComponent<engine::AudioListener>();
    camera.addComponent<FollowChosenCreature>();
    camera.addComponent<game::CameraFollow>();
    auto& framing = camera.addComponent<FollowView>();
    if (GameObject* cam = hud.screen->CameraButton.get())
        if (auto* b = cam->getComponent<engine::Button>()) b->onClick.addCall(framing, "toggle");
    rig.camera = &camera;
    return rig;
}

}  // namespace content
