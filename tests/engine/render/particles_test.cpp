/*
 * Checks particle simulation in two layers: a ParticleWorld driven directly with emit, advance and
 * shake, and ParticleEmitter components that feed such a world while an Engine runs frames. Nearly
 * all tests start from one shared effect and override the fields they need fixed, so that ages,
 * speeds or counts can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/particles.hpp"

namespace engine {
namespace {

// Each minimum differs from its maximum, so bursts draw varied values. Tests that need exact
// numbers set both ends of a range to the same value.
ParticleEffect puff() {
    ParticleEffect e;
    e.lifeMin = 0.5f;
    e.lifeMax = 1.5f;
    e.speedMin = 2.0f;
    e.speedMax = 4.0f;
    e.spread = 1.0f;
    e.area = {1.0f, 0.0f, 1.0f};
    e.gravity = -9.81f;
    e.sizeStart = 1.0f;
    e.sizeEnd = 3.0f;
    e.colorStart = {1, 0, 0, 1};
    e.colorEnd = {0, 0, 1, 0};
    return e;
}

std::vector<Particle> run(std::uint32_t seed) {
    ParticleWorld w(seed);
    w.emit(puff(), {0, 1, 0}, 50);
    for (int i = 0; i < 30; ++i) w.advance(1.0f / 60.0f);
    return w.particles();
}

TEST(Particles, TheSameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    const auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].life, b[i].life);
    }
    ASSERT_FALSE(c.empty());
    EXPECT_NE(a.front().position, c.front().position);
}

TEST(Particles, ABurstStartsInItsAreaWithinItsSpeedsAndFallsUnderGravity) {
    ParticleWorld w;
    ParticleEffect e = puff();
    e.spread = 0.0f;  // straight up
    w.emit(e, {10, 0, -5}, 40);
    ASSERT_EQ(w.particles().size(), 40u);
    for (const Particle& p : w.particles()) {
        // The area is a reach to either side of the emit position: with area.x = 1, x lies between
        // 9 and 11.
        EXPECT_LE(std::abs(p.position.x - 10.0f), 1.0f);
        EXPECT_LE(std::abs(p.position.z + 5.0f), 1.0f);
        EXPECT_NEAR(p.velocity.x, 0.0f, 1e-5f);
        EXPECT_GE(p.velocity.y, 2.0f);
        EXPECT_LE(p.velocity.y, 4.0f);
        EXPECT_GE(p.life, 0.5f);
        EXPECT_LE(p.life, 1.5f);
    }
    const float before = w.particles().front().velocity.y;
    w.advance(0.1f);
    // Gravity takes 9.81 * 0.1 = 0.981 off the upward speed. The front particle is still the same
    // one, since no life is shorter than 0.5 s.
    EXPECT_NEAR(w.particles().front().velocity.y, before - 0.981f, 1e-4f);
}

TEST(Particles, SizeAndColourRunFromBirthToDeathAndTheDeadAreDropped) {
    ParticleWorld w;
    ParticleEffect e = puff();
    e.lifeMin = e.lifeMax = 1.0f;
    w.emit(e, {0, 0, 0}, 3);
    w.advance(0.5f);
    ASSERT_EQ(w.particles().size(), 3u);
    const Particle& p = w.particles().front();
    // Halfway through a life of 1 s, size is midway from 1 to 3, and red and alpha are midway from
    // 1 to 0.
    EXPECT_NEAR(p.size(), 2.0f, 1e-4f);
    EXPECT_NEAR(p.color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color().a, 0.5f, 1e-4f);
    // Brings the age to 1.1 s, past the life of 1 s. The reference p must not be used after this
    // call, which removes the particles.
    w.advance(0.6f);
    EXPECT_TRUE(w.particles().empty());
}

TEST(Particles, PastTheCapTheOldestMakeRoom) {
    ParticleWorld w;
    ParticleEffect e = puff();
    e.lifeMin = e.lifeMax = 10.0f;
    w.emit(e, {0, 0, 0}, static_cast<int>(ParticleWorld::kMaxParticles));
    w.advance(1.0f);
    w.emit(e, {0, 0, 0}, 10);
    // With lives of 10 s nothing dies of age, so only the cap can hold the count down. The newest
    // sit at the back with age 0, and the front still belongs to the first burst.
    ASSERT_EQ(w.particles().size(), ParticleWorld::kMaxParticles);
    EXPECT_FLOAT_EQ(w.particles().back().age, 0.0f);
    EXPECT_FLOAT_EQ(w.particles().front().age, 1.0f);
}

TEST(Particles, ShakeAddsUpToALimitAndDiesAway) {
    ParticleWorld w;
    EXPECT_EQ(w.shakeOffset(1.0f), Vec3(0.0f));
    w.shake(1.0f);
    w.shake(1.0f);
    // Two shakes of 1 would add up to 2, but the strength stops at 1.5.
    EXPECT_FLOAT_EQ(w.shakeStrength(), 1.5f);
    EXPECT_NE(w.shakeOffset(0.3f), Vec3(0.0f));
    // Two seconds of steps; the strength must then be exactly zero, not just small.
    for (int i = 0; i < 120; ++i) w.advance(1.0f / 60.0f);
    EXPECT_EQ(w.shakeStrength(), 0.0f);
}

TEST(Particles, AnEmitterBurstsOnStartThenEmitsAtItsRateForItsDuration) {
    Engine e;
    e.addService<ParticleWorld>();
    GameObject& o = e.activeScene().createObject("Fire");
    o.transform().setPosition({3, 0, 0});
    ParticleEffect fx = puff();
    fx.burst = 5;
    fx.rate = 30.0f;
    fx.duration = 1.0f;
    // Nothing dies during the test, so the particle count equals the number emitted.
    fx.lifeMin = fx.lifeMax = 100.0f;
    o.addComponent<ParticleEmitter>(fx, 0.4f);
    e.frame(1.0f / 60.0f);
    const ParticleWorld& w = *e.service<ParticleWorld>();
    EXPECT_GE(w.particles().size(), 5u);
    EXPECT_GT(w.shakeStrength(), 0.0f);
    // With the first frame this makes 120 frames, or two seconds: twice the duration, so an
    // emitter that failed to stop would give about 65.
    for (int i = 0; i < 119; ++i) e.frame(1.0f / 60.0f);
    // 5 at once, then 30 a second for one second (give or take the frame on either end).
    EXPECT_NEAR(static_cast<double>(w.particles().size()), 35.0, 1.0);
}

TEST(Particles, ALocalDirectionTurnsWithTheEmitter) {
    Engine e;
    e.addService<ParticleWorld>();
    GameObject& o = e.activeScene().createObject("Breath");
    o.transform().setEulerAngles({0, 90, 0});  // forward is +x
    ParticleEffect fx = puff();
    fx.area = Vec3(0.0f);
    fx.spread = 0.0f;
    fx.gravity = 0.0f;
    fx.direction = {0, 0, 1};
    fx.localDirection = true;
    fx.burst = 4;
    o.addComponent<ParticleEmitter>(fx);
    e.frame(1.0f / 60.0f);
    for (const Particle& p : e.service<ParticleWorld>()->particles()) {
        // With no spread or gravity the whole speed, at least 2, goes along the turned direction;
        // 1.9 leaves some slack.
        EXPECT_GT(p.velocity.x, 1.9f);
        EXPECT_NEAR(p.velocity.z, 0.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace engine
