/*
 * Turns the running score into a whole number each frame and ends a level whose eating objective
 * is met. start clears the score and the target flag; update then publishes the floored score in
 * two statics, which LevelScreen reads to credit coins and to take points back on a restart.
 * Success has two steps: ScoreChecker claims the ending and shows the effect, and the delayed
 * success asks the screen for its completion step.
 */
#include "game/screens/hud/level_goals.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/rules/level_ending.hpp"
#include "game/rules/world_rules.hpp"
#include "game/state/level_state.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

namespace {

// The largest whole number not above the score, kept inside the int range.
int floorOf(float score) {
    const double f = std::floor(static_cast<double>(score));
    // NaN would pass through the clamp, and casting it to int is undefined, so it counts as 0.
    if (std::isnan(f)) return 0;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Both int limits are exact in a double, so the clamped value fits the cast. A score of -2.5
    // gives -3, not -2.
    return static_cast<int>(std::clamp(f, lo, hi));
}

}  // namespace

void LevelGoals::start() {
    currentscore = 0;
    currentLevelscore = 0;
    levelState(*this).resetScore();
    levelState(*this).checkTarget = false;
    // Each family shows its own level (the dinosaurs' when no family is chosen).
    const Session& run = session(*this);
    const Family shown = run.family().value_or(Family::Dino);
    if (engine::Text* label = Level.get()) label->text = std::to_string(run.level(shown));
}

void LevelGoals::update() {
    currentscore = floorOf(levelState(*this).score());
    if (engine::Text* label = SText.get()) label->text = std::to_string(currentscore);
    currentLevelscore = currentscore;
    if (eatingSuccessDue(levelState(*this), session(*this))) ScoreChecker();
}

void LevelGoals::ScoreChecker() {
    // Cleared before the ending is claimed, so the flag is used up even when tryEnd refuses.
    levelState(*this).checkTarget = false;
    if (!LevelEnding::tryEnd(LevelOutcome::Completed, "the eating objective's success")) return;
    if (LevelScreen* s = screen.get()) {
        s->showSuccessEffect();
        s->ClearUI();
    } else {
        engine::log().error("{}: no in-level screen set; the success shows nothing", name());
    }
    // The string has to match the name in callTable, through which the delayed call finds the
    // method.
    invoke("success", 3.0f);
}

void LevelGoals::success() {
    if (LevelScreen* s = screen.get()) s->Complete();
}

const engine::CallTable& LevelGoals::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<LevelGoals>(
        Behaviour::callTable(),
        {{"ScoreChecker", &LevelGoals::ScoreChecker}, {"success", &LevelGoals::success}},
        {{"screen", &LevelGoals::screen},
         {"SText", &LevelGoals::SText},
         {"Level", &LevelGoals::Level}});
    return table;
}

}  // namespace game
