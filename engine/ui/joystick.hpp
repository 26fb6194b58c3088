#pragma once
// The on-screen joystick layer as UI elements: a stick area and hold buttons that drive the
// input service's named axes and buttons while they are enabled. Put them on elements with a
// RectTransform and a raycast-target image so that touches reach them.
#include <memory>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/input/on_screen_controls.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {

class Joystick : public Behaviour, public PointerHandler {
  public:
    // The axis names are given at creation: the stick registers them as soon as it is enabled.
    Joystick() = default;
    Joystick(std::string horizontal, std::string vertical)
        : horizontalAxis(std::move(horizontal)), verticalAxis(std::move(vertical)) {}

    const std::string horizontalAxis = "Horizontal";
    const std::string verticalAxis = "Vertical";

    void onEnable() override;
    void onDisable() override;
    void pointerDown(const PointerEvent& e) override;
    void pointerDrag(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e) override;

    // The stick as the input sees it: the finger's offset from the centre in radii, y up; it
    // may exceed 1 past the rim (the game normalises).
    Vec2 value() const { return value_; }
    // Where the painter draws the knob: the same, kept on the rim.
    Vec2 knobOffset() const;

  private:
    void follow(const Vec2& screenPoint);

    std::shared_ptr<OnScreenStick> stick_;
    Vec2 value_{0.0f};
};

class JoystickButton : public Behaviour, public PointerHandler {
  public:
    // The name is given at creation: the button registers it as soon as it is enabled.
    explicit JoystickButton(std::string name) : buttonName(std::move(name)) {}

    // The named button it answers ("Jump", "Fire", "Sprint", "Up").
    const std::string buttonName;

    void onEnable() override;
    void onDisable() override;
    void pointerDown(const PointerEvent&) override;
    void pointerUp(const PointerEvent&) override;
    bool pressed() const { return button_ && button_->pressed(); }

  private:
    std::shared_ptr<OnScreenButton> button_;
};

}  // namespace engine
