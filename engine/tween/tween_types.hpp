#pragma once
// The tween components scene files can name.
#include "engine/core/type_registry.hpp"

namespace engine {

void registerTweenTypes(TypeRegistry& registry);

}  // namespace engine
