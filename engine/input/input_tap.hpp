#pragma once
// Hears the raw input handed to the engine, as each call is made: what the window client, a
// script or a player program gives the Input service and the UI pointer layer. A journal keeps
// the calls made between frames (the outside world's input) to give them again in a replay.
#include "engine/input/input_script.hpp"
#include "engine/input/keys.hpp"

namespace engine {

class InputTap {
  public:
    virtual ~InputTap() = default;

    // Input.
    virtual void key(Key key, bool down) = 0;
    virtual void padButton(PadButton button, bool down) = 0;
    virtual void padAxis(PadAxis axis, float value) = 0;
    virtual void releaseAll() = 0;
    virtual void onScreenLayer(bool active) = 0;
    virtual void touch() = 0;
    virtual void playScript(const InputScript& script) = 0;
    virtual void stopScript() = 0;

    // The UI pointer layer (UiInput).
    virtual void pointerDown(int pointerId, float x, float y) = 0;
    virtual void pointerMove(int pointerId, float x, float y) = 0;
    virtual void pointerUp(int pointerId, float x, float y) = 0;
    virtual void cancelPointers() = 0;
    virtual void screenSize(int width, int height) = 0;
};

}  // namespace engine
