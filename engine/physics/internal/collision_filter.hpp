#pragma once
// Internal: which collision objects Bullet pairs up at all.
//
// Bullet's default filter puts static and kinematic objects in one group that never pairs with
// itself, so a kinematic body would never see a static trigger. Our groups say what each object
// is, and a pair forms only when it can produce an event: two solids need a dynamic body among
// them; a trigger needs a body (kinematic counts) on either side. Bullet's own group and mask
// test applies them, so no filter callback runs per pair. Triggers and meshes that move with a
// body are told to ignore it (and each other), see ignoreBody.

namespace engine::detail {

enum class Motion { Static, Kinematic, Dynamic };

enum FilterGroup : int {
    kStaticSolid = 1 << 0,
    kStaticTrigger = 1 << 1,
    kKinematicSolid = 1 << 2,
    kKinematicTrigger = 1 << 3,
    kDynamicSolid = 1 << 4,
    kDynamicTrigger = 1 << 5,
    kAllGroups = (1 << 6) - 1,
};

int filterGroup(Motion motion, bool trigger);
int filterMask(Motion motion, bool trigger);

}  // namespace engine::detail
