/*
 * Finds the steered creature by raising a question on the level's events and reading the answer
 * back; without events it returns null.
 */
#include "game/world/inhabitants/active_creature.hpp"

#include "game/state/world_events.hpp"

namespace game {

engine::GameObject* activeCreatureOfChosenFamily(const engine::Component& from) {
    WorldEvents* events = worldEvents(from);
    if (!events) return nullptr;
    ChosenCreatureAsked ask;
    events->chosenCreatureAsked.raise(ask);
    return ask.creature;
}

}  // namespace game
