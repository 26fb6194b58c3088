/*
 * Looks up the session's chosen family and returns its active creature, or null when no family is
 * chosen or chosenCreature finds none.
 */
#include "game/inhabitants/active_creature.hpp"

#include "game/missions/game_dailogue.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

engine::GameObject* activeCreatureOfChosenFamily(const engine::Component& from) {
    const std::optional<Family> family = session(from).family();
    if (!family) return nullptr;
    return chosenCreature(*family);
}

}  // namespace game
