#pragma once
// The creature components scene files can name.
#include "engine/core/type_registry.hpp"

namespace game {

void registerCreatureTypes(engine::TypeRegistry& registry);

}  // namespace game
