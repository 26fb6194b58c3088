#pragma once
// A tree: thrown forward and up at once, silently.
#include "game/world/city/knocked_prop.hpp"

namespace game {

class Tree : public KnockedProp {
  protected:
    Push pushOf() const override { return {1000.0f, 1000.0f}; }
    bool canBreak() const override { return !check && KnockedProp::canBreak(); }
    void brokeLoose() override { check = true; }
    void removed() override { check = false; }

  private:
    // Loose and not yet removed.
    bool check = false;
};

}  // namespace game
