#pragma once
// A button. Its click, and its pointer down and up, reach listeners through events; it is hit
// over its own rectangle even without an image.
#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {

class Button : public Behaviour, public PointerHandler {
  public:
    const CallTable& callTable() const override;
    bool interactable = true;
    Event onClick;
    Event onPointerDown;
    Event onPointerUp;

    // A player's click: fires only when the button can be used.
    bool click();
    bool usable() const { return interactable && isActiveAndEnabled(); }
    // Held by at least one pointer; hiding or disabling the button lets go.
    bool pressed() const { return holds_ > 0; }

    void pointerDown(const PointerEvent&) override;
    void pointerUp(const PointerEvent&) override;
    void pointerClick(const PointerEvent&) override { click(); }
    // A button that cannot be used lets pointers through to what lies below.
    bool acceptsPointer() const override { return interactable; }

    void onDisable() override { holds_ = 0; }

  private:
    int holds_ = 0;
};

}  // namespace engine
