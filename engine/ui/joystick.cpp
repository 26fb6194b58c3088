/*
 * Turns pointer events on a UI element into input on the Input service's on-screen controls.
 * Enabling registers a control under the configured names and disabling drops it; in between,
 * Joystick maps down and drag positions through follow, while JoystickButton presses and releases.
 * Without an Input service the control pointer stays empty, so each use tests it first.
 */
#include "engine/ui/joystick.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void Joystick::onEnable() {
    if (Input* in = engine().service<Input>())
        stick_ = in->registerStick(horizontalAxis, verticalAxis);
    else
        log().error("joystick '{}' finds no Input service; add it at start-up", name());
}

void Joystick::onDisable() {
    // Dropping the control hands the names back to the keyboard and pad.
    stick_.reset();
    // A stick disabled in mid-drag must not keep its last lean.
    value_ = Vec2(0.0f);
}

void Joystick::follow(const Vec2& p) {
    const auto* rt = getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->screenRect();
    const float radius = 0.5f * std::min(r.width, r.height);
    if (radius <= 0.0f) return;
    const Vec2 d = p - r.center();
    // Screen y grows downwards and the stick's upwards, hence the minus. In a 200 x 100 area the
    // radius is 50, so a finger 25 right of and 50 above the centre gives (0.5, 1).
    value_ = Vec2(d.x / radius, -d.y / radius);
    if (stick_) stick_->setValue(value_);
}

void Joystick::pointerDown(const PointerEvent& e) {
    follow(e.position);
}
void Joystick::pointerDrag(const PointerEvent& e) {
    follow(e.position);
}

void Joystick::pointerUp(const PointerEvent&) {
    value_ = Vec2(0.0f);
    if (stick_) stick_->release();
}

Vec2 Joystick::knobOffset() const {
    const float len = glm::length(value_);
    // Divides only when longer than 1, so a centred stick never divides by zero.
    return len > 1.0f ? value_ / len : value_;
}

void JoystickButton::onEnable() {
    if (Input* in = engine().service<Input>())
        button_ = in->registerButton(buttonName);
    else
        log().error("joystick button '{}' finds no Input service; add it at start-up", name());
}
void JoystickButton::onDisable() {
    // With the pointer empty, pressed() is false even if a finger is still down.
    button_.reset();
}

void JoystickButton::pointerDown(const PointerEvent&) {
    if (button_) button_->press();
}

void JoystickButton::pointerUp(const PointerEvent&) {
    if (button_) button_->release();
}

const CallTable& Joystick::callTable() const {
    static const CallTable table = CallTable::of<Joystick>(
        Behaviour::callTable(), {},
        {{"horizontalAxis", &Joystick::horizontalAxis}, {"verticalAxis", &Joystick::verticalAxis}});
    return table;
}

const CallTable& JoystickButton::callTable() const {
    static const CallTable table = CallTable::of<JoystickButton>(
        Behaviour::callTable(), {}, {{"buttonName", &JoystickButton::buttonName}});
    return table;
}

}  // namespace engine
