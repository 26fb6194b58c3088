#include "game/world/creature/slide_past.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

namespace {

// Below this share of the walking speed along the surface the walk meets the obstacle dead on.
constexpr float kDeadOn = 0.05f;
// An obstacle whose middle lies this near the touching point is narrow: a pole, a post.
constexpr float kNarrow = 1.0f;

engine::Vec3 flat(const engine::Vec3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

engine::Vec3 SlidePast::slide(const engine::Vec3& velocity, const Obstacle& obstacle,
                              float minSlide) {
    const engine::Vec3 walk = flat(velocity);
    const float speed = glm::length(walk);
    engine::Vec3 n = flat(obstacle.normal);
    const float nl = glm::length(n);
    if (speed < 1e-4f || nl < 1e-4f) return velocity;
    n /= nl;
    const float into = glm::dot(walk, n);
    if (into >= 0.0f) return velocity;
    engine::Vec3 along = walk - n * into;
    float alongSpeed = glm::length(along);
    if (alongSpeed < kDeadOn * speed) {
        if (!obstacle.offset) return {along.x, velocity.y, along.z};
        // Round a pole on the side the creature already stands on (the right if dead centre).
        const engine::Vec3 across{-n.z, 0.0f, n.x};
        along = across * (glm::dot(*obstacle.offset, across) < 0.0f ? -1.0f : 1.0f);
        alongSpeed = 1.0f;
    }
    along *= std::max(alongSpeed, minSlide * speed) / alongSpeed;
    return {along.x, velocity.y, along.z};
}

void SlidePast::note(const engine::Collision& collision) {
    // Loose bodies are pushed by the physics; only what stands still holds the creature.
    if (collision.rigidbody || !collision.gameObject) return;
    const engine::Vec3 ahead = flat(transform().forward());
    const engine::Vec3 middle = flat(collision.gameObject->transform().position());
    for (const engine::ContactPoint& c : collision.contacts()) {
        // The ground and what the creature stands on.
        if (std::abs(c.normal.y) > 0.5f) continue;
        engine::Vec3 n = flat(c.normal);
        if (glm::length(n) < 1e-4f) continue;
        n = glm::normalize(n);
        if (blocking_ && glm::dot(n, ahead) >= glm::dot(blocking_->normal, ahead)) continue;
        Obstacle o{n, std::nullopt};
        if (glm::length(flat(c.point) - middle) < kNarrow)
            o.offset = flat(transform().position()) - middle;
        blocking_ = o;
    }
}

void SlidePast::onCollisionEnter(const engine::Collision& collision) {
    note(collision);
}

void SlidePast::onCollisionStay(const engine::Collision& collision) {
    note(collision);
}

void SlidePast::fixedUpdate() {
    const std::optional<Obstacle> blocking = blocking_;
    blocking_.reset();
    auto* body = getComponent<engine::Rigidbody>();
    if (!blocking || !body || body->isKinematic()) return;
    body->setVelocity(slide(body->velocity(), *blocking, minSlide));
}

const engine::CallTable& SlidePast::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<SlidePast>(
        Behaviour::callTable(), {}, {{"minSlide", &SlidePast::minSlide, {0, 1}}});
    return table;
}

}  // namespace game
