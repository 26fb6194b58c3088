/*
 * Sets this object's minimap marker once, at start, from the saved mode and level of each family
 * whose mode is 1. A later change to those saved values has no effect until a leveling method is
 * called again.
 */
#include "game/missions/disable_map.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/minimap.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

// In challenge mode a level below 4 leaves the marker as it was: level 3 changes nothing, level 4
// disables it.
void applyRule(DisableMap& self, Family f) {
    const engine::PrefsStore& store = prefs(self);
    auto* marker = self.getComponent<engine::MinimapMarker>();
    if (!marker) return;
    if (store.getInt(keys::ChallengeMode) != 1)
        marker->setEnabled(true);
    else if (store.getInt(keys::forFamily(f).currentLevel) >= 4)
        marker->setEnabled(false);
}

}  // namespace

void DisableMap::start() {
    const engine::PrefsStore& store = prefs(*this);
    if (store.getInt(keys::dino_Mode) == 1) dinoLeveling();
    if (store.getInt(keys::gorilla_Mode) == 1) gorillaLeveling();
    if (store.getInt(keys::snake_Mode) == 1) snakeLeveling();
}

void DisableMap::dinoLeveling() {
    applyRule(*this, Family::Dino);
}
void DisableMap::gorillaLeveling() {
    applyRule(*this, Family::Gorilla);
}
void DisableMap::snakeLeveling() {
    applyRule(*this, Family::Snake);
}

}  // namespace game
