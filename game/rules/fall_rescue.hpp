#pragma once
// Put on a level content holder: when the level's creature has fallen far below its spawn
// point (it walked off the edge of the ground and nothing will catch it), it is put back on
// the spawn point, standing still. The level goes on with its score and counters.
#include "engine/core/behaviour.hpp"

namespace game {

class FallRescue : public engine::Behaviour {
  public:
    // Metres below the spawn point at which a fall counts as off the world.
    float fallDepth = 50.0f;

    void update() override;

    // Times the creature has been put back in this level.
    int rescues() const { return rescues_; }

    const engine::CallTable& callTable() const override;

  private:
    int rescues_ = 0;
};

}  // namespace game
