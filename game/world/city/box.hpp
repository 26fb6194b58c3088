/*
 * A prop that breaks loose with a purely forward push of 25.
 */
#pragma once
// A crate.
#include "game/world/city/knocked_prop.hpp"

namespace game {

class Box : public KnockedProp {
  protected:
    Push pushOf() const override { return {25.0f, 0.0f}; }
    void playCue() override;
};

}  // namespace game
