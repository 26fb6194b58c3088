#pragma once
// One two-state control: its live state, whether it went down or up since the last frame
// latched it, and what the latched frame sees. A press and release between two frames (a quick
// tap) still gives that frame both edges.
namespace engine {

struct ButtonView {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct ButtonState {
    bool live = false;
    bool pressedSince = false;
    bool releasedSince = false;
    ButtonView frame;

    void set(bool on) {
        if (on == live) return;
        live = on;
        (on ? pressedSince : releasedSince) = true;
    }
    void latch() {
        frame = {live, pressedSince, releasedSince};
        pressedSince = releasedSince = false;
    }
};

}  // namespace engine
