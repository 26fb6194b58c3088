/*
 * Turns the saved mode flags into the creature being played, by finding the family marked 1 and
 * asking chosenCreature for its object.
 */
#include "game/inhabitants/active_creature.hpp"

#include "game/missions/game_dailogue.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

engine::GameObject* activeCreatureOfChosenFamily(const engine::Component& from) {
    const engine::PrefsStore& store = prefs(from);
    bool chosen = false;
    Family family = Family::Dino;
    for (Family f : kFamilies)
        if (store.getInt(keys::forFamily(f).mode) == 1) {
            chosen = true;
            family = f;
        }
    // family starts as Dino, so this flag is what tells a real dinosaur choice from no choice.
    if (!chosen) return nullptr;
    return chosenCreature(family);
}

}  // namespace game
