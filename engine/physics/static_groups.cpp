// Static groups: a city's standing props as a few compounds instead of thousands of objects,
// so Bullet's per-object loops and our per-step passes do not grow with the props. A piece
// leaves its group for good when it moves, gets a body, changes, or is disabled or destroyed.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_state.hpp"

namespace engine::detail {

namespace {

// Side of a group's cell on the ground plane. Larger cells mean fewer objects for Bullet to
// walk each step, but every pair of a body with a group re-reads all of the group's pieces
// when one of them leaves; 32 m made the rampage frame cheapest (idle_city_bench).
constexpr float kCellSize = 32.0f;
// Colliders larger than this (the ground, long walls) stand alone: in a group they would make
// its bounds overlap everything around.
constexpr float kLargestPiece = kCellSize;

std::uint64_t cellKey(int x, int z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
           static_cast<std::uint32_t>(z);
}

btCompoundShape& compoundOf(const PhysicsEntry& g) {
    return *static_cast<btCompoundShape*>(g.groupShape.get());
}

}  // namespace

PhysicsEntry& WorldState::groupAt(const Vec3& point) {
    const int x = static_cast<int>(std::floor(point.x / kCellSize));
    const int z = static_cast<int>(std::floor(point.z / kCellSize));
    PhysicsEntry*& slot = groupByCell[cellKey(x, z)];
    if (slot) return *slot;
    auto g = std::make_unique<PhysicsEntry>();
    g->kind = EntryKind::Static;
    g->merged = true;
    g->groupNumber = groups.size();
    g->compound = true;
    g->motion = Motion::Static;
    g->group = filterGroup(Motion::Static, false);
    g->mask = filterMask(Motion::Static, false);
    g->groupShape.reset(new btCompoundShape(true));
    g->plain = std::make_unique<btCollisionObject>();
    g->object = g->plain.get();
    btCollisionObject& o = *g->object;
    o.setCollisionShape(g->groupShape.get());
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    o.setUserPointer(g.get());
    // Pieces are placed relative to the cell's corner, where floats are fine-grained.
    btTransform origin(
        btQuaternion::getIdentity(),
        btVector3(static_cast<float>(x) * kCellSize, 0.0f, static_cast<float>(z) * kCellSize));
    o.setWorldTransform(origin);
    o.setInterpolationWorldTransform(origin);
    o.forceActivationState(ISLAND_SLEEPING);
    slot = g.get();
    groups.push_back(std::move(g));
    return *slot;
}

bool WorldState::joinGroup(Collider& c) {
    if (!groupStatics || c.standsAlone_ || c.isTrigger() || c.isConcave()) return false;
    Transform& t = c.transform();
    BuiltShape built = c.buildShape(glm::abs(t.lossyScale()));
    if (built.borrowed) return false;
    const btTransform pose =
        toBt(t.position(), t.rotation()) *
        btTransform(btQuaternion::getIdentity(), toBt(c.center() * t.lossyScale()));
    btVector3 lo, hi;
    built.shape->getAabb(pose, lo, hi);
    const btVector3 size = hi - lo;
    if (size.x() > kLargestPiece || size.y() > kLargestPiece || size.z() > kLargestPiece)
        return false;

    PhysicsEntry& g = groupAt(toVec3((lo + hi) * 0.5f));
    compoundOf(g).addChildShape(g.object->getWorldTransform().inverse() * pose, built.shape.get());
    c.group_ = &g;
    c.groupIndex_ = static_cast<int>(g.parts.size());
    g.parts.push_back(&c);
    g.partKeys.push_back(orderKey(c));
    g.shapes.push_back(std::move(built.shape));
    t.watchChanges(pieceMoves);
    dirtyGroups.push_back(&g);
    return true;
}

void WorldState::leaveGroup(Collider& c) {
    PhysicsEntry& g = *c.group_;
    const int removed = c.groupIndex_;
    const int last = static_cast<int>(g.parts.size()) - 1;
    // Bullet moves the last child into the freed index; the lists follow it.
    compoundOf(g).removeChildShapeByIndex(removed);
    const auto i = static_cast<std::size_t>(removed);
    std::swap(g.parts[i], g.parts.back());
    std::swap(g.partKeys[i], g.partKeys.back());
    std::swap(g.shapes[i], g.shapes.back());
    g.parts.pop_back();
    g.partKeys.pop_back();
    g.shapes.pop_back();
    if (removed != last) g.parts[i]->groupIndex_ = removed;
    remapGroupContacts(g, removed, last);
    c.transform().unwatchChanges();
    c.group_ = nullptr;
    c.groupIndex_ = -1;
    dirtyGroups.push_back(&g);
}

void WorldState::remapGroupContacts(const PhysicsEntry& g, int removed, int last) {
    // Pairs Bullet steps next time rebuild their contacts from the changed compound anyway;
    // a sleeping body's pair is not stepped and would keep naming the old child indices.
    const int n = dispatcher.getNumManifolds();
    for (int m = 0; m < n; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const bool first = manifold->getBody0() == g.object;
        if (!first && manifold->getBody1() != g.object) continue;
        bool gone = false;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            btManifoldPoint& p = manifold->getContactPoint(j);
            int& index = first ? p.m_index0 : p.m_index1;
            if (index == removed)
                gone = true;
            else if (index == last)
                index = removed;
        }
        if (gone) manifold->clearManifold();
    }
}

void WorldState::refreshGroups() {
    if (dirtyGroups.empty()) return;
    std::sort(dirtyGroups.begin(), dirtyGroups.end(),
              [](const PhysicsEntry* a, const PhysicsEntry* b) {
                  return a->groupNumber < b->groupNumber;
              });
    dirtyGroups.erase(std::unique(dirtyGroups.begin(), dirtyGroups.end()), dirtyGroups.end());
    for (PhysicsEntry* g : dirtyGroups) {
        if (g->parts.empty()) {
            removeFromBullet(*g);
            continue;
        }
        compoundOf(*g).recalculateLocalAabb();
        if (g->inWorld)
            world.updateSingleAabb(g->object);
        else
            addToBullet(*g);
    }
    dirtyGroups.clear();
    touched = true;
}

void WorldState::releaseMovedPieces() {
    if (pieceMoves.empty()) return;
    for (Transform* t : pieceMoves.take())
        for (Collider* c : t->gameObject().getComponents<Collider>()) {
            if (!c->group_) continue;
            c->standsAlone_ = true;
            resolve(*c);
        }
}

}  // namespace engine::detail
