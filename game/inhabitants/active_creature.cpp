#include "game/inhabitants/active_creature.hpp"

#include "game/missions/script_holder.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

const FamilyContentHolder* holderOf(Family f) {
    switch (f) {
        case Family::Dino:
            return ScriptHolder::instance.get();
        case Family::Gorilla:
            return ScriptHolder_Two::instance.get();
        case Family::Snake:
            return ScriptHolder_Three::instance.get();
    }
    return nullptr;
}

}  // namespace

engine::GameObject* activeCreatureOfChosenFamily(const engine::Component& from) {
    const engine::PrefsStore& store = prefs(from);
    bool chosen = false;
    Family family = Family::Dino;
    for (Family f : kFamilies)
        if (store.getInt(keys::forFamily(f).mode) == 1) {
            chosen = true;
            family = f;
        }
    if (!chosen) return nullptr;
    const FamilyContentHolder* holder = holderOf(family);
    return holder ? holder->activeCreature() : nullptr;
}

}  // namespace game
