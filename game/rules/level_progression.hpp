#pragma once
// The rules that move a family along its ladder of ten levels: the unlock at completion, the
// level the next-level button starts (with the wrap after level 10), and the creature the
// game suggests when the coin balance now pays for one.
#include <optional>

#include "engine/core/random.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/state/family.hpp"

namespace game {

// The unlocked count after completing `current` with `unlocked` levels open: one more when the
// completed level is the highest open one, never beyond 10.
int unlockedAfterCompleting(int current, int unlocked);

// The level after `current`: the next one, or after level 10 a random level from 1 to 9.
int nextLevel(int current, engine::Random& random);

// The creature to suggest to a family with the saved coin balance (the first matching row
// of the suggestion table), or none.
std::optional<int> suggestedCreature(Family family, const engine::PrefsStore& store, int balance);

}  // namespace game
