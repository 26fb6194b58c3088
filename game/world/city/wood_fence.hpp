#pragma once
// A wooden garden fence.
#include "game/world/city/knocked_prop.hpp"

namespace game {

class WoodFence : public KnockedProp {
  protected:
    Push pushOf() const override { return {10.0f, 0.0f}; }
    void playCue() override;
    bool canBreak() const override { return !check && KnockedProp::canBreak(); }
    void brokeLoose() override { check = true; }
    void removed() override { check = false; }

  private:
    // Loose and not yet removed.
    bool check = false;
};

}  // namespace game
