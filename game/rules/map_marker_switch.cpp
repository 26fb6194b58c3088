/*
 * Sets the minimap marker once, at start, from the run's mode and the chosen family's level. The
 * three leveling methods differ only in the family they pass to applyRule.
 */
#include "game/rules/map_marker_switch.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/minimap.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

namespace {

void applyRule(MapMarkerSwitch& self, Family f) {
    const Session& run = session(self);
    auto* marker = self.getComponent<engine::MinimapMarker>();
    if (!marker) return;
    // A challenge level below 4 matches neither branch: at level 3 the marker stays as the scene
    // set it, at level 4 it is hidden.
    if (!run.challenge())
        marker->setEnabled(true);
    else if (run.level(f) >= 4)
        marker->setEnabled(false);
}

}  // namespace

void MapMarkerSwitch::start() {
    const Session& run = session(*this);
    if (run.chosen(Family::Dino)) dinoLeveling();
    if (run.chosen(Family::Gorilla)) gorillaLeveling();
    if (run.chosen(Family::Snake)) snakeLeveling();
}

void MapMarkerSwitch::dinoLeveling() {
    applyRule(*this, Family::Dino);
}
void MapMarkerSwitch::gorillaLeveling() {
    applyRule(*this, Family::Gorilla);
}
void MapMarkerSwitch::snakeLeveling() {
    applyRule(*this, Family::Snake);
}

}  // namespace game
