/*
 * Shows score gains by cycling through a fixed set of text objects, one per call.
 */
#include "game/city/floating_point.hpp"

#include <cstdio>

#include "engine/core/game_object.hpp"

namespace game {

void FloatingPoint::start() {
    instance = engine::Handle<FloatingPoint>(*this);
    index = 0;
}

// Seven significant digits without trailing zeros: 10 gives "+10" and 2.5 gives "+2.5".
std::string FloatingPoint::label(float score) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(score));
    return std::string("+") + digits;
}

void FloatingPoint::showFloatingText(float score) {
    if (floatingText.empty()) return;
    // Wraps round: with three texts, index 3 becomes 0.
    if (index < 0 || static_cast<std::size_t>(index) >= floatingText.size()) index = 0;
    engine::Text* text = floatingText[static_cast<std::size_t>(index)].get();
    // Advances before the null check, so a missing text costs one call and does not block the
    // cycle.
    ++index;
    if (!text) return;
    text->gameObject().setActive(true);
    text->text = label(score);
}

const engine::CallTable& FloatingPoint::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<FloatingPoint>(
        Behaviour::callTable(), {}, {{"floatingText", &FloatingPoint::floatingText}});
    return table;
}

}  // namespace game
