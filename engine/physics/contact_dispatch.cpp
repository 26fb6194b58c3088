// After each step: the collider pairs that touch, diffed with the last step's, told to the
// behaviours of both sides.
#include "engine/core/game_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_state.hpp"

namespace engine {

Transform& Collision::transform() const {
    return gameObject->transform();
}

namespace detail {

namespace {

// A trigger on either side makes a trigger pair, provided one side is not static. Otherwise at
// least one side must be dynamic, so two kinematic solids, or a kinematic one on static ground,
// report nothing.
PairKind classify(const PhysicsEntry& ea, const PhysicsEntry& eb) {
    const bool bodyA = ea.kind != EntryKind::Static;
    const bool bodyB = eb.kind != EntryKind::Static;
    if (ea.trigger || eb.trigger) return bodyA || bodyB ? PairKind::Trigger : PairKind::None;
    const bool dynamicA = bodyA && ea.motion == Motion::Dynamic;
    const bool dynamicB = bodyB && eb.motion == Motion::Dynamic;
    return dynamicA || dynamicB ? PairKind::Collision : PairKind::None;
}

// Maps an event to a single hook bit, which dispatch tests against the listener masks and call
// switches on.
std::uint32_t hookBit(Phase phase, PairKind kind) {
    if (kind == PairKind::Trigger) {
        return phase == Phase::Enter  ? kHookTriggerEnter
               : phase == Phase::Stay ? kHookTriggerStay
                                      : kHookTriggerExit;
    }
    return phase == Phase::Enter  ? kHookCollisionEnter
           : phase == Phase::Stay ? kHookCollisionStay
                                  : kHookCollisionExit;
}

// Whether the two objects' boxes, as the broadphase last measured them, come within touching
// distance. Bullet keeps a manifold while the broadphase pair lasts, and a point made as one
// shape went into the other is never dropped when it passes right through (its distance only
// grows more negative): the boxes tell that they parted.
bool boxesMeet(const btCollisionObject& a, const btCollisionObject& b) {
    const btBroadphaseProxy* pa = a.getBroadphaseHandle();
    const btBroadphaseProxy* pb = b.getBroadphaseHandle();
    // Without a proxy there are no boxes to compare, so the manifold's word is taken.
    if (!pa || !pb) return true;
    // A gap wider than kTouchDistance on one axis is enough to prove that they parted.
    for (int i = 0; i < 3; ++i)
        if (pa->m_aabbMin[i] > pb->m_aabbMax[i] + kTouchDistance ||
            pb->m_aabbMin[i] > pa->m_aabbMax[i] + kTouchDistance)
            return false;
    return true;
}

}  // namespace

// An attached entry takes the velocities of its rigidbody's own entry, and static world gives
// default ones. A dynamic body answers with stored values, because by now the solver has changed
// the velocity that Bullet holds.
ContactTracker::Velocities WorldState::velocityOf(const PhysicsEntry& e) const {
    switch (e.kind) {
        case EntryKind::Static:
            return {};
        case EntryKind::Attached:
            return e.rigidbody && e.rigidbody->entry_ ? velocityOf(*e.rigidbody->entry_)
                                                      : ContactTracker::Velocities{};
        case EntryKind::Body:
            if (e.motion == Motion::Dynamic) return {e.velocityBeforeStep, e.velocityStepBefore};
            // Kinematic bodies have the velocity Bullet derived from their move this step.
            const Vec3 v = toVec3(e.body()->getLinearVelocity());
            return {v, v};
    }
    return {};
}

// Reduces each Bullet manifold to one collider pair with its touching points and gives it to
// contacts. begin must come before the first add and finish after the last, as finish returns the
// events to dispatch.
void WorldState::collectAndDispatch() {
    contacts.begin();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const auto* ea = static_cast<const PhysicsEntry*>(m->getBody0()->getUserPointer());
        const auto* eb = static_cast<const PhysicsEntry*>(m->getBody1()->getUserPointer());
        if (!ea || !eb || ea->dead || eb->dead) continue;
        const PairKind kind = classify(*ea, *eb);
        if (kind == PairKind::None || !boxesMeet(*m->getBody0(), *m->getBody1())) continue;
        TouchPoint points[kMaxContactPoints];
        int count = 0;
        PhysicsEntry::Part a, b;
        int indexA = 0, indexB = 0;
        for (int j = 0; j < n && count < kMaxContactPoints; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // Bullet also keeps points whose shapes are slightly apart; those beyond
            // kTouchDistance are no touch.
            if (p.getDistance() > kTouchDistance) continue;
            // The first touching point decides which collider of each side the pair is about.
            // Later points on another child of a compound are dropped: child indices 0, 0, 1 keep
            // the first two. For other shapes the index is not compared, since on a mesh, for
            // example, it can name a triangle.
            if (!a.collider) {
                a = ea->partAt(p.m_index0);
                b = eb->partAt(p.m_index1);
                indexA = p.m_index0;
                indexB = p.m_index1;
                if (!a.collider || !b.collider) break;
            } else if ((ea->compound && p.m_index0 != indexA) ||
                       (eb->compound && p.m_index1 != indexB)) {
                continue;
            }
            points[count++] = {toVec3(p.getPositionWorldOnA()), toVec3(p.getPositionWorldOnB()),
                               toVec3(p.m_normalWorldOnB), p.getDistance()};
        }
        // When no point was close enough the pair is not added, so it does not count as touching
        // in this step.
        if (!a.collider || !b.collider || count == 0) continue;
        contacts.add(a.collider, a.key, b.collider, b.key, kind, points, count, velocityOf(*ea),
                     velocityOf(*eb));
    }
    dispatch(contacts.finish());
}

namespace {

// Trigger hooks receive only the other collider; the Collision passed along is left at its
// defaults for them.
void call(Behaviour& b, std::uint32_t bit, const Collision& collision, Collider& other) {
    switch (bit) {
        case kHookCollisionEnter:
            b.onCollisionEnter(collision);
            break;
        case kHookCollisionStay:
            b.onCollisionStay(collision);
            break;
        case kHookCollisionExit:
            b.onCollisionExit(collision);
            break;
        case kHookTriggerEnter:
            b.onTriggerEnter(other);
            break;
        case kHookTriggerStay:
            b.onTriggerStay(other);
            break;
        case kHookTriggerExit:
            b.onTriggerExit(other);
            break;
        default:
            break;
    }
}

}  // namespace

// Tells each event twice, once from the view of either collider, with self and other swapped.
void WorldState::dispatch(const std::vector<PairEvent>& list) {
    for (const PairEvent& ev : list) {
        const std::uint32_t bit = hookBit(ev.phase, ev.kind);
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? ev.a : ev.b;
            Collider* other = side == 0 ? ev.b : ev.a;
            // The collider's own object hears it, then the object holding its body.
            ListenerCache* targets[2] = {&self->listeners_, nullptr};
            GameObject* objects[2] = {&self->gameObject(), nullptr};
            Rigidbody* body = bodyOf(*self);
            // A body on the collider's own object is not added as a second target, or its
            // behaviours would hear the event twice.
            if (body && &body->gameObject() != objects[0]) {
                targets[1] = &body->listeners_;
                objects[1] = &body->gameObject();
            }
            // Both refreshed before either is used.
            std::uint32_t heard = targets[0]->hooks(*objects[0]);
            if (targets[1]) heard |= targets[1]->hooks(*objects[1]);
            // Leaves before a Collision is filled in that nobody on this side would hear.
            if (!(heard & bit)) continue;

            Collision collision;
            if (ev.kind == PairKind::Collision) {
                collision.collider = other;
                collision.gameObject = &other->gameObject();
                collision.rigidbody = bodyOf(*other);
                collision.thisCollider = self;
                // A negative index means there is no touch record, and then the relative velocity
                // stays zero and the contact count 0.
                if (ev.touch >= 0) {
                    const Touch& t = contacts.touch(ev.touch);
                    const bool enter = ev.phase == Phase::Enter;
                    const Vec3 va = enter ? t.approachA : t.velocityA;
                    const Vec3 vb = enter ? t.approachB : t.velocityB;
                    // Touch data is stored from the view of a, so for b the difference, the
                    // positions and the normal are reversed. If a moves at 3 and b at 1 along x, a
                    // hears -2 and b hears 2.
                    collision.relativeVelocity = side == 0 ? vb - va : va - vb;
                    int i = 0;
                    for (const TouchPoint& p : contacts.points(t))
                        collision.points[static_cast<std::size_t>(i++)] = {
                            side == 0 ? p.onB : p.onA, side == 0 ? p.normal : -p.normal,
                            p.separation, self, other};
                    collision.contactCount = i;
                }
            }
            for (int k = 0; k < 2; ++k) {
                // heard combined both targets, so each one's own mask has to be tested again.
                if (!targets[k] || !(targets[k]->mask & bit)) continue;
                // By index, re-reading the size: a hook may add components (they wait for
                // the next event, when the cache refreshes).
                const std::vector<Behaviour*>& listeners = targets[k]->listeners;
                for (std::size_t i = 0; i < listeners.size(); ++i) {
                    Behaviour* b = listeners[i];
                    // The mask speaks for the object as a whole, so each behaviour is asked
                    // itself. Whether it is enabled is read just before the call, because an
                    // earlier hook may have switched it off.
                    if (!b->overrides(bit) || !b->isActiveAndEnabled()) continue;
                    // Counts hook calls made, not pairs, so one event can add several.
                    ++events;
                    call(*b, bit, collision, *other);
                }
            }
        }
    }
}

}  // namespace detail
}  // namespace engine
