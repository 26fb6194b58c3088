#pragma once
// Whether a window can be opened at all, asked before anything else so that a run without a
// display ends with one clear line instead of an SDL error.
#include <string>

namespace client {

// The line printed when the game cannot open a window.
inline constexpr const char* kNoDisplayMessage =
    "stomptown: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); run "
    "with --headless to play without one";

// True when DISPLAY or WAYLAND_DISPLAY names a display. Under X (Xvfb included) it also picks
// the x11 video driver unless SDL_VIDEODRIVER already says otherwise.
bool prepareDisplay();

}  // namespace client
