/*
 * Keeps widget values within their limits and runs a button's callbacks only while it is usable.
 */
#include "engine/ui/widgets.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::setFillAmount(float f) {
    // NaN needs its own case, since std::clamp would pass it through.
    fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
}

void Slider::setRange(float min, float max) {
    if (max < min) std::swap(min, max);
    min_ = min;
    max_ = max;
    // Brings the old value into the new range.
    setValue(value_);
}

void Slider::setValue(float v) {
    value_ = std::isnan(v) ? min_ : std::clamp(v, min_, max_);
}

bool Button::click() {
    if (!usable()) return false;
    onClick.invoke();
    return true;
}

}  // namespace engine
