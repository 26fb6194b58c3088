#pragma once
// The physics components scene files can name.
#include "engine/core/type_registry.hpp"

namespace engine {

void registerPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
