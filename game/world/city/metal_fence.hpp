#pragma once
// A metal railing.
#include "game/world/city/knocked_prop.hpp"

namespace game {

class MetalFence : public KnockedProp {
  protected:
    Push pushOf() const override { return {10.0f, 0.0f}; }
    void playCue() override;
};

}  // namespace game
