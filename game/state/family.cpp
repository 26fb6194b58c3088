/*
 * Supplies the table that links Family values to their scene-file names; the unnamed parameter
 * only selects the overload.
 */
#include "game/state/family.hpp"

namespace game {

const engine::EnumNames& enumNames(Family) {
    static const engine::EnumNames names{{"Dino", static_cast<int>(Family::Dino)},
                                         {"Gorilla", static_cast<int>(Family::Gorilla)},
                                         {"Snake", static_cast<int>(Family::Snake)}};
    return names;
}

}  // namespace game
