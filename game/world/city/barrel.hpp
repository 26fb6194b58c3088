#pragma once
// A gas barrel: knocked, it is replaced at once by a gas cylinder with a fire on it.
#include "engine/core/prefab.hpp"
#include "game/world/city/knocked_prop.hpp"

namespace game {

class Barrel : public KnockedProp {
  public:
    engine::Prefab GasCyclinder;
    engine::Prefab fire;

  protected:
    static constexpr float kFireLifetime = 8.0f;

    Push pushOf() const override { return {25.0f, 0.0f}; }
    void playCue() override;
    void brokeLoose() override;
};

}  // namespace game
