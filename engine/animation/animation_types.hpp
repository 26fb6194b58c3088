#pragma once
// The animation components scene files can name.
#include "engine/core/type_registry.hpp"

namespace engine {

void registerAnimationTypes(TypeRegistry& registry);

}  // namespace engine
