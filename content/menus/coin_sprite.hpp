#pragma once
// The coin drawn beside every coin count: a disc with a raised rim, in greys that the image's
// colour tints (the scenes tint it gold). Scene files name it `sprite = "Coin"`.
#include <memory>

#include "engine/ui/sprite.hpp"

namespace content::menus {

std::shared_ptr<const engine::Sprite> coinSprite();

}  // namespace content::menus
