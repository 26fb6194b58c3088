#pragma once
// Keeps the creature from being held by what it does not knock over (a pole its head's box
// meets, a lamp post, a wall's corner): each physics step, after the controller has written the
// walking velocity, the part of it that runs into a standing obstacle touched in the last step is
// turned along the obstacle's surface, at no less than `minSlide` of the walking speed. Met
// dead on, a narrow obstacle (a pole) is passed on the side the creature is already on; a wide
// one (a wall) holds it. Loose bodies and the ground are left to the physics.
#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace game {

class SlidePast : public engine::Behaviour {
  public:
    // Share of the walking speed kept along the obstacle.
    float minSlide = 0.6f;

    const engine::CallTable& callTable() const override;

    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;

    struct Obstacle {
        // Horizontal, pointing from the obstacle at the creature.
        engine::Vec3 normal{0.0f};
        // For a narrow obstacle, the creature's offset from its middle, across the ground.
        std::optional<engine::Vec3> offset;
    };
    // The velocity that `velocity` becomes past `obstacle`: unchanged when it does not run
    // into it, otherwise along its surface (the vertical part kept).
    static engine::Vec3 slide(const engine::Vec3& velocity, const Obstacle& obstacle,
                              float minSlide);

  private:
    void note(const engine::Collision& collision);
    // Of the last step's contacts, the one the walk runs into most.
    std::optional<Obstacle> blocking_;
};

}  // namespace game
