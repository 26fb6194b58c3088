#pragma once
// The navigation components scene files can name.
#include "engine/core/type_registry.hpp"

namespace engine {

void registerNavigationTypes(TypeRegistry& registry);

}  // namespace engine
