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
    // The stick registers its axis names as soon as it is enabled: give them at creation (or
    // in a scene file, which sets fields before anything is enabled).
    Joystick() = default;
    Joystick(std::string horizontal, std::string vertical)
        : horizontalAxis(std::move(horizontal)), verticalAxis(std::move(vertical)) {}

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    const CallTable& callTable() const override;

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
    // The button registers its name as soon as it is enabled: give it at creation (or in a
    // scene file).
    JoystickButton() = default;
    explicit JoystickButton(std::string name) : buttonName(std::move(name)) {}

    // The named button it answers ("Jump", "Fire", "Sprint", "Up").
    std::string buttonName;

    const CallTable& callTable() const override;

    void onEnable() override;
    void onDisable() override;
    void pointerDown(const PointerEvent&) override;
    void pointerUp(const PointerEvent&) override;
    bool pressed() const { return button_ && button_->pressed(); }

  private:
    std::shared_ptr<OnScreenButton> button_;
};

}  // namespace engine
