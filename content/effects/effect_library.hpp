#pragma once
// What the game's effects look like as particles, and the small components that play them:
// dust where a knocked prop lands, the burst over a won level.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/render/particles.hpp"

namespace content::effects {

engine::ParticleEffect landingDust();
engine::ParticleEffect blastFire();
engine::ParticleEffect blastDebris();
// Smoke over the rubble, as wide as the building.
engine::ParticleEffect collapseSmoke(const engine::Vec3& buildingSize);
engine::ParticleEffect burning();
// Along the emitter's forward axis.
engine::ParticleEffect fireBreath();
engine::ParticleEffect success();

// Blows the camera feels, in metres of sway.
inline constexpr float kBarrelBlast = 0.35f;
inline constexpr float kCarBlast = 0.5f;
inline constexpr float kCollapse = 0.7f;

// A puff of dust where a falling prop hits the ground hard enough.
class LandingDust : public engine::Behaviour {
  public:
    // Metres per second towards the ground below which nothing shows.
    float minimumSpeed = 2.5f;
    void onCollisionEnter(const engine::Collision& collision) override;
    const engine::CallTable& callTable() const override;
};

// Confetti and sparks round its object each time it is shown (the level-complete panel), at
// the main camera's subject.
class SuccessBurst : public engine::Behaviour {
  public:
    void onEnable() override;
};

}  // namespace content::effects
