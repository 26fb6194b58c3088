/*
 * Builds the table that ties control names to keys and pad controls, and answers lookups in it.
 * Axes and buttons live in separate maps, so one name can stand in both. Binding adds a source to
 * a name and leaves its earlier sources in place; to rebind a control, clear the name first.
 */
#include "engine/input/input_bindings.hpp"

namespace engine {

InputBindings InputBindings::defaults() {
    InputBindings b;
    b.bindAxis("Horizontal", Key::LeftArrow, Key::RightArrow);
    b.bindAxis("Horizontal", Key::A, Key::D);
    b.bindAxis("Horizontal", PadAxis::LeftX);
    b.bindAxis("Vertical", Key::DownArrow, Key::UpArrow);
    b.bindAxis("Vertical", Key::S, Key::W);
    b.bindAxis("Vertical", PadAxis::LeftY);
    b.bindButton("Jump", Key::Space);
    b.bindButton("Jump", PadButton::South);
    b.bindButton("Fire", Key::F);
    b.bindButton("Fire", PadButton::West);
    b.bindButton("Sprint", Key::LeftShift);
    b.bindButton("Sprint", Key::RightShift);
    b.bindButton("Sprint", PadButton::LeftShoulder);
    b.bindButton("Up", Key::E);
    b.bindButton("Up", PadButton::North);
    b.bindButton("Attack", Key::Q);
    b.bindButton("Attack", PadButton::RightShoulder);
    b.bindButton("Camera", Key::C);
    b.bindButton("Camera", PadButton::RightStick);
    return b;
}

void InputBindings::bindAxis(std::string name, Key negative, Key positive) {
    // The first binding of a name creates its entry; later ones append. After defaults(),
    // "Horizontal" holds two key pairs and one pad axis.
    axes_[std::move(name)].keys.push_back({negative, positive});
}

void InputBindings::bindAxis(std::string name, PadAxis axis, bool invert) {
    axes_[std::move(name)].pads.push_back({axis, invert});
}

void InputBindings::bindButton(std::string name, Key key) {
    buttons_[std::move(name)].keys.push_back(key);
}

void InputBindings::bindButton(std::string name, PadButton button) {
    buttons_[std::move(name)].pads.push_back(button);
}

void InputBindings::clear(std::string_view name) {
    // An unknown name is left alone, and a name known to one map only is dropped there.
    if (auto it = axes_.find(name); it != axes_.end()) axes_.erase(it);
    if (auto it = buttons_.find(name); it != buttons_.end()) buttons_.erase(it);
}

void InputBindings::clearAll() {
    axes_.clear();
    buttons_.clear();
}

const InputBindings::Axis* InputBindings::axis(std::string_view name) const {
    auto it = axes_.find(name);
    // Points into the map: later binds do not move the entry, but clearing its name destroys it.
    return it == axes_.end() ? nullptr : &it->second;
}

const InputBindings::Button* InputBindings::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : &it->second;
}

}  // namespace engine
