#pragma once
// The bot's hands on the controls a person holds: a finger (or the mouse) on the screen, and a
// game pad's left stick and buttons. They reach the game only through the UI's pointer and the
// input service, between frames, as the window client passes a player's hands on.
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/input/keys.hpp"
#include "engine/ui/rect.hpp"

namespace bot {

class Hands {
  public:
    explicit Hands(engine::Engine& engine) : engine_(engine) {}

    // A quick press and release at the rectangle's centre.
    void tap(const engine::Rect& where);
    // The left stick (x right, y up, each -1 to 1).
    void stick(const engine::Vec2& value);
    void hold(engine::PadButton button, bool down);
    // Lets go of the stick and every pad button.
    void letGo();

  private:
    // Playing by pad: the named controls answer the pad, as they do once a player picks one
    // up in the window.
    void usePad();

    engine::Engine& engine_;
    bool onPad_ = false;
};

}  // namespace bot
