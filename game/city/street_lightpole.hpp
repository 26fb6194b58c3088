/*
 * Gives the pole 0.1 points and a forward push of 10 without lift; breaking and removal run in
 * KnockedProp.
 */
#pragma once
// A street-light pole.
#include "game/city/knocked_prop.hpp"

namespace game {

class StreetLightpole : public KnockedProp {
  public:
    StreetLightpole() { score = 0.1f; }

  protected:
    Push pushOf() const override { return {10.0f, 0.0f}; }
    void playCue() override;
};

}  // namespace game
