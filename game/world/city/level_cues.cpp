/*
 * Looks up the level's sound player and pop-up pool through the engine service; the result is null
 * without the service or with an empty handle, so callers must test it.
 */
#include "game/world/city/level_cues.hpp"

#include "engine/core/engine.hpp"
#include "game/world/city/level_sounds.hpp"
#include "game/world/city/score_popups.hpp"

namespace game {

LevelSounds* levelSounds(engine::Engine& engine) {
    const LevelCues* cues = engine.service<LevelCues>();
    return cues ? cues->sounds.get() : nullptr;
}

ScorePopups* scorePopups(engine::Engine& engine) {
    const LevelCues* cues = engine.service<LevelCues>();
    return cues ? cues->popups.get() : nullptr;
}

}  // namespace game
