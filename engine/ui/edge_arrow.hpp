#pragma once
// A pointer the painter draws at a point of the screen toward a direction: at the screen's edge
// toward something out of view, or over something in view. The game places it each frame in
// window pixels (y down); hidden until then. The object needs a RectTransform on a canvas for
// the painter to reach it; `size` is in the canvas's reference pixels.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/color.hpp"

namespace engine {

class EdgeArrow : public Behaviour {
  public:
    const CallTable& callTable() const override;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Length of the arrow, tip to tail.
    float size = 64.0f;

    // The tip at `tip`, pointing along `direction` (normalised here; zero points down).
    void show(Vec2 tip, Vec2 direction);
    void hide() { shown_ = false; }

    bool shown() const { return shown_ && isActiveAndEnabled(); }
    Vec2 tip() const { return tip_; }
    Vec2 direction() const { return direction_; }

  private:
    bool shown_ = false;
    Vec2 tip_{0.0f};
    Vec2 direction_{0.0f, 1.0f};
};

}  // namespace engine
