#pragma once
// A slider shows a value between a minimum and a maximum (loading progress). The filled part of
// its rectangle follows the value; a fill element, when given, has its anchors set to it so the
// painter draws it like any other element.
#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
const EnumNames& enumNames(SliderDirection);

class Slider : public Behaviour {
  public:
    const CallTable& callTable() const override;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Fired when the value changes (not when it is set to what it already was).
    Event onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    float value() const { return value_; }
    // Clamped into the range; a NaN counts as the minimum.
    void setValue(float v);
    // 0 at the minimum, 1 at the maximum (0 for an empty range).
    float normalizedValue() const;

    // The filled part of the slider's screen rectangle.
    Rect fillArea(const Rect& sliderRect) const;
    void setFillRect(RectTransform* fill);
    RectTransform* fillRect() const { return fill_.get(); }

  private:
    void updateFill();

    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    Handle<RectTransform> fill_;
};

}  // namespace engine
