#pragma once
// The on-screen joystick layer's controls. Input::registerStick / registerButton make them; the
// UI or touch layer (or a test) keeps the returned pointer and drives it. The control answers
// its names for as long as that pointer lives and no newer control took the name over; then
// the names fall back to the keyboard and pad bindings.
//
// Values are taken as given: a stick pushed past its rim reports a length above 1 (the game
// normalises). Like raw keys, a change shows from the next frame (see input.hpp).
#include <string>

#include "engine/core/math.hpp"
#include "engine/input/button_state.hpp"

namespace engine {

class Input;

class OnScreenStick {
  public:
    OnScreenStick(std::string horizontal, std::string vertical)
        : horizontal_(std::move(horizontal)), vertical_(std::move(vertical)) {}
    OnScreenStick(const OnScreenStick&) = delete;
    OnScreenStick& operator=(const OnScreenStick&) = delete;

    const std::string& horizontalName() const { return horizontal_; }
    const std::string& verticalName() const { return vertical_; }

    // NaN components count as 0; nothing else is changed.
    void setValue(Vec2 value);
    void setValue(float horizontal, float vertical) { setValue(Vec2{horizontal, vertical}); }
    void release() { setValue(Vec2{0.0f}); }
    // As last set (not yet what the frame sees).
    Vec2 value() const { return live_; }

  private:
    friend class Input;
    std::string horizontal_, vertical_;
    Input* owner_ = nullptr;
    Vec2 live_{0.0f};
    Vec2 frame_{0.0f};
    bool latched_ = false;
};

class OnScreenButton {
  public:
    explicit OnScreenButton(std::string name) : name_(std::move(name)) {}
    OnScreenButton(const OnScreenButton&) = delete;
    OnScreenButton& operator=(const OnScreenButton&) = delete;

    const std::string& name() const { return name_; }

    // Pointer down and up on the control.
    void setPressed(bool pressed);
    void press() { setPressed(true); }
    void release() { setPressed(false); }
    bool pressed() const { return state_.live; }

  private:
    friend class Input;
    std::string name_;
    Input* owner_ = nullptr;
    ButtonState state_;
    bool latched_ = false;
};

}  // namespace engine
