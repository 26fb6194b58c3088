#pragma once
// A piece of gas pipeline above the pavement.
#include "game/world/city/knocked_prop.hpp"

namespace game {

class GasPipeline : public KnockedProp {
  protected:
    Push pushOf() const override { return {25.0f, 0.0f}; }
    void playCue() override;
};

}  // namespace game
