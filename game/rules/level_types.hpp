#pragma once
// The level rules' components scene files can name.
#include "engine/core/type_registry.hpp"

namespace game {

void registerMissionsTypes(engine::TypeRegistry& registry);

}  // namespace game
