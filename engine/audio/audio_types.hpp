#pragma once
// The audio components scene files can name.
#include "engine/core/type_registry.hpp"

namespace engine {

void registerAudioTypes(TypeRegistry& registry);

}  // namespace engine
