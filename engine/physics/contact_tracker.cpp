/*
 * Turns the touches reported during one step into an ordered list of enter, stay and exit events.
 * add() collects raw touches between begin() and finish(); finish() sorts them, merges those with
 * equal keys and walks the result side by side with the sorted pairs kept from the last step.
 * Those kept pairs also feed the pairs_ counter of their colliders, so any change to the list has
 * to adjust the counters too. Event indices refer to the merged touches, which the next finish()
 * or clear() replaces.
 */
#include "engine/physics/internal/contact_tracker.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"

namespace engine::detail {

void ContactTracker::begin() {
    raw_.clear();
    rawPoints_.clear();
}

void ContactTracker::add(Collider* a, const Key& oa, Collider* b, const Key& ob, PairKind kind,
                         const TouchPoint* points, int count, const Velocities& va,
                         const Velocities& vb) {
    // The smaller key becomes A, so (a, b) and (b, a) give one PairKey: keys (7, 1) and (3, 2) are
    // stored as {3, 2, 7, 1}.
    const bool swap = ob < oa;
    Touch& t = raw_.emplace_back();
    t.kind = kind;
    t.a = swap ? b : a;
    t.b = swap ? a : b;
    t.key = swap ? PairKey{ob.first, ob.second, oa.first, oa.second}
                 : PairKey{oa.first, oa.second, ob.first, ob.second};
    const Velocities& first = swap ? vb : va;
    const Velocities& second = swap ? va : vb;
    t.velocityA = first.now;
    t.velocityB = second.now;
    t.approachA = first.earlier;
    t.approachB = second.earlier;
    t.firstPoint = static_cast<std::uint32_t>(rawPoints_.size());
    t.count = static_cast<std::uint8_t>(std::min(count, kMaxContactPoints));
    for (int i = 0; i < t.count; ++i) {
        TouchPoint p = points[i];
        if (swap) {
            std::swap(p.onA, p.onB);
            // The normal runs from B towards A, so exchanging the sides reverses it.
            p.normal = -p.normal;
        }
        rawPoints_.push_back(p);
    }
}

void ContactTracker::count(const std::vector<Known>& pairs, int delta) {
    for (const Known& k : pairs) {
        k.a->pairs_ += delta;
        k.b->pairs_ += delta;
    }
}

const std::vector<PairEvent>& ContactTracker::finish() {
    // Sort small keys, not the touches; ties keep Bullet's (deterministic) manifold order.
    order_.clear();
    for (std::uint32_t i = 0; i < raw_.size(); ++i) order_.push_back({raw_[i].key, i});
    std::sort(order_.begin(), order_.end(), [](const Order& x, const Order& y) {
        return x.key != y.key ? x.key < y.key : x.index < y.index;
    });
    // Several manifolds of one collider pair become one touch.
    touches_.clear();
    points_.clear();
    for (const Order& o : order_) {
        const Touch& r = raw_[o.index];
        // Sorting has put equal keys side by side, so looking at the last touch is enough. The
        // first part supplies kind and velocities.
        const bool merge = !touches_.empty() && touches_.back().key == r.key;
        if (!merge) {
            touches_.push_back(r);
            touches_.back().firstPoint = static_cast<std::uint32_t>(points_.size());
            touches_.back().count = 0;
        }
        Touch& t = touches_.back();
        // Merged parts share one limit: if it were 4, parts of 3 and 3 points would keep 3 + 1.
        for (std::uint32_t i = 0; i < r.count && t.count < kMaxContactPoints; ++i, ++t.count)
            points_.push_back(rawPoints_[r.firstPoint + i]);
    }

    events_.clear();
    next_.clear();
    std::size_t k = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        const Touch& t = touches_[i];
        // Both lists are sorted by key. Known pairs 1, 3 against touches 2, 3 give Exit 1, Enter
        // 2, Stay 3.
        for (; k < known_.size() && known_[k].key < t.key; ++k)
            events_.push_back({Phase::Exit, known_[k].kind, known_[k].a, known_[k].b, -1});
        const int index = static_cast<int>(i);
        if (k < known_.size() && known_[k].key == t.key) {
            if (known_[k].kind == t.kind) {
                events_.push_back({Phase::Stay, t.kind, t.a, t.b, index});
            } else {
                // Became a trigger pair, or lost its body: the old kind ends, the new begins.
                events_.push_back({Phase::Exit, known_[k].kind, known_[k].a, known_[k].b, -1});
                events_.push_back({Phase::Enter, t.kind, t.a, t.b, index});
            }
            ++k;
        } else {
            events_.push_back({Phase::Enter, t.kind, t.a, t.b, index});
        }
        next_.push_back({t.key, t.a, t.b, t.kind});
    }
    for (; k < known_.size(); ++k)
        events_.push_back({Phase::Exit, known_[k].kind, known_[k].a, known_[k].b, -1});
    count(known_, -1);
    count(next_, +1);
    std::swap(known_, next_);
    return events_;
}

std::vector<PairEvent> ContactTracker::forget(Collider& c) {
    std::vector<PairEvent> out;
    if (c.pairs_ == 0) return out;
    // Erasing keeps the remaining pairs sorted, which the walk in finish() depends on.
    std::erase_if(known_, [&](const Known& k) {
        if (k.a != &c && k.b != &c) return false;
        out.push_back({Phase::Exit, k.kind, k.a, k.b, -1});
        --k.a->pairs_;
        --k.b->pairs_;
        return true;
    });
    return out;
}

void ContactTracker::clear() {
    // Must run while known_ still lists the pairs and their colliders are alive.
    count(known_, -1);
    raw_.clear();
    rawPoints_.clear();
    touches_.clear();
    points_.clear();
    known_.clear();
    events_.clear();
}

}  // namespace engine::detail
