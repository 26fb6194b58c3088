/*
 * Enters Animator in a type registry under the name "Animator".
 */
#include "engine/animation/animation_types.hpp"

#include "engine/animation/animator.hpp"

namespace engine {

void registerAnimationTypes(TypeRegistry& r) {
    r.add<Animator>("Animator");
}

}  // namespace engine
