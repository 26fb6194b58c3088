/*
 * Registers GameManager under the type name scene files use.
 */
#include "game/support/support_types.hpp"

#include "game/support/game_manager.hpp"

namespace game {

void registerSupportTypes(engine::TypeRegistry& r) {
    r.add<GameManager>("GameManager");
}

}  // namespace game
