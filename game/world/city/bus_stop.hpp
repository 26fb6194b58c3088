#pragma once
// A bus shelter; scores nothing.
#include "game/world/city/settling_prop.hpp"

namespace game {

class BusStop : public SettlingProp {};

}  // namespace game
