#pragma once
// The headless UI elements: what they show and how they react, without drawing.
#include <memory>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

class Text : public Behaviour {
  public:
    std::string text;
    Color color;
};

class Image : public Behaviour {
  public:
    std::shared_ptr<const Sprite> sprite;
    Color color;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a NaN counts as 0.
    void setFillAmount(float f);

  private:
    float fillAmount_ = 1.0f;
};

class Slider : public Behaviour {
  public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    float value() const { return value_; }
    // Clamped into the range.
    void setValue(float v);

  private:
    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
};

class Button : public Behaviour {
  public:
    bool interactable = true;
    Event onClick;

    // A player's click: fires only when the button can be used.
    bool click();
    bool usable() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace engine
