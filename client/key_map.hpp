#pragma once
// SDL's keys and game-controller parts as the engine's input names them.
#include <optional>

#include <SDL2/SDL.h>

#include "engine/input/keys.hpp"

namespace client {

std::optional<engine::Key> keyFromScancode(SDL_Scancode code);
std::optional<engine::PadButton> padButtonFromSdl(SDL_GameControllerButton button);
std::optional<engine::PadAxis> padAxisFromSdl(SDL_GameControllerAxis axis);
// SDL's raw axis value as the engine reads it: sticks -1..1 with up positive (SDL's y grows
// downwards), triggers 0..1.
float padAxisValue(engine::PadAxis axis, Sint16 raw);

}  // namespace client
