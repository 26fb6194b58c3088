#pragma once
// A sun umbrella on the square; scores nothing.
#include "game/world/city/settling_prop.hpp"

namespace game {

class Umbrella : public SettlingProp {};

}  // namespace game
