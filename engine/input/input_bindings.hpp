#pragma once
// Keyboard and pad bindings of the named axes and buttons. An axis takes the strongest of its
// sources: each key pair gives -1, 0 or 1 (both keys held cancel), each pad axis its value
// past the dead zone, rescaled to reach 1 at the rim. A button is held while any bound key or
// pad button is held, and went down (up) in a frame when any of them did.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/keys.hpp"
#include "engine/input/name_map.hpp"

namespace engine {

class InputBindings {
  public:
    struct KeyPair {
        Key negative;
        Key positive;
    };
    struct PadAxisBinding {
        PadAxis axis;
        bool invert = false;
    };
    struct Axis {
        std::vector<KeyPair> keys;
        std::vector<PadAxisBinding> pads;
    };
    struct Button {
        std::vector<Key> keys;
        std::vector<PadButton> pads;
    };

    // Horizontal: left/right arrows, A/D, left stick x. Vertical: down/up arrows, S/W, left
    // stick y. Jump: Space, pad south. Fire: F, pad west. Sprint: either Shift, left shoulder.
    // Up: E, pad north. Attack (the creature's hit): Q, right shoulder. Camera (the view
    // switch): C, right stick press.
    static InputBindings defaults();

    void bindAxis(std::string name, Key negative, Key positive);
    void bindAxis(std::string name, PadAxis axis, bool invert = false);
    void bindButton(std::string name, Key key);
    void bindButton(std::string name, PadButton button);
    // Drops every binding of the name (axis and button).
    void clear(std::string_view name);
    void clearAll();

    const Axis* axis(std::string_view name) const;
    const Button* button(std::string_view name) const;

  private:
    NameMap<Axis> axes_;
    NameMap<Button> buttons_;
};

}  // namespace engine
