/*
 * start() registers the spawner with LevelCues, where other code can reach it through a handle.
 * From then on showFloatingText() moves a running index through the pool.
 */
#include "game/world/city/score_popups.hpp"

#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/world/city/level_cues.hpp"

namespace game {

void ScorePopups::start() {
    if (auto* cues = engine().service<LevelCues>())
        cues->popups = engine::Handle<ScorePopups>(*this);
    index = 0;
}

std::string ScorePopups::label(float score) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(score));
    return std::string("+") + digits;
}

void ScorePopups::showFloatingText(float score) {
    if (floatingText.empty()) return;
    // With three labels the index stands at 3 after the third call and returns to 0 here.
    if (index < 0 || static_cast<std::size_t>(index) >= floatingText.size()) index = 0;
    engine::Text* text = floatingText[static_cast<std::size_t>(index)].get();
    // Advanced before the null test, so a missing label costs one pop-up and the next call tries
    // the following slot.
    ++index;
    if (!text) return;
    text->gameObject().setActive(true);
    text->text = label(score);
}

const engine::CallTable& ScorePopups::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<ScorePopups>(
        Behaviour::callTable(), {}, {{"floatingText", &ScorePopups::floatingText}});
    return table;
}

}  // namespace game
