/*
 * Switches marker objects on by exact name and off wholesale; handles whose object is gone are
 * passed over, and markers sharing a name are all shown and counted.
 */
#include "game/world/inhabitants/markers.hpp"

namespace game {

int showMatching(const MarkerList& markers, std::string_view name) {
    int matched = 0;
    for (const auto& h : markers) {
        engine::GameObject* m = h.get();
        if (!m || m->name() != name) continue;
        m->setActive(true);
        ++matched;
    }
    return matched;
}

void hideAll(const MarkerList& markers) {
    for (const auto& h : markers)
        if (engine::GameObject* m = h.get()) m->setActive(false);
}

}  // namespace game
