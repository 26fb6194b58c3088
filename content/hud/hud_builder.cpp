#include "content/hud/hud_builder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/minimap.hpp"
#include "engine/ui/widgets.hpp"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopLeft{0, 1}, kTopRight{1, 1},
    kTopCentre{0.5f, 1}, kCentre{0.5f, 0.5f};

engine::Text& label(engine::Scene& s, GameObject& parent, const std::string& name,
                    const std::string& text, float size) {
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

// A bar: a dark back and a coloured fill that shrinks from the right.
engine::Image& bar(engine::Scene& s, GameObject& parent, const std::string& name, Vec2 anchor,
                   Vec2 offset, Color fill) {
    GameObject& back = uiElement(s, parent, name, anchor, offset, {420, 36}).gameObject();
    image(back, {0.1f, 0.1f, 0.1f, 0.7f}).raycastTarget = false;
    engine::RectTransform& f = uiElement(s, back, name + "Fill", kCentre, {0, 0}, {0, 0});
    f.stretch(4.0f);
    engine::Image& img = image(f.gameObject(), fill);
    img.raycastTarget = false;
    img.fillMethod = engine::FillMethod::Horizontal;
    return img;
}

}  // namespace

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
    Hud hud;
    GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    hud.canvas = &canvas;
    // On its own object: the completion step hides the canvas, not the screen's own work.
    auto& screen = s.createObject("InLevelScreen").addComponent<game::Game_Dailogue>();
    hud.screen = &screen;

    // On-screen controls: the stick on the left, the named buttons on the right.
    GameObject& controls = uiElement(s, canvas, "Controls", kCentre, {0, 0}, {0, 0}).gameObject();
    controls.getComponent<engine::RectTransform>()->stretch();
    GameObject& stick =
        uiElement(s, controls, "Stick", kBottomLeft, {80, 80}, {320, 320}).gameObject();
    image(stick, {1, 1, 1, 0.25f});
    stick.addComponent<engine::Joystick>();
    GameObject& knob = uiElement(s, stick, "Knob", kCentre, {0, 0}, {120, 120}).gameObject();
    image(knob, {1, 1, 1, 0.6f}).raycastTarget = false;
    struct Named {
        const char* name;
        const char* label;
        Vec2 offset;
        Color color;
    };
    const Named named[] = {{"Jump", "JUMP", {-80, 80}, {0.3f, 0.6f, 1, 0.8f}},
                           {"Fire", "FIRE", {-260, 80}, {1, 0.45f, 0.15f, 0.8f}},
                           {"Sprint", "RUN", {-80, 260}, {0.4f, 0.9f, 0.4f, 0.8f}},
                           {"Up", "UP", {-440, 80}, {0.8f, 0.8f, 0.8f, 0.8f}}};
    for (const Named& n : named) {
        GameObject& b =
            labelledButton(s, controls, n.name, n.label, kBottomRight, n.offset, n.color);
        b.addComponent<engine::JoystickButton>(n.name);
        if (std::string_view(n.name) == "Jump") hud.jumpButton = &b.addComponent<engine::Button>();
    }
    hud.attackButtons =
        &uiElement(s, controls, "AttackButtons", kBottomRight, {-260, 260}, {150, 150})
             .gameObject();
    screen.Controls = controls;

    // Bars and labels along the top.
    GameObject& stamina =
        uiElement(s, canvas, "StaminaBar", kTopLeft, {40, -40}, {440, 100}).gameObject();
    stamina.setActive(false);
    screen.StaminaBar = stamina;
    screen.HealthBar = bar(s, stamina, "Energy", kTopLeft, {0, 0}, {0.9f, 0.2f, 0.2f, 1});

    GameObject& scoreBar =
        uiElement(s, canvas, "ScoreBar", kTopCentre, {0, -40}, {360, 80}).gameObject();
    image(scoreBar, {0, 0, 0, 0.5f}).raycastTarget = false;
    label(s, scoreBar, "Score", "0", 44);
    screen.ScoreBar = scoreBar;

    GameObject& pause = labelledButton(s, canvas, "PauseButton", "II", kTopRight, {-40, -40},
                                       {0.2f, 0.2f, 0.2f, 0.8f});
    pause.addComponent<engine::Button>();
    screen.PauseButton = pause;
    GameObject& camera = labelledButton(s, canvas, "CameraButton", "CAM", kTopRight, {-220, -40},
                                        {0.2f, 0.2f, 0.2f, 0.8f});
    camera.addComponent<engine::Button>();
    screen.CameraButton = camera;

    GameObject& message =
        uiElement(s, canvas, "Message", kCentre, {0, 200}, {900, 90}).gameObject();
    label(s, message, "MessageText", "Not enough energy: eat to refill it.", 40);
    message.setActive(false);
    screen.messageText = message;

    GameObject& map =
        uiElement(s, canvas, "MiniMap", kTopRight, {-40, -240}, {300, 300}).gameObject();
    image(map, {0.1f, 0.2f, 0.1f, 0.6f}).raycastTarget = false;
    map.addComponent<engine::Minimap>();
    screen.miniMap = map;
    hud.dialogs = buildDialogs(s, hud);
    return hud;
}

}  // namespace content
