#pragma once
// The UI components scene files can name.
#include "engine/core/type_registry.hpp"

namespace engine {

void registerUiTypes(TypeRegistry& registry);

}  // namespace engine
