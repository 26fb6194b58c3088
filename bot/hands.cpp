#include "bot/hands.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/input.hpp"
#include "engine/ui/ui_input.hpp"

namespace bot {

namespace {
// Not the window's mouse (0) nor a finger the window numbers.
constexpr int kFinger = 7;
}  // namespace

void Hands::tap(const engine::Rect& where) {
    auto& ui = engine_.require<engine::UiInput>();
    // A touch brings the on-screen controls back, as in the window.
    engine_.require<engine::Input>().setOnScreenLayerActive(true);
    onPad_ = false;
    const engine::Vec2 at = where.center();
    ui.pointerDown(kFinger, at.x, at.y);
    ui.pointerUp(kFinger, at.x, at.y);
}

void Hands::usePad() {
    if (onPad_) return;
    engine_.require<engine::Input>().setOnScreenLayerActive(false);
    onPad_ = true;
}

void Hands::stick(const engine::Vec2& value) {
    usePad();
    auto& input = engine_.require<engine::Input>();
    // The pad reads a small push as none and stretches the rest: push so that it reads `value`.
    const float dead = input.padDeadZone();
    auto raw = [dead](float v) {
        if (std::abs(v) < 1e-3f) return 0.0f;
        return std::copysign(std::min(1.0f, dead + std::abs(v) * (1.0f - dead)), v);
    };
    input.setPadAxis(engine::PadAxis::LeftX, raw(value.x));
    input.setPadAxis(engine::PadAxis::LeftY, raw(value.y));
}

void Hands::hold(engine::PadButton button, bool down) {
    usePad();
    engine_.require<engine::Input>().setPadButton(button, down);
}

void Hands::letGo() {
    auto& input = engine_.require<engine::Input>();
    input.setPadAxis(engine::PadAxis::LeftX, 0.0f);
    input.setPadAxis(engine::PadAxis::LeftY, 0.0f);
    for (std::size_t b = 0; b < engine::kPadButtonCount; ++b)
        input.setPadButton(static_cast<engine::PadButton>(b), false);
}

}  // namespace bot
