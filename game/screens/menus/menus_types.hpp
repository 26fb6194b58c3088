#pragma once
// The front-end components scene files can name.
#include "engine/core/type_registry.hpp"

namespace game {

void registerFrontendTypes(engine::TypeRegistry& registry);

}  // namespace game
