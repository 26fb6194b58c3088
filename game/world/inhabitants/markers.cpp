#include "game/world/inhabitants/markers.hpp"

namespace game {

bool namedAfter(std::string_view victim, std::string_view marker) {
    if (!victim.starts_with(marker)) return false;
    const std::string_view number = victim.substr(marker.size());
    return number.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view kindOf(std::string_view victim) {
    const std::size_t end = victim.find_last_not_of("0123456789");
    return victim.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

int showMatching(const MarkerList& markers, std::string_view name) {
    int matched = 0;
    for (const auto& h : markers) {
        engine::GameObject* m = h.get();
        if (!m || !namedAfter(name, m->name())) continue;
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
