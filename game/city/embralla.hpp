#pragma once
// A sun umbrella on the square; scores nothing.
#include "game/city/settling_prop.hpp"

namespace game {

class Embralla : public SettlingProp {};

}  // namespace game
