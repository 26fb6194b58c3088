#pragma once
// Marker objects: inactive scene objects named after a kind of victim ("Man", "Cow"); a marker
// shows while a victim of its kind has just been eaten or caught. Victims of one kind are
// numbered after the first ("Cow", "Cow1", "Cow2"...), so a marker stands for its name
// followed by nothing but digits.
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

using MarkerList = std::vector<engine::Handle<engine::GameObject>>;

// How long the markers show after a meal or a catch, in seconds.
inline constexpr float kMarkerSeconds = 2.0f;

// Whether `victim` is `marker`'s kind: the same name, or it with a number after it.
bool namedAfter(std::string_view victim, std::string_view marker);
// The kind a victim's name stands for: the name without the number after it ("Cow" for "Cow12").
std::string_view kindOf(std::string_view victim);

// Activates every marker of the list that the victim `name` is named after; returns how many
// matched.
int showMatching(const MarkerList& markers, std::string_view name);

// Deactivates every marker of the list, over its own length; gone markers are skipped.
void hideAll(const MarkerList& markers);

}  // namespace game
