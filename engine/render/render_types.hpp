#pragma once
// The render components scene files can name.
#include "engine/core/type_registry.hpp"

namespace engine {

void registerRenderTypes(TypeRegistry& registry);

}  // namespace engine
