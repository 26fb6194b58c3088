#pragma once
// The selection statics of each family, for the code that treats the three families alike.
#include "game/frontend/dino_selection_zr.hpp"
#include "game/frontend/gorilla_selection_zr.hpp"
#include "game/frontend/snake_selection_zr.hpp"
#include "game/state/family.hpp"

namespace game {

// The creature the family's screen opens on (its `checkAnimal`).
inline int& shownCreatureOf(Family f) {
    switch (f) {
        case Family::Gorilla:
            return Gorilla_Selection_ZR::checkAnimal;
        case Family::Snake:
            return Snake_Selection_ZR::checkAnimal;
        case Family::Dino:
            break;
    }
    return Dino_Selection_ZR::checkAnimal;
}

// The creature the family plays (its `playerSelectionIndex`).
inline int& selectionIndexOf(Family f) {
    switch (f) {
        case Family::Gorilla:
            return Gorilla_Selection_ZR::playerSelectionIndex;
        case Family::Snake:
            return Snake_Selection_ZR::playerSelectionIndex;
        case Family::Dino:
            break;
    }
    return Dino_Selection_ZR::playerSelectionIndex;
}

}  // namespace game
