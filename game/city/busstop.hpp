#pragma once
// A bus shelter; scores nothing.
#include "game/city/settling_prop.hpp"

namespace game {

class Busstop : public SettlingProp {};

}  // namespace game
