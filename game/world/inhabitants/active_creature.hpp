#pragma once
// The creature the player steers in this level: the chosen family's content holder's
// Players element at that family's selection index.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

// The families are tested in the order dinosaur, gorilla, snake and a later match overrides
// an earlier one. Null (logged once by the caller if it cares) when no family is chosen, the
// holder is missing, or the index names no creature.
engine::GameObject* activeCreatureOfChosenFamily(const engine::Component& from);

}  // namespace game
