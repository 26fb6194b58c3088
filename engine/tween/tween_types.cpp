/*
 * Registers RotationTween with the type registry under its own class name.
 */
#include "engine/tween/tween_types.hpp"

#include "engine/tween/rotation_tween.hpp"

namespace engine {

void registerTweenTypes(TypeRegistry& r) {
    r.add<RotationTween>("RotationTween");
}

}  // namespace engine
