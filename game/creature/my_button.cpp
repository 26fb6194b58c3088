/*
 * Pointer events stamp the current frame number, and the queries compare that stamp with the frame
 * they are asked in.
 */
#include "game/creature/my_button.hpp"

#include "engine/core/engine.hpp"

namespace game {

int MyButton::frame() const {
    return static_cast<int>(engine().frameCount());
}

void MyButton::pointerDown(const engine::PointerEvent&) {
    state = true;
    lastPressed = frame();
}

void MyButton::pointerUp(const engine::PointerEvent&) {
    state = false;
    LastReleased = frame();
}

// The -1 test keeps an untouched button from matching in frame 0.
bool MyButton::GetButtonDown() const {
    return lastPressed != -1 && frame() == lastPressed + 1;
}

bool MyButton::GetButtonUp() const {
    return LastReleased != -1 && frame() == LastReleased + 1;
}

}  // namespace game
