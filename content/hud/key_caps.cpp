/*
 * Puts a small plate with a label on a control to show which key works it. addKeyCap builds one
 * from a KeyCapLook, addHudKeyCaps runs it over a fixed table of controls, and addAttackKey pairs
 * it with a ButtonShortcut on the same input. The label gets no text here; the KeyCap on the plate
 * is given the input names and the device.
 */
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
                              const KeyCapLook& look) {
    // Both names come from the parent's: "Jump" gives "JumpKey" and "JumpKeyLabel". A later rename
    // of the parent does not reach them.
    engine::RectTransform& rt = uiElement(s, parent, parent.name() + "Key", look.anchor,
                                          look.offset, {look.height, look.height});
    engine::GameObject& plate = rt.gameObject();
    auto& image = plate.addComponent<engine::Image>();
    image.color = kPlate;
    // Neither plate nor label is a raycast target, so a press on the cap is left to the control
    // beneath.
    image.raycastTarget = false;
    engine::RectTransform& labelRect =
        uiElement(s, plate, parent.name() + "KeyLabel", {0.5f, 0.5f}, {0, 0}, {0, 0});
    labelRect.stretch();
    auto& label = labelRect.gameObject().addComponent<engine::Text>();
    // The default height of 40 gives letters of size 26.
    label.fontSize = look.height * 0.65f;
    label.color = kLetters;
    label.alignment = engine::TextAlignment::MiddleCenter;
    label.raycastTarget = false;
    auto& cap = plate.addComponent<engine::KeyCap>();
    cap.input = look.input;
    cap.verticalInput = look.vertical;
    cap.device = look.device;
    return plate;
}

void addHudKeyCaps(engine::Scene& s, const engine::LoadedNodes& hud) {
    const struct {
        const char* path;
        KeyCapLook look;
    } caps[] = {
        {"Canvas/Controls/Stick",
         KeyCapLook("Horizontal", "Vertical").at({0.5f, 0.0f}, {0, 16}).sized(44)},
        {"Canvas/Controls/Jump", KeyCapLook("Jump")},
        {"Canvas/Controls/Fire", KeyCapLook("Fire")},
        {"Canvas/Controls/Sprint", KeyCapLook("Sprint")},
        {"Canvas/Controls/Up", KeyCapLook("Up")},
        // Escape (pad B) pauses: the key the pause dialog also closes with.
        {"Canvas/PauseButton", KeyCapLook("Cancel")},
        {"Canvas/CameraButton", KeyCapLook("Camera")},
    };
    // A control the loaded file does not have is passed over without a cap.
    for (const auto& c : caps)
        if (engine::GameObject* control = hud.find(c.path)) addKeyCap(s, *control, c.look);
}

void addAttackKey(engine::Scene& s, engine::GameObject& attackButton) {
    addKeyCap(s, attackButton, KeyCapLook("Attack"));
    shortcut(attackButton, "Attack");
}

}  // namespace content
