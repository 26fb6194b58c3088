#pragma once
// Turns SDL events into the engine's input: keys and pads into Input, the mouse (as pointer 0)
// and every finger into UiInput. Pure over the event, so tests can hand it made-up events
// without a window.
#include <cstdint>
#include <map>

#include <SDL2/SDL.h>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"

namespace client {

// What the window should do after an event, beyond feeding the engine.
enum class WindowAction { None, Quit, ToggleOverlay, SaveScreenshot, ReloadScene };

// Window coordinates (what SDL reports for the mouse) to UI pixels (the drawable, which is
// larger on high-density screens).
engine::Vec2 windowToUi(engine::Vec2 windowPoint, engine::Vec2 windowSize,
                        engine::Vec2 drawableSize);

// F1 pressed: it opens and closes the debug console, whatever has the keyboard.
bool isConsoleKey(const SDL_Event& event);

class EventFeeder {
  public:
    explicit EventFeeder(engine::Engine& engine) : engine_(&engine) {}
    ~EventFeeder();
    EventFeeder(const EventFeeder&) = delete;
    EventFeeder& operator=(const EventFeeder&) = delete;

    // The window's size in window units and in drawable pixels; touches come normalised to it.
    void setSizes(engine::Vec2 windowSize, engine::Vec2 drawableSize);

    WindowAction handle(const SDL_Event& event);

    // While off (a replay), events only give their window actions: nothing reaches the game.
    void setFeeding(bool on) { feeding_ = on; }

  private:
    int fingerPointer(SDL_FingerID finger);
    engine::Vec2 fingerPoint(float nx, float ny) const;
    void openController(int deviceIndex);

    engine::Engine* engine_;
    engine::Vec2 window_{1280.0f, 720.0f};
    engine::Vec2 drawable_{1280.0f, 720.0f};
    bool mouseDown_ = false;
    // Fingers keep one pointer id from down to up; the mouse is 0.
    std::map<SDL_FingerID, int> fingers_;
    int nextPointer_ = 1;
    SDL_GameController* pad_ = nullptr;
    SDL_JoystickID padId_ = -1;
    bool feeding_ = true;
};

}  // namespace client
