#include "content/hud/hud_builder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "engine/ui/widgets.hpp"

namespace content {

using engine::GameObject;

Hud buildHud(engine::Scene& s) {
    const engine::LoadedNodes nodes = engine::loadSceneFile(s, kHudFile);
    Hud hud;
    hud.canvas = &nodes.at("Canvas");
    hud.screen = &nodes.component<game::Game_Dailogue>("Canvas");
    hud.attackButtons = &nodes.at("Canvas/Controls/AttackButtons");
    hud.jumpButton = &nodes.component<engine::Button>("Canvas/Controls/Jump");
    hud.failPanel = &nodes.at("Canvas/FailPanel");
    hud.attackButton = engine::loadPrefabFile(s.engine(), kAttackButtonFile);
    return hud;
}

GameObject& addAttackButton(engine::Scene& s, const Hud& hud, const std::string& name) {
    // Built straight into the scene under construction (instantiate targets the active one).
    GameObject& b = hud.attackButton.build(s);
    b.setName(name);
    b.transform().setParent(&hud.attackButtons->transform(), false);
    return b;
}

}  // namespace content
