/*
 * Shows the level score as a whole number every frame and ends a challenge level once its eating
 * objective is met. start clears the shared counters and checkTarget; update refreshes the label,
 * then calls ScoreChecker when successDue holds. ScoreChecker claims the level's single ending
 * before it plays the effect and hides the controls, and success completes the level three seconds
 * later.
 */
#include "game/missions/game_handler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.hpp"
#include "game/missions/level_ending.hpp"
#include "game/state/level_state.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

namespace {

// The largest whole number not above the score, kept inside the int range.
int floorOf(float score) {
    // Double holds both int limits exactly, which float cannot do for the upper one. 12.9 gives
    // 12, -0.5 gives -1 and 3e9 gives 2147483647; NaN would pass through the clamp, so it leaves
    // before the cast.
    const double f = std::floor(static_cast<double>(score));
    if (std::isnan(f)) return 0;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(f, lo, hi));
}

}  // namespace

bool GameHandler::successDue(const Session& run) {
    return checkTarget && run.challenge();
}

void GameHandler::start() {
    currentscore = 0;
    currentLevelscore = 0;
    levelState(*this).resetScore();
    checkTarget = false;
    // Each family shows its own level (the dinosaurs' when no family is chosen).
    const Session& run = session(*this);
    const Family shown = run.family().value_or(Family::Dino);
    if (engine::Text* label = Level.get()) label->text = std::to_string(run.level(shown));
}

void GameHandler::update() {
    currentscore = floorOf(levelState(*this).score());
    if (engine::Text* label = SText.get()) label->text = std::to_string(currentscore);
    currentLevelscore = currentscore;
    if (successDue(session(*this))) ScoreChecker();
}

void GameHandler::ScoreChecker() {
    // Cleared before the claim, so the next update does not come back here even when the ending is
    // refused.
    checkTarget = false;
    if (!LevelEnding::tryEnd(LevelOutcome::Completed, "the eating objective's success")) return;
    showSuccessEffect();
    ClearUI();
    invoke("success", 3.0f);
}

void GameHandler::success() {
    Complete();
}

const engine::CallTable& GameHandler::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<GameHandler>(
        Game_Dailogue::callTable(),
        {{"ScoreChecker", &GameHandler::ScoreChecker}, {"success", &GameHandler::success}},
        {{"SText", &GameHandler::SText}, {"Level", &GameHandler::Level}});
    return table;
}

}  // namespace game
