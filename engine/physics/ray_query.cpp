// Ray casts against the world as of the last step, filtered by layer and trigger flag.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_state.hpp"

namespace engine::detail {

namespace {

bool onLayer(const Collider& c, LayerMask mask) {
    return (mask & layerBit(c.gameObject().layer())) != 0;
}

struct NearestHit : btCollisionWorld::RayResultCallback {
    NearestHit(LayerMask m, bool t) : mask(m), triggers(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* e = static_cast<const PhysicsEntry*>(o->getUserPointer());
        if (!e || e->dead) return false;
        if (e->trigger && !triggers) return false;
        // A group's parts may sit on different layers; those are sorted out per part below.
        if (e->merged) return true;
        // So may a body's, but it has few: one with none on the mask is passed by without
        // testing the ray against its shapes.
        if (e->kind == EntryKind::Body)
            return std::any_of(e->parts.begin(), e->parts.end(),
                               [&](const Collider* c) { return c && onLayer(*c, mask); });
        return e->collider && onLayer(*e->collider, mask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const auto* e = static_cast<const PhysicsEntry*>(r.m_collisionObject->getUserPointer());
        // For a compound body Bullet reports the child shape's index here.
        const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = e->colliderAt(part);
        if (!c || !onLayer(*c, mask)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorld
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        collider = c;
        entry = e;
        return r.m_hitFraction;
    }

    LayerMask mask;
    bool triggers;
    btVector3 normal{0, 0, 0};
    Collider* collider = nullptr;
    const PhysicsEntry* entry = nullptr;
};

}  // namespace

std::optional<RaycastHit> WorldState::raycast(const Vec3& origin, const Vec3& direction,
                                              float maxDistance, LayerMask mask,
                                              QueryTriggers triggers) const {
    const float length = glm::length(direction);
    if (!(length > 1e-8f) || !(maxDistance > 0.0f) || mask == 0) return std::nullopt;
    // Bullet wants finite rays; this is far beyond any city. A hair more than asked, so that a
    // surface exactly at the ray's end (feet standing on the ground) is found despite rounding.
    constexpr float kSkin = 1e-3f;
    const float distance = std::min(maxDistance, 1e6f) + kSkin;
    const Vec3 d = direction / length;
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + d * distance);
    NearestHit hit(mask, triggers == QueryTriggers::Collide);
    world.rayTest(from, to, hit);
    if (!hit.collider) return std::nullopt;
    RaycastHit out;
    out.distance = std::min(hit.m_closestHitFraction * distance, maxDistance);
    out.point = origin + d * out.distance;
    const float n = hit.normal.length();
    out.normal = n > 0 ? toVec3(hit.normal / n) : -d;
    out.collider = hit.collider;
    out.rigidbody = hit.entry->kind == EntryKind::Static ? nullptr : hit.entry->rigidbody;
    return out;
}

}  // namespace engine::detail
