#pragma once
// A key cap on an on-screen control: a small plate that names the key (or pad button) the
// control's input name is bound to, so a desktop player knows what to press. It follows the
// bindings and the device used last: the key while playing by keyboard, the pad button once a
// pad is used, nothing after a touch (the control itself is what a touch player presses).
//
// Put it on an element with an Image (the plate) and a Text in a child (the label); the plate
// widens to fit the label and both hide while there is nothing to show.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/input/control_labels.hpp"

namespace engine {

class Image;
class Input;
class Text;

class KeyCap : public Behaviour {
  public:
    // The named button, or the horizontal axis of a stick.
    std::string input;
    // The vertical axis when the cap names a stick; empty for a button.
    std::string verticalInput;
    // "auto" follows the device used last; "keys" or "pad" always shows that one.
    std::string device = "auto";

    const CallTable& callTable() const override;

    void start() override;
    void update() override;

    // What the cap shows now (empty: hidden).
    const std::string& caption() const { return caption_; }
    // What it shows for a device.
    std::string captionFor(InputDevice device) const;

  private:
    void show(const std::string& caption);

    Input* input_ = nullptr;
    std::string caption_;
    bool shown_ = false;
};

}  // namespace engine
