#include "client/display.hpp"

#include <cstdlib>

namespace client {

namespace {

bool set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

bool prepareDisplay() {
    const bool x11 = set("DISPLAY");
    if (!x11 && !set("WAYLAND_DISPLAY")) return false;
    // SDL may otherwise try Wayland first, which Xvfb does not offer.
    if (x11 && !set("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "x11", 1);
    return true;
}

}  // namespace client
