#pragma once
// Particles as render data: effects (what a puff of dust or a fireball looks like), a service
// that simulates every live particle on the CPU each frame with its own seeded random source,
// and an emitter component that plays an effect where its object stands. The window client
// draws them all in one instanced draw; headless runs simulate the same particles.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/service.hpp"
#include "engine/ui/color.hpp"

namespace engine {

class Engine;

struct ParticleEffect {
    // A burst of this many at once, then `rate` per second for `duration` seconds (0 = none,
    // negative = for as long as the emitter lives).
    int burst = 0;
    float rate = 0.0f;
    float duration = 0.0f;
    // Seconds each particle lives, picked in [min, max].
    float lifeMin = 1.0f, lifeMax = 1.0f;
    // Start velocity: `direction` times a speed in [min, max], turned by up to `spread` (0 = along
    // the direction, 1 = any way in the half space around it).
    Vec3 direction{0.0f, 1.0f, 0.0f};
    // The direction is in the emitter's own space (turns with it), not the world's.
    bool localDirection = false;
    float speedMin = 1.0f, speedMax = 1.0f;
    float spread = 0.3f;
    // Start positions in a box of this half size round the emitter.
    Vec3 area{0.0f};
    // Metres per second squared along y (negative falls), and the share of speed lost a second.
    float gravity = 0.0f;
    float drag = 0.0f;
    // Sizes (metres across) and colours from birth to death.
    float sizeStart = 0.5f, sizeEnd = 0.5f;
    Color colorStart{1.0f, 1.0f, 1.0f, 1.0f};
    Color colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
    // Lit by nothing and added onto the picture (fire, sparks) instead of laid over it (dust).
    bool glows = false;
};

struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float life = 1.0f;
    float sizeStart = 0.5f, sizeEnd = 0.5f;
    float gravity = 0.0f, drag = 0.0f;
    Color colorStart, colorEnd;
    bool glows = false;

    float progress() const { return life > 0.0f ? age / life : 1.0f; }
    float size() const;
    Color color() const;
};

class ParticleWorld : public Service {
  public:
    // Past this many the oldest make room: an effect storm costs a bounded frame.
    static constexpr std::size_t kMaxParticles = 6000;

    static constexpr int kServiceOrder = serviceOrder::kParticles;

    explicit ParticleWorld(std::uint32_t seed = 0x5eed0fu) : random_(seed) {}

    // A burst of `count` particles of the effect at a point.
    void emit(const ParticleEffect& effect, const Vec3& at, int count);
    void advance(float deltaTime) override;
    void sceneUnloaded(Scene& scene) override;

    const std::vector<Particle>& particles() const { return particles_; }
    void clear() { particles_.clear(); }

    // Screen shake: strength in metres of camera sway, fading over about half a second; blows
    // add up to a limit.
    void shake(float strength);
    float shakeStrength() const { return shake_; }
    // The camera's sway for this frame, from the elapsed time (smooth, not random).
    Vec3 shakeOffset(float time) const;

  private:
    Random random_;
    std::vector<Particle> particles_;
    float shake_ = 0.0f;
};

// Plays an effect where its object stands: the burst on start, then the steady rate. Without a
// ParticleWorld service (added at start-up) it shows nothing.
class ParticleEmitter : public Behaviour {
  public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleEffect effect, float shakeOnStart = 0.0f)
        : effect(std::move(effect)), shakeOnStart(shakeOnStart) {}

    ParticleEffect effect;
    // A blow the camera feels when the effect starts.
    float shakeOnStart = 0.0f;

    const CallTable& callTable() const override;

    void start() override;
    void update() override;

  private:
    void emitHere(int count);

    float elapsed_ = 0.0f;
    float owed_ = 0.0f;
};

}  // namespace engine
