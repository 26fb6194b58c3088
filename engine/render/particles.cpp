/*
 * Simulates particles and plays effects. ParticleEmitter works out how many are due, from the
 * burst at start and the rate in each update, and passes its effect to ParticleWorld::emit, which
 * copies look and motion into new particles with random variation. advance then ages, moves and
 * removes them. Screen shake is a separate strength in the same world: blows raise it, advance
 * fades it, and shakeOffset turns it into a sway.
 */
#include "engine/render/particles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

namespace {

constexpr float kShakeLimit = 1.5f;
constexpr float kShakeFadePerSecond = 4.0f;

Color mixColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Two unit vectors at right angles to `d`.
void basisAround(const Vec3& d, Vec3& u, Vec3& v) {
    // A nearly vertical `d` is almost parallel to kUp, and their cross product would be too short
    // to normalise reliably, so kRight steps in.
    const Vec3 helper = std::abs(d.y) < 0.9f ? kUp : kRight;
    u = glm::normalize(glm::cross(d, helper));
    // Already of unit length, because `d` and `u` are unit vectors at right angles.
    v = glm::cross(d, u);
}

}  // namespace

float Particle::size() const {
    // At age 1 of a life of 4, t is 0.25, so a size going from 0.5 to 1.5 is 0.75.
    const float t = std::clamp(progress(), 0.0f, 1.0f);
    return sizeStart + (sizeEnd - sizeStart) * t;
}

Color Particle::color() const {
    return mixColor(colorStart, colorEnd, std::clamp(progress(), 0.0f, 1.0f));
}

void ParticleWorld::emit(const ParticleEffect& e, const Vec3& at, int count) {
    if (count <= 0) return;
    const float length = glm::length(e.direction);
    // A direction of almost no length has no usable heading; up replaces it and avoids a division
    // by zero.
    const Vec3 dir = length > 1e-6f ? e.direction / length : kUp;
    Vec3 u, v;
    basisAround(dir, u, v);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position =
            at + Vec3(random_.range(-e.area.x, e.area.x), random_.range(-e.area.y, e.area.y),
                      random_.range(-e.area.z, e.area.z));
        // A direction in a cone round `dir`, wider with the spread.
        const float turn = random_.range(0.0f, 6.2831853f);
        // Spread 0.5 tilts by up to 45 degrees and 1 by up to 90; at 0 the particle leaves exactly
        // along `dir`.
        const float tilt = std::clamp(e.spread, 0.0f, 1.0f) * random_.range(0.0f, 1.5707963f);
        // The three axes are perpendicular unit vectors, so `d` has unit length and the speed
        // drawn below is the true start speed.
        const Vec3 d =
            std::cos(tilt) * dir + std::sin(tilt) * (std::cos(turn) * u + std::sin(turn) * v);
        p.velocity = d * random_.range(e.speedMin, e.speedMax);
        // A floor on life, since progress divides by it.
        p.life = std::max(random_.range(e.lifeMin, e.lifeMax), 0.01f);
        p.sizeStart = e.sizeStart;
        p.sizeEnd = e.sizeEnd;
        p.colorStart = e.colorStart;
        p.colorEnd = e.colorEnd;
        p.glows = e.glows;
        p.gravity = e.gravity;
        p.drag = e.drag;
        // New particles go to the end and the removal in advance keeps the order, so the front
        // holds the earliest emitted, which the trim below relies on.
        particles_.push_back(p);
    }
    // The oldest make room, all at once: erasing the front per particle made a burst at the
    // cap cost its size times the whole list.
    if (particles_.size() > kMaxParticles)
        particles_.erase(particles_.begin(),
                         particles_.end() - static_cast<std::ptrdiff_t>(kMaxParticles));
}

void ParticleWorld::advance(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += p.gravity * dt;
        // Stops at zero, so a long frame halts a particle instead of reversing it: drag 3 with dt
        // 0.5 would otherwise give a factor of -0.5.
        p.velocity *= std::max(0.0f, 1.0f - p.drag * dt);
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // The proportional part alone would never quite reach zero; the small constant part finishes
    // the fade. From 1 with dt 0.1 it leaves 1 - 0.4 - 0.005 = 0.595.
    shake_ = std::max(0.0f, shake_ - shake_ * kShakeFadePerSecond * dt - 0.05f * dt);
}

// Particles do not record a scene, so unloading one scene drops them all, along with the shake.
void ParticleWorld::sceneUnloaded(Scene&) {
    particles_.clear();
    shake_ = 0.0f;
}

void ParticleWorld::shake(float strength) {
    // Negative strengths count as zero, so a blow cannot weaken the shake. 1.2 plus 0.5 stops at
    // 1.5.
    shake_ = std::clamp(shake_ + std::max(strength, 0.0f), 0.0f, kShakeLimit);
}

// Depends only on the time and the current strength, so repeated calls within a frame agree. The
// sway stays within 1, 0.7 and 0.5 times the strength along x, y and z.
Vec3 ParticleWorld::shakeOffset(float time) const {
    if (shake_ <= 0.0f) return Vec3(0.0f);
    // Incommensurate frequencies: a sway that never repeats visibly.
    return shake_ * Vec3(std::sin(time * 37.0f) * 0.6f + std::sin(time * 23.0f) * 0.4f,
                         std::sin(time * 41.0f + 1.3f) * 0.7f,
                         std::sin(time * 29.0f + 2.1f) * 0.5f);
}

void ParticleEmitter::emitHere(int count) {
    ParticleWorld* world = engine().service<ParticleWorld>();
    if (count <= 0 || !world) return;
    if (!effect.localDirection) {
        world->emit(effect, transform().position(), count);
        return;
    }
    // Turns a copy: `effect.direction` must stay in local space, or each emission would add the
    // rotation again.
    ParticleEffect turned = effect;
    turned.direction = transform().rotation() * effect.direction;
    world->emit(turned, transform().position(), count);
}

void ParticleEmitter::start() {
    emitHere(effect.burst);
    if (ParticleWorld* world = engine().service<ParticleWorld>(); world && shakeOnStart > 0.0f)
        world->shake(shakeOnStart);
}

void ParticleEmitter::update() {
    if (effect.rate <= 0.0f) return;
    const float dt = engine().deltaTime();
    elapsed_ += dt;
    // A negative duration never ends. The update that passes the end emits nothing: with duration
    // 1 and steps of 0.4, the updates at 0.4 and 0.8 emit and the one at 1.2 does not.
    if (effect.duration >= 0.0f && elapsed_ > effect.duration) return;
    // The fraction left after whole particles carries over, so low rates still emit: 30 a second
    // at 60 frames a second owes 0.5 a frame, one particle every second frame.
    owed_ += effect.rate * dt;
    const int count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    emitHere(count);
}

// The effect's settings as fields of their own, so that a scene file tunes each.
const CallTable& ParticleEmitter::callTable() const {
    // The settings sit inside `effect`, where a pointer to an emitter member cannot reach, so they
    // go through getter and setter pairs; shakeOnStart is a direct member and needs none.
    static const CallTable table = CallTable::of<ParticleEmitter>(
        Behaviour::callTable(), {},
        {{"burst", [](const ParticleEmitter& p) { return p.effect.burst; },
          [](ParticleEmitter& p, int v) { p.effect.burst = v; }},
         {"rate", [](const ParticleEmitter& p) { return p.effect.rate; },
          [](ParticleEmitter& p, float v) { p.effect.rate = v; }},
         {"duration", [](const ParticleEmitter& p) { return p.effect.duration; },
          [](ParticleEmitter& p, float v) { p.effect.duration = v; }},
         {"lifeMin", [](const ParticleEmitter& p) { return p.effect.lifeMin; },
          [](ParticleEmitter& p, float v) { p.effect.lifeMin = v; }},
         {"lifeMax", [](const ParticleEmitter& p) { return p.effect.lifeMax; },
          [](ParticleEmitter& p, float v) { p.effect.lifeMax = v; }},
         {"direction", [](const ParticleEmitter& p) { return p.effect.direction; },
          [](ParticleEmitter& p, Vec3 v) { p.effect.direction = v; }},
         {"localDirection", [](const ParticleEmitter& p) { return p.effect.localDirection; },
          [](ParticleEmitter& p, bool v) { p.effect.localDirection = v; }},
         {"speedMin", [](const ParticleEmitter& p) { return p.effect.speedMin; },
          [](ParticleEmitter& p, float v) { p.effect.speedMin = v; }},
         {"speedMax", [](const ParticleEmitter& p) { return p.effect.speedMax; },
          [](ParticleEmitter& p, float v) { p.effect.speedMax = v; }},
         {"spread", [](const ParticleEmitter& p) { return p.effect.spread; },
          [](ParticleEmitter& p, float v) { p.effect.spread = v; }},
         {"area", [](const ParticleEmitter& p) { return p.effect.area; },
          [](ParticleEmitter& p, Vec3 v) { p.effect.area = v; }},
         {"gravity", [](const ParticleEmitter& p) { return p.effect.gravity; },
          [](ParticleEmitter& p, float v) { p.effect.gravity = v; }},
         {"drag", [](const ParticleEmitter& p) { return p.effect.drag; },
          [](ParticleEmitter& p, float v) { p.effect.drag = v; }},
         {"sizeStart", [](const ParticleEmitter& p) { return p.effect.sizeStart; },
          [](ParticleEmitter& p, float v) { p.effect.sizeStart = v; }},
         {"sizeEnd", [](const ParticleEmitter& p) { return p.effect.sizeEnd; },
          [](ParticleEmitter& p, float v) { p.effect.sizeEnd = v; }},
         {"colorStart", [](const ParticleEmitter& p) { return p.effect.colorStart; },
          [](ParticleEmitter& p, Color v) { p.effect.colorStart = v; }},
         {"colorEnd", [](const ParticleEmitter& p) { return p.effect.colorEnd; },
          [](ParticleEmitter& p, Color v) { p.effect.colorEnd = v; }},
         {"glows", [](const ParticleEmitter& p) { return p.effect.glows; },
          [](ParticleEmitter& p, bool v) { p.effect.glows = v; }},
         {"shakeOnStart", &ParticleEmitter::shakeOnStart}});
    return table;
}

}  // namespace engine
