#pragma once
// What texts and images share: a colour, and whether the element catches pointers. A catching
// element blocks the ones drawn below it even when nothing on it reacts (a dialog's backdrop
// keeps taps away from the controls under it).
#include "engine/core/behaviour.hpp"
#include "engine/ui/color.hpp"

namespace engine {

class Graphic : public Behaviour {
  public:
    const CallTable& callTable() const override;
    Color color;
    bool raycastTarget = true;

    // Drawn and hit-tested only while this is true.
    bool visible() const { return isActiveAndEnabled(); }
};

}  // namespace engine
