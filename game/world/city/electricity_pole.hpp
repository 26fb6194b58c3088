#pragma once
// An electricity pole; scores nothing.
#include "game/world/city/settling_prop.hpp"

namespace game {

class ElectricityPole : public SettlingProp {};

}  // namespace game
