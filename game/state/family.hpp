#pragma once
// The three creature families, always tested in this order.
#include <array>

#include "engine/core/binding_value.hpp"

namespace game {

enum class Family { Dino, Gorilla, Snake };

inline constexpr std::array<Family, 3> kFamilies{Family::Dino, Family::Gorilla, Family::Snake};

// The families' names in scene files ("Dino", "Gorilla", "Snake").
const engine::EnumNames& enumNames(Family);

}  // namespace game
