#include "content/hud/key_caps.hpp"

#include "content/hud/hud_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button_shortcut.hpp"
#include "engine/ui/key_cap.hpp"
#include "engine/ui/widgets.hpp"

namespace content {

namespace {

// A light plate with dark letters reads on every button colour and over the city.
constexpr engine::Color kPlate{0.96f, 0.95f, 0.9f, 0.92f}, kLetters{0.08f, 0.09f, 0.12f, 1.0f};

void shortcut(engine::GameObject& button, const std::string& input) {
    button.addComponent<engine::ButtonShortcut>().input = input;
}

}  // namespace

engine::GameObject& addKeyCap(engine::Scene& s, engine::GameObject& parent,
                              const KeyCapSpec& spec) {
    engine::RectTransform& rt = uiElement(s, parent, parent.name() + "Key", spec.anchor,
                                          spec.offset, {spec.height, spec.height});
    engine::GameObject& plate = rt.gameObject();
    auto& image = plate.addComponent<engine::Image>();
    image.color = kPlate;
    image.raycastTarget = false;
    engine::RectTransform& labelRect =
        uiElement(s, plate, parent.name() + "KeyLabel", {0.5f, 0.5f}, {0, 0}, {0, 0});
    labelRect.stretch();
    auto& label = labelRect.gameObject().addComponent<engine::Text>();
    label.fontSize = spec.height * 0.65f;
    label.color = kLetters;
    label.alignment = engine::TextAlignment::MiddleCenter;
    label.raycastTarget = false;
    auto& cap = plate.addComponent<engine::KeyCap>();
    cap.input = spec.input;
    cap.verticalInput = spec.vertical;
    cap.device = spec.device;
    return plate;
}

void addHudKeyCaps(engine::Scene& s, const engine::LoadedNodes& hud) {
    const struct {
        const char* path;
        KeyCapSpec spec;
    } caps[] = {
        {"Canvas/Controls/Stick",
         KeyCapSpec("Horizontal", "Vertical").at({0.5f, 0.0f}, {0, 16}).sized(44)},
        {"Canvas/Controls/Jump", KeyCapSpec("Jump")},
        {"Canvas/Controls/Fire", KeyCapSpec("Fire")},
        {"Canvas/Controls/Sprint", KeyCapSpec("Sprint")},
        {"Canvas/Controls/Up", KeyCapSpec("Up")},
        // Escape (pad B) pauses: the key the pause dialog also closes with.
        {"Canvas/PauseButton", KeyCapSpec("Cancel")},
        {"Canvas/CameraButton", KeyCapSpec("Camera")},
    };
    for (const auto& c : caps)
        if (engine::GameObject* control = hud.find(c.path)) addKeyCap(s, *control, c.spec);
}

void addAttackKey(engine::Scene& s, engine::GameObject& attackButton) {
    addKeyCap(s, attackButton, KeyCapSpec("Attack"));
    shortcut(attackButton, "Attack");
}

}  // namespace content
