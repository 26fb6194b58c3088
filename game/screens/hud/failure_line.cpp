/*
 * Puts the level's ending line on this object's text at each enabling, unless that line is empty.
 */
#include "game/screens/hud/failure_line.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/rules/level_ending.hpp"

namespace game {

void FailureLine::onEnable() {
    auto* label = getComponent<engine::Text>();
    if (label && !LevelEnding::line().empty()) label->text = LevelEnding::line();
}

}  // namespace game
