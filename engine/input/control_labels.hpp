#pragma once
// Short names of keys and pad parts as a player reads them on a key cap ("Space", "Shift",
// "A", "LB"), and the label of whatever a named button or stick is bound to. Pad buttons are
// named by the common layout: south A, east B, west X, north Y.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/input_bindings.hpp"
#include "engine/input/keys.hpp"

namespace engine {

// The kind of device a label is for (and the one the player used last, see Input).
enum class InputDevice : std::uint8_t { Keyboard, Pad, Touch };

std::string_view keyLabel(Key key);
std::string_view padButtonLabel(PadButton button);
std::string_view padAxisLabel(PadAxis axis);

// The first key (or pad button) bound to the named button; empty when none is, or for touch.
std::string buttonLabel(const InputBindings& bindings, std::string_view name, InputDevice device);

// A stick of two named axes: with keys, the four keys of the first key pairs whose labels are
// one letter each ("WASD"), else of the first pairs ("Up Left Down Right"); with a pad, the
// stick the horizontal axis is bound to ("L stick"). Empty when nothing fits.
std::string stickLabel(const InputBindings& bindings, std::string_view horizontal,
                       std::string_view vertical, InputDevice device);

}  // namespace engine
