/*
 * On each update, turns a press of the named input button into a click on the Button beside it,
 * once every condition for taking the press holds.
 */
#include "engine/ui/button_shortcut.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_navigator.hpp"

namespace engine {

void ButtonShortcut::update() {
    // An empty name or a paused game ends the update before any lookup.
    if (input.empty() || engine().timeScale() <= 0.0f) return;
    Input* in = engine().service<Input>();
    auto* button = getComponent<Button>();
    if (!in || !button || !button->usable()) return;
    if (!in->getButtonDown(input) || UiNavigator::actedThisFrame(engine())) return;
    button->click();
}

const CallTable& ButtonShortcut::callTable() const {
    static const CallTable table = CallTable::of<ButtonShortcut>(
        Behaviour::callTable(), {}, {{"input", &ButtonShortcut::input}});
    return table;
}

}  // namespace engine
