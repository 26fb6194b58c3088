#pragma once
// Pointer and touch events as the UI delivers them. Components that want them implement
// PointerHandler next to their component base (class HoldButton : public Behaviour, public
// PointerHandler); every handler on the element that was pressed hears the press.
#include "engine/core/math.hpp"

namespace engine {

struct PointerEvent {
    // The mouse or the touch finger; each touch keeps its id from down to up.
    int pointerId = 0;
    // Screen pixels, origin top-left.
    Vec2 position{0.0f};
    // Where the pointer went down.
    Vec2 pressPosition{0.0f};
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;

    virtual void pointerDown(const PointerEvent&) {}
    // The held pointer moved (on-screen sticks follow the finger); wherever it is now.
    virtual void pointerDrag(const PointerEvent&) {}
    // Always paired with an earlier pointerDown, even if the element was hidden in between, so
    // a hold button never stays held.
    virtual void pointerUp(const PointerEvent&) {}
    // Up over the same element that got the down, while it still accepts pointers.
    virtual void pointerClick(const PointerEvent&) {}
    // False lets pointers through to what lies below (a button that is not interactable).
    virtual bool acceptsPointer() const { return true; }
};

}  // namespace engine
