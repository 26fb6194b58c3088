#pragma once
// The city components scene files can name.
#include "engine/core/type_registry.hpp"

namespace game {

void registerCityTypes(engine::TypeRegistry& registry);

}  // namespace game
