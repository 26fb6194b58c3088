/*
 * Feeds KnockedProp its score, push and cue; score is an inherited member, hence the constructor
 * assignment.
 */
#pragma once
// A street-light pole.
#include "game/world/city/knocked_prop.hpp"

namespace game {

class StreetLightPole : public KnockedProp {
  public:
    StreetLightPole() { score = 0.1f; }

  protected:
    Push pushOf() const override { return {10.0f, 0.0f}; }
    void playCue() override;
};

}  // namespace game
