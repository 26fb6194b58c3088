#pragma once
// The in-level screen's components scene files can name.
#include "engine/core/type_registry.hpp"

namespace game {

void registerHudTypes(engine::TypeRegistry& registry);

}  // namespace game
