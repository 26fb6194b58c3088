#pragma once
// The support components scene files can name.
#include "engine/core/type_registry.hpp"

namespace game {

void registerSupportTypes(engine::TypeRegistry& registry);

}  // namespace game
