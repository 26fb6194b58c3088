#pragma once
// An electricity pole; scores nothing.
#include "game/city/settling_prop.hpp"

namespace game {

class Electricitypole : public SettlingProp {};

}  // namespace game
