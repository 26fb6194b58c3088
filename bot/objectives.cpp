/*
 * Rebuilds the level's objectives from the text on the screen, then reduces them to the kinds of
 * thing still to go for. Totals are separate elements, so they are matched to their rows by height
 * on the screen. The ScreenView must have been read with look beforehand; rows it does not show
 * are left out of the result.
 */
#include "bot/objectives.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/game_object.hpp"

namespace bot {

namespace {

struct RowKind {
    const char* element;
    Sighting kind;
};
constexpr RowKind kRows[] = {{"AnimalsRow", Sighting::Animal},
                             {"PeopleRow", Sighting::Person},
                             {"BusesRow", Sighting::Target},
                             {"BuildingsRow", Sighting::Target}};

}  // namespace

// Signs and separators are not understood: "-5" gives 5 and "1,250" gives 1.
int numberIn(const std::string& text) {
    auto d = std::find_if(text.begin(), text.end(),
                          [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (d == text.end()) return -1;
    long long n = 0;
    for (; d != text.end() && std::isdigit(static_cast<unsigned char>(*d)); ++d) {
        n = n * 10 + (*d - '0');
        // Checked after each digit, so n cannot overflow however long the run is, and what is
        // returned fits an int.
        if (n > 1'000'000'000) return -1;
    }
    return static_cast<int>(n);
}

std::vector<ObjectiveRow> readObjectives(const ScreenView& screen) {
    // The totals, by the line they stand on.
    std::vector<std::pair<float, int>> totals;
    for (const engine::UiNode& n : screen.elements())
        if (n.object->name() == "Total" && isUnder(*n.object, "LevelingBar"))
            totals.emplace_back(n.rect.center().y, numberIn(ScreenView::wordsOn(*n.object)));
    std::vector<ObjectiveRow> rows;
    for (const RowKind& k : kRows) {
        Seen row = screen.find(k.element, "LevelingBar");
        if (!row) continue;
        ObjectiveRow r;
        r.kind = k.kind;
        r.name = screen.label("Name", k.element);
        // A count without digits becomes 0, while an unreadable total stays -1, which keeps the
        // row from being done.
        r.count = std::max(0, numberIn(screen.label("Count", k.element)));
        // A total must lie within half the row's height plus 1, and the closest wins. For a row 40
        // high the limit is 21: a total 18 away is taken, then replaced by one 12 away.
        float nearest = row.rect.height * 0.5f + 1.0f;
        for (const auto& [y, total] : totals)
            if (std::abs(y - row.rect.center().y) < nearest) {
                nearest = std::abs(y - row.rect.center().y);
                r.total = total;
            }
        rows.push_back(r);
    }
    return rows;
}

// Buses and buildings are both Target, so that kind stays wanted, listed once, until both rows are
// done. All rows done gives an empty list, unlike no rows at all.
std::vector<Sighting> wantedKinds(const std::vector<ObjectiveRow>& rows) {
    std::vector<Sighting> kinds;
    for (const ObjectiveRow& r : rows)
        if (!r.done() && std::find(kinds.begin(), kinds.end(), r.kind) == kinds.end())
            kinds.push_back(r.kind);
    if (rows.empty()) kinds = {Sighting::Animal, Sighting::Person, Sighting::Target};
    return kinds;
}

}  // namespace bot
