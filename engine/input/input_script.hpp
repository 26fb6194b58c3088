#pragma once
// A timeline of input for tests and the headless runner: at a frame or a time, set a control
// to a value. Frames and seconds count from the start of the script: frame 0 is the first
// frame after Input::playScript, and a step at time t applies at the start of the first frame
// that begins at least t unscaled seconds after the script started (so pauses at time scale 0
// do not hold a script up). Steps due in the same frame apply in the order they were added.
//
// Values: a key, pad button or named button is pressed for a value other than 0; a pad axis
// or named axis takes the value as it is. Keys and pad controls act as the raw devices would;
// a named axis or button set by a script answers that name from then on, ahead of on-screen
// controls and bindings, until the script is stopped.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/keys.hpp"

namespace engine {

struct InputControl {
    enum class Kind : std::uint8_t { Key, PadButton, PadAxis, Button, Axis };

    Kind kind = Kind::Key;
    Key key = Key::Space;
    PadButton padButton = PadButton::South;
    PadAxis padAxis = PadAxis::LeftX;
    std::string name;

    static InputControl ofKey(Key k);
    static InputControl ofPadButton(PadButton b);
    static InputControl ofPadAxis(PadAxis a);
    static InputControl ofButton(std::string name);
    static InputControl ofAxis(std::string name);
};

class InputScript {
  public:
    struct Step {
        bool byFrame = true;
        // A frame number or seconds, from the start of the script.
        double at = 0.0;
        InputControl control;
        float value = 0.0f;
    };

    InputScript& atFrame(std::uint64_t frame, InputControl control, float value);
    InputScript& atTime(double seconds, InputControl control, float value);
    // Presses at `frame` and releases `frames` frames later (at least one).
    InputScript& holdFrames(std::uint64_t frame, InputControl control, std::uint64_t frames = 1);

    const std::vector<Step>& steps() const { return steps_; }

  private:
    std::vector<Step> steps_;
};

}  // namespace engine
