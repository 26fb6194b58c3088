#pragma once
// The ad classes that scene files name.
#include "engine/core/type_registry.hpp"

namespace game {

void registerAdsTypes(engine::TypeRegistry& registry);

}  // namespace game
