#pragma once
// The three creature families, always tested in this order.
#include <array>

namespace game {

enum class Family { Dino, Gorilla, Snake };

inline constexpr std::array<Family, 3> kFamilies{Family::Dino, Family::Gorilla, Family::Snake};

}  // namespace game
