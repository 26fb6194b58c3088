#pragma once
// Marker objects: inactive scene objects whose names equal the names of victims; a marker
// shows while a victim of its name has just been eaten or caught.
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

using MarkerList = std::vector<engine::Handle<engine::GameObject>>;

// How long the markers show after a meal or a catch, in seconds.
inline constexpr float kMarkerSeconds = 2.0f;

// Activates every marker of the list named `name`; returns how many matched.
int showMatching(const MarkerList& markers, std::string_view name);

// Deactivates every marker of the list, over its own length; gone markers are skipped.
void hideAll(const MarkerList& markers);

}  // namespace game
