/*
 * Loads the in-level screen from its scene files and gathers the parts other code needs into one
 * Hud, and builds simple UI pieces in code. buildHud looks the nodes up by path, so a node renamed
 * or moved in a scene file must be changed here as well. addAttackButton works on the finished
 * Hud, taking both the prefab and the parent for the new button from it. The code-built pieces all
 * start from uiElement, which sets the rectangle that images and labels are then put on.
 */
#include "content/hud/hud_builder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "engine/ui/widgets.hpp"
#include "game/screens/hud/controls_card.hpp"
#include "game/screens/hud/level_goals.hpp"
#include "game/screens/hud/mission_briefing.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

engine::Text& label(engine::Scene& s, GameObject& parent, const std::string& name,
                    const std::string& text, float size) {
    // The zero size does not matter, because stretch() fits the text to its parent right after.
    engine::RectTransform& rt = uiElement(s, parent, name, kCentre, {0, 0}, {0, 0});
    rt.stretch();
    auto& t = rt.gameObject().addComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = engine::TextAlignment::MiddleCenter;
    t.raycastTarget = false;
    return t;
}

engine::Image& image(GameObject& o, Color c) {
    auto& img = o.addComponent<engine::Image>();
    img.color = c;
    return img;
}

}  // namespace

// The anchor also serves as the pivot, so the offset runs between matching points of parent and
// element. With anchor {1, 0} and offset {-20, 20}, the element's bottom right corner sits 20
// pixels in and up from the parent's.
engine::RectTransform& uiElement(engine::Scene& s, GameObject& parent, const std::string& name,
                                 Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject& o = s.createObject(name, &parent);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setAnchors(anchor, anchor);
    rt.pivot = anchor;
    rt.sizeDelta = size;
    rt.setAnchoredPosition(offset);
    return rt;
}

GameObject& labelledButton(engine::Scene& s, GameObject& parent, const std::string& name,
                           const std::string& text, Vec2 anchor, Vec2 offset, Color color) {
    GameObject& o = uiElement(s, parent, name, anchor, offset, {150, 150}).gameObject();
    image(o, color);
    label(s, o, name + "Label", text, 30);
    return o;
}

Hud buildHud(engine::Scene& s) {
    const engine::LoadedNodes screen = engine::loadSceneFile(s, kHudFile);
    const engine::LoadedNodes dialogs = engine::loadSceneFile(s, kDialogsFile);
    Hud hud;
    hud.canvas = &screen.at("Canvas");
    // The LevelScreen stands in the dialogs file, not beside the canvas in the screen file.
    hud.screen = &dialogs.component<game::LevelScreen>("InLevelScreen");
    hud.attackButtons = &screen.at("Canvas/Controls/AttackButtons");
    hud.jumpButton = &screen.component<engine::Button>("Canvas/Controls/Jump");
    hud.attackButton = engine::loadPrefabFile(s.engine(), kAttackButtonFile);
    hud.dialogs.canvas = &dialogs.at("DialogCanvas");
    hud.dialogs.statement =
        &dialogs.component<game::MissionBriefing>("DialogCanvas/MissionStatement");
    hud.dialogs.controlsCard = &dialogs.component<game::ControlsCard>("DialogCanvas/ControlsCard");
    hud.dialogs.completionCamera = &dialogs.at("CompletionCamera");
    hud.dialogs.scoreChecker = &dialogs.component<game::LevelGoals>("GameHandler");
    return hud;
}

// Needs a Hud filled by buildHud, since a default one has a null attackButtons. The name "Bite"
// gives the caps "BiteKey" and "BiteKeyLabel".
GameObject& addAttackButton(engine::Scene& s, const Hud& hud, const std::string& name) {
    // Built straight into the scene under construction (instantiate targets the active one).
    GameObject& b = hud.attackButton.build(s);
    b.setName(name);
    // Its cap is named after it too, like the other controls' caps.
    if (engine::Transform* cap = b.transform().find("AttackKey")) {
        cap->gameObject().setName(name + "Key");
        if (engine::Transform* label = cap->find("AttackKeyLabel"))
            label->gameObject().setName(name + "KeyLabel");
    }
    b.transform().setParent(&hud.attackButtons->transform(), false);
    return b;
}

}  // namespace content
