/*
 * Builds the controls and timed steps of an input script. Each factory sets the kind and the one
 * field that goes with it, so the other fields hold mere defaults and mean nothing. Steps stay in
 * the order of the calls, not of their due times.
 */
#include "engine/input/input_script.hpp"

#include <algorithm>

namespace engine {

InputControl InputControl::ofKey(Key k) {
    InputControl c;
    c.kind = Kind::Key;
    c.key = k;
    return c;
}

InputControl InputControl::ofPadButton(PadButton b) {
    InputControl c;
    c.kind = Kind::PadButton;
    c.padButton = b;
    return c;
}

InputControl InputControl::ofPadAxis(PadAxis a) {
    InputControl c;
    c.kind = Kind::PadAxis;
    c.padAxis = a;
    return c;
}

InputControl InputControl::ofButton(std::string name) {
    InputControl c;
    c.kind = Kind::Button;
    c.name = std::move(name);
    return c;
}

InputControl InputControl::ofAxis(std::string name) {
    InputControl c;
    c.kind = Kind::Axis;
    c.name = std::move(name);
    return c;
}

InputScript& InputScript::atFrame(std::uint64_t frame, InputControl control, float value) {
    // A double holds frame numbers exactly up to 2^53.
    steps_.push_back({true, static_cast<double>(frame), std::move(control), value});
    return *this;
}

InputScript& InputScript::atTime(double seconds, InputControl control, float value) {
    steps_.push_back({false, std::max(seconds, 0.0), std::move(control), value});
    return *this;
}

InputScript& InputScript::holdFrames(std::uint64_t frame, InputControl control,
                                     std::uint64_t frames) {
    // The control is copied here because the release step still needs it.
    atFrame(frame, control, 1.0f);
    // Frame 10 held for 3 frames releases at 13. A count of 0 is raised to 1, or press and release
    // would fall in the same frame.
    return atFrame(frame + std::max<std::uint64_t>(frames, 1), std::move(control), 0.0f);
}

}  // namespace engine
