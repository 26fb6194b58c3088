/*
 * Stores what drives the controls, after the owning Input, if there is one, has latched the
 * current frame with the old values.
 */
#include "engine/input/on_screen_controls.hpp"

#include <cmath>

#include "engine/input/input.hpp"

namespace engine {

void OnScreenStick::setValue(Vec2 value) {
    if (owner_) owner_->beforeChange();
    live_ = {std::isnan(value.x) ? 0.0f : value.x, std::isnan(value.y) ? 0.0f : value.y};
}

void OnScreenButton::setPressed(bool pressed) {
    if (owner_) owner_->beforeChange();
    state_.set(pressed);
}

}  // namespace engine
