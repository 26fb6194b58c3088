/*
 * Stamps presses and releases with the frame they arrive in: a press in frame 10 makes
 * GetButtonDown true in frame 11 and false again in 12, while -1 stands for no event yet.
 */
#include "game/world/creature/hold_button.hpp"

#include "engine/core/engine.hpp"

namespace game {

int HoldButton::frame() const {
    return static_cast<int>(engine().frameCount());
}

void HoldButton::pointerDown(const engine::PointerEvent&) {
    state = true;
    lastPressed = frame();
}

void HoldButton::pointerUp(const engine::PointerEvent&) {
    state = false;
    LastReleased = frame();
}

bool HoldButton::GetButtonDown() const {
    return lastPressed != -1 && frame() == lastPressed + 1;
}

bool HoldButton::GetButtonUp() const {
    return LastReleased != -1 && frame() == LastReleased + 1;
}

}  // namespace game
