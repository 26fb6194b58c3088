#pragma once
// Internal: the collider pairs that touch after each step, and the enter/stay/exit events that
// come from comparing them with the pairs of the step before. Pairs are ordered by the creation
// order of their objects (then of their colliders), never by address, so events come out in
// the same order on every run.
#include <compare>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/collision.hpp"

namespace engine::detail {

enum class PairKind : std::uint8_t { None, Collision, Trigger };
enum class Phase : std::uint8_t { Enter, Stay, Exit };

struct PairKey {
    unsigned long long objectA = 0, colliderA = 0, objectB = 0, colliderB = 0;
    auto operator<=>(const PairKey&) const = default;
};

struct TouchPoint {
    Vec3 onA{0.0f};
    Vec3 onB{0.0f};
    // From B towards A.
    Vec3 normal{0.0f};
    float separation = 0.0f;
};

// One pair touching after this step; A sorts before B.
struct Touch {
    PairKey key;
    Collider* a = nullptr;
    Collider* b = nullptr;
    PairKind kind = PairKind::None;
    std::uint8_t count = 0;
    std::uint32_t firstPoint = 0;
    // Before this step, and a step earlier (what an entering pair hit each other with).
    Vec3 velocityA{0.0f};
    Vec3 velocityB{0.0f};
    Vec3 approachA{0.0f};
    Vec3 approachB{0.0f};
};

struct PairEvent {
    Phase phase = Phase::Enter;
    PairKind kind = PairKind::None;
    Collider* a = nullptr;
    Collider* b = nullptr;
    // Index into the touches of this step; -1 for exits.
    int touch = -1;
};

class ContactTracker {
  public:
    struct Velocities {
        Vec3 now{0.0f};
        Vec3 earlier{0.0f};
    };

    void begin();
    // Touching points of the pair (a, b), seen from a; a and b in any order. A pair may come
    // in several parts (one per contact manifold); they are merged.
    using Key = std::pair<unsigned long long, unsigned long long>;
    void add(Collider* a, const Key& ka, Collider* b, const Key& kb, PairKind kind,
             const TouchPoint* points, int count, const Velocities& va, const Velocities& vb);
    // Sorts this step's pairs, compares them with the last step's and lists the events.
    const std::vector<PairEvent>& finish();
    const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    std::span<const TouchPoint> points(const Touch& t) const {
        return {points_.data() + t.firstPoint, t.count};
    }
    // Exits for every pair of a collider that is going away, dropped from the known pairs.
    std::vector<PairEvent> forget(Collider& c);
    void clear();
    std::size_t touching() const { return known_.size(); }

  private:
    struct Known {
        PairKey key;
        Collider* a = nullptr;
        Collider* b = nullptr;
        PairKind kind = PairKind::None;
    };
    struct Order {
        PairKey key;
        std::uint32_t index;
    };

    void count(const std::vector<Known>& pairs, int delta);

    std::vector<Touch> raw_;
    std::vector<TouchPoint> rawPoints_;
    std::vector<Order> order_;
    std::vector<Touch> touches_;
    std::vector<TouchPoint> points_;
    std::vector<Known> known_;
    std::vector<Known> next_;
    std::vector<PairEvent> events_;
};

}  // namespace engine::detail
