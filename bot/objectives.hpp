#pragma once
// The level's objective rows as the in-level screen shows them ("ANIMALS 1 / 2"): which kinds
// of thing are still wanted.
#include <string>
#include <vector>

#include "bot/screen_view.hpp"
#include "bot/world_view.hpp"

namespace bot {

struct ObjectiveRow {
    // The row's name as shown ("ANIMALS", "SIGNAL BUSES").
    std::string name;
    Sighting kind = Sighting::Animal;
    int count = 0;
    // -1 when no total stands on its line.
    int total = -1;
    bool done() const { return total >= 0 && count >= total; }
};

std::vector<ObjectiveRow> readObjectives(const ScreenView& screen);

// What to go for: the kinds of the rows not yet done; every kind the map marks when no row
// can be read.
std::vector<Sighting> wantedKinds(const std::vector<ObjectiveRow>& rows);

// A whole number written in `text` (the first run of digits), or -1.
int numberIn(const std::string& text);

}  // namespace bot
