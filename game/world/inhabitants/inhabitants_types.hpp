#pragma once
// The inhabitants' components scene files can name.
#include "engine/core/type_registry.hpp"

namespace game {

void registerInhabitantsTypes(engine::TypeRegistry& registry);

}  // namespace game
