#include "engine/ui/button.hpp"

namespace engine {

bool Button::click() {
    if (!usable()) return false;
    onClick.invoke();
    return true;
}

void Button::pointerDown(const PointerEvent&) {
    ++holds_;
    onPointerDown.invoke();
}

void Button::pointerUp(const PointerEvent&) {
    // A button let go by onDisable still owes its listeners the up of the earlier down.
    if (holds_ > 0) --holds_;
    onPointerUp.invoke();
}

const CallTable& Button::callTable() const {
    static const CallTable table =
        CallTable::of<Button>(Behaviour::callTable(), {{"click", &Button::click}},
                              {{"interactable", &Button::interactable},
                               {"onClick", &Button::onClick},
                               {"onPointerDown", &Button::onPointerDown},
                               {"onPointerUp", &Button::onPointerUp}});
    return table;
}

}  // namespace engine
