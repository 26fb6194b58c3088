/*
 * Keeps a value inside a range and shows it as a filled share of a rectangle. Changes to the range
 * or value go through setValue(), which clamps, moves the fill element and then tells the
 * listeners. The share from normalizedValue() drives both outputs: fillArea() computes a screen
 * rectangle, while updateFill() sets anchors on the optional fill element.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace engine {

void Slider::setRange(float min, float max) {
    if (max < min) std::swap(min, max);
    min_ = min;
    max_ = max;
    // Brings the old value into the new range and fires the event if that moved it: 0.8 in a new
    // range of 0 to 0.5 becomes 0.5.
    setValue(value_);
    updateFill();
}

void Slider::setValue(float v) {
    const float old = value_;
    // NaN is caught first because clamp would hand it back unchanged, and NaN differs from itself,
    // so each later call would count as a change.
    value_ = std::isnan(v) ? min_ : std::clamp(v, min_, max_);
    // The fill is updated before the event so that listeners find it matching the value.
    updateFill();
    if (value_ != old) onValueChanged.invoke();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

// Screen y grows downwards, so BottomToTop measures from yMax(). For RightToLeft with x 10, width
// 200 and a share of 0.25, the area starts at 210 - 50 = 160 and is 50 wide.
Rect Slider::fillArea(const Rect& r) const {
    const float n = normalizedValue();
    switch (direction) {
        case SliderDirection::RightToLeft:
            return {r.xMax() - r.width * n, r.y, r.width * n, r.height};
        case SliderDirection::BottomToTop:
            return {r.x, r.yMax() - r.height * n, r.width, r.height * n};
        case SliderDirection::TopToBottom:
            return {r.x, r.y, r.width, r.height * n};
        case SliderDirection::LeftToRight:
            break;
    }
    return {r.x, r.y, r.width * n, r.height};
}

void Slider::setFillRect(RectTransform* fill) {
    fill_ = Handle<RectTransform>(fill);
    updateFill();
}

// Anchors are y up, so the vertical cases mirror those in fillArea(): TopToBottom at 0.25 spans
// 0.75 to 1. The fill's sizeDelta is left alone and still adds to that span. `direction` is a
// plain field, so a new one reaches the fill at the next call.
void Slider::updateFill() {
    RectTransform* f = fill_.get();
    if (!f) return;
    const float n = normalizedValue();
    switch (direction) {
        case SliderDirection::LeftToRight:
            f->setAnchors({0, 0}, {n, 1});
            break;
        case SliderDirection::RightToLeft:
            f->setAnchors({1 - n, 0}, {1, 1});
            break;
        case SliderDirection::BottomToTop:
            f->setAnchors({0, 0}, {1, n});
            break;
        case SliderDirection::TopToBottom:
            f->setAnchors({0, 1 - n}, {1, 1});
            break;
    }
}

const EnumNames& enumNames(SliderDirection) {
    static const EnumNames names{{"LeftToRight", static_cast<int>(SliderDirection::LeftToRight)},
                                 {"RightToLeft", static_cast<int>(SliderDirection::RightToLeft)},
                                 {"BottomToTop", static_cast<int>(SliderDirection::BottomToTop)},
                                 {"TopToBottom", static_cast<int>(SliderDirection::TopToBottom)}};
    return names;
}

const CallTable& Slider::callTable() const {
    // The range and value entries use the setters so that clamping, fill and event also happen for
    // writes by name. setRange() may swap the ends: minValue 5 on a range of 0 to 1 gives 1 to 5.
    static const CallTable table = CallTable::of<Slider>(
        Behaviour::callTable(), {},
        {{"direction", &Slider::direction},
         {"minValue", &Slider::minValue, [](Slider& s, float v) { s.setRange(v, s.maxValue()); }},
         {"maxValue", &Slider::maxValue, [](Slider& s, float v) { s.setRange(s.minValue(), v); }},
         {"value", &Slider::value, &Slider::setValue},
         {"fillRect", [](const Slider& s) { return Handle<RectTransform>(s.fillRect()); },
          [](Slider& s, const Handle<RectTransform>& h) { s.setFillRect(h.get()); }},
         {"onValueChanged", &Slider::onValueChanged}});
    return table;
}

}  // namespace engine
