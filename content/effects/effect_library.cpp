/*
 * Describes each effect as a ParticleEffect value built afresh on every call; fields a function
 * doesn't set keep the struct's defaults. LandingDust and SuccessBurst pass such a value, its own
 * burst count and a place to the engine's ParticleWorld, and do nothing when that service is
 * absent. SuccessBurst takes its place from the main camera, not from the object it sits on.
 */
#include "content/effects/effect_library.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/camera.hpp"

namespace content::effects {

using engine::Color;
using engine::ParticleEffect;
using engine::Vec3;

ParticleEffect landingDust() {
    ParticleEffect e;
    e.burst = 10;
    e.lifeMin = 0.6f;
    e.lifeMax = 1.1f;
    e.direction = {0.0f, 1.0f, 0.0f};
    e.speedMin = 0.8f;
    e.speedMax = 2.0f;
    e.spread = 1.0f;
    e.area = {0.4f, 0.05f, 0.4f};
    e.gravity = -0.5f;
    e.drag = 2.0f;
    e.sizeStart = 0.5f;
    e.sizeEnd = 1.4f;
    e.colorStart = {0.78f, 0.72f, 0.6f, 0.7f};
    // Same colour as at the start but with zero alpha, so the puff thins out as it grows instead
    // of vanishing at full strength.
    e.colorEnd = {0.78f, 0.72f, 0.6f, 0.0f};
    return e;
}

ParticleEffect blastFire() {
    ParticleEffect e;
    e.burst = 60;
    e.lifeMin = 0.5f;
    e.lifeMax = 1.1f;
    e.speedMin = 3.0f;
    e.speedMax = 8.0f;
    e.spread = 1.0f;
    e.area = {0.3f, 0.3f, 0.3f};
    // Positive gravity lifts the flames, where the debris falls with -9.81.
    e.gravity = 2.0f;
    e.drag = 2.5f;
    e.sizeStart = 2.0f;
    e.sizeEnd = 0.6f;
    e.colorStart = {1.0f, 0.75f, 0.3f, 1.0f};
    e.colorEnd = {0.9f, 0.2f, 0.05f, 0.0f};
    e.glows = true;
    return e;
}

ParticleEffect blastDebris() {
    ParticleEffect e;
    e.burst = 24;
    e.lifeMin = 1.0f;
    e.lifeMax = 1.8f;
    e.speedMin = 5.0f;
    e.speedMax = 11.0f;
    e.spread = 0.8f;
    e.gravity = -9.81f;
    e.sizeStart = 0.3f;
    e.sizeEnd = 0.25f;
    e.colorStart = {0.25f, 0.22f, 0.2f, 1.0f};
    e.colorEnd = {0.2f, 0.18f, 0.16f, 0.8f};
    return e;
}

// The wider ground side sets the amount and size of the smoke; height plays no part. A side of 14
// gives a burst of 28, a rate of 21 and particles growing from 3.5 to 7.7. A side of 4 would give
// 8, 6 and 1, so the lower limits apply instead: 16, 8 and 2.
ParticleEffect collapseSmoke(const Vec3& size) {
    ParticleEffect e;
    const float footprint = std::max(size.x, size.z);
    e.burst = static_cast<int>(std::clamp(footprint * 2.0f, 16.0f, 50.0f));
    e.rate = std::clamp(footprint * 1.5f, 8.0f, 30.0f);
    // New smoke stops after 2.5 s, but the last particles may live 3 s more, so the cloud clears
    // after about 5.5 s.
    e.duration = 2.5f;
    e.lifeMin = 1.6f;
    e.lifeMax = 3.0f;
    e.speedMin = 3.0f;
    e.speedMax = 7.0f;
    e.spread = 0.7f;
    // Round the walls as well as inside them, so that it billows out of the street.
    e.area = {size.x * 0.7f, 1.0f, size.z * 0.7f};
    e.gravity = 1.0f;
    e.drag = 0.8f;
    e.sizeStart = std::clamp(footprint * 0.25f, 2.0f, 4.5f);
    e.sizeEnd = e.sizeStart * 2.2f;
    e.colorStart = {0.62f, 0.6f, 0.56f, 0.55f};
    e.colorEnd = {0.55f, 0.54f, 0.52f, 0.0f};
    return e;
}

ParticleEffect burning() {
    ParticleEffect e;
    e.burst = 6;
    e.rate = 22.0f;
    // A negative duration sets no end, so the fire burns until its emitter goes. At 22 particles a
    // second living 0.6 s on average, about 13 are alive at once.
    e.duration = -1.0f;
    e.lifeMin = 0.4f;
    e.lifeMax = 0.8f;
    e.speedMin = 1.0f;
    e.speedMax = 2.5f;
    e.spread = 0.25f;
    e.area = {0.3f, 0.1f, 0.3f};
    e.gravity = 1.5f;
    e.sizeStart = 0.9f;
    e.sizeEnd = 0.2f;
    e.colorStart = {1.0f, 0.7f, 0.25f, 0.95f};
    e.colorEnd = {0.85f, 0.15f, 0.05f, 0.0f};
    e.glows = true;
    return e;
}

ParticleEffect fireBreath() {
    ParticleEffect e;
    e.rate = 70.0f;
    e.duration = -1.0f;
    e.lifeMin = 0.35f;
    e.lifeMax = 0.6f;
    e.direction = {0.0f, -0.1f, 1.0f};
    // Reads the direction in the emitter's own frame, so the jet turns with it; otherwise it would
    // blow along the world's z axis whichever way the emitter faced.
    e.localDirection = true;
    e.speedMin = 9.0f;
    e.speedMax = 14.0f;
    e.spread = 0.12f;
    e.drag = 1.0f;
    e.sizeStart = 0.4f;
    e.sizeEnd = 1.8f;
    e.colorStart = {1.0f, 0.85f, 0.4f, 1.0f};
    e.colorEnd = {0.9f, 0.2f, 0.05f, 0.0f};
    e.glows = true;
    return e;
}

ParticleEffect success() {
    ParticleEffect e;
    e.burst = 120;
    e.lifeMin = 1.2f;
    e.lifeMax = 2.2f;
    e.speedMin = 6.0f;
    e.speedMax = 12.0f;
    e.spread = 0.6f;
    e.gravity = -6.0f;
    e.drag = 0.6f;
    e.sizeStart = 0.5f;
    e.sizeEnd = 0.3f;
    e.colorStart = {1.0f, 0.9f, 0.3f, 1.0f};
    e.colorEnd = {0.4f, 1.0f, 0.6f, 0.0f};
    e.glows = true;
    return e;
}

// The upward part of relativeVelocity is the landing speed: with the default limit of 2.5, a fall
// at 3 m/s shows dust, while a prop sliding along the ground shows none.
void LandingDust::onCollisionEnter(const engine::Collision& c) {
    // Only the ground raises dust, and only when the prop came down onto it: a roof or a
    // standing wall is static world too, but no street.
    if (!c.gameObject || !c.gameObject->compareTag("Ground") || c.relativeVelocity.y < minimumSpeed)
        return;
    auto* world = engine().service<engine::ParticleWorld>();
    // The dust goes to the first contact point, so a collision that reports no contacts has to be
    // dropped before points[0] is read.
    if (c.contactCount == 0 || !world) return;
    world->emit(landingDust(), c.points[0].point, landingDust().burst);
}

void SuccessBurst::onEnable() {
    const engine::Camera* camera = engine::Camera::main(engine());
    auto* world = engine().service<engine::ParticleWorld>();
    if (!camera || !world) return;
    // With no subject to follow, the burst goes 10 units ahead of the camera, so it still appears
    // in front of the viewer.
    const Vec3 at = camera->subject ? *camera->subject
                                    : camera->gameObject().transform().position() +
                                          camera->gameObject().transform().forward() * 10.0f;
    world->emit(success(), at, success().burst);
}

const engine::CallTable& LandingDust::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<LandingDust>(
        Behaviour::callTable(), {}, {{"minimumSpeed", &LandingDust::minimumSpeed}});
    return table;
}

}  // namespace content::effects
