/*
 * Chooses the Bullet group and mask of a collision object from its motion and trigger flag.
 * Bullet's default filter needs each side's group in the other's mask, so one missing bit is
 * enough to drop a pair.
 */
#include "engine/physics/internal/collision_filter.hpp"

namespace engine::detail {

int filterGroup(Motion motion, bool trigger) {
    switch (motion) {
        case Motion::Static:
            return trigger ? kStaticTrigger : kStaticSolid;
        case Motion::Kinematic:
            return trigger ? kKinematicTrigger : kKinematicSolid;
        case Motion::Dynamic:
            return trigger ? kDynamicTrigger : kDynamicSolid;
    }
    return kStaticSolid;
}

int filterMask(Motion motion, bool trigger) {
    constexpr int bodies = kKinematicSolid | kKinematicTrigger | kDynamicSolid | kDynamicTrigger;
    switch (motion) {
        case Motion::Static:
            // Static solids only matter to dynamic bodies and to triggers that move.
            return trigger ? bodies : kKinematicTrigger | kDynamicSolid | kDynamicTrigger;
        // Kinematic solids skip static solids and each other, as neither side could be pushed.
        case Motion::Kinematic:
            return trigger ? kAllGroups
                           : kStaticTrigger | kKinematicTrigger | kDynamicSolid | kDynamicTrigger;
        case Motion::Dynamic:
            return kAllGroups;
    }
    return 0;
}

}  // namespace engine::detail
