#pragma once
// A hold button that records presses and releases by frame number. "Down" and "up" answer true
// during the frame after the event, not the event's own frame.
#include "engine/core/behaviour.hpp"
#include "engine/ui/pointer.hpp"

namespace game {

class HoldButton : public engine::Behaviour, public engine::PointerHandler {
  public:
    bool state = false;
    int lastPressed = -1;
    int LastReleased = -1;

    void pointerDown(const engine::PointerEvent&) override;
    void pointerUp(const engine::PointerEvent&) override;

    bool GetButton() const { return state; }
    bool GetButtonDown() const;
    bool GetButtonUp() const;
    // The same answers as read-only properties.
    bool GetButton_() const { return GetButton(); }
    bool GetButtonDown_() const { return GetButtonDown(); }
    bool GetButtonUp_() const { return GetButtonUp(); }

  private:
    int frame() const;
};

}  // namespace game
