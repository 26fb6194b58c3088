/*
 * Keeps one ending per level in static state that the whole game shares: tryEnd decides the
 * outcome, tryShow lets its dialog through once, and credit pays the score. Nothing but reset()
 * reopens the level.
 */
#include "game/rules/level_ending.hpp"

#include "engine/core/log.hpp"
#include "game/state/wallet.hpp"

namespace game {

std::string_view toString(LevelOutcome outcome) {
    switch (outcome) {
        case LevelOutcome::Completed:
            return "completion";
        case LevelOutcome::Failed:
            return "failure";
        case LevelOutcome::None:
            break;
    }
    return "no ending";
}

void LevelEnding::reset() {
    outcome_ = LevelOutcome::None;
    shown_ = false;
    credited_ = 0;
    line_.clear();
}

bool LevelEnding::tryEnd(LevelOutcome outcome, std::string_view cause) {
    if (outcome == LevelOutcome::None) return false;
    if (ended()) {
        engine::log().debug("{} ignored: the level already ended in {}", cause, toString(outcome_));
        return false;
    }
    outcome_ = outcome;
    return true;
}

bool LevelEnding::tryShow(LevelOutcome outcome, std::string_view cause) {
    if (outcome == LevelOutcome::None) return false;
    // A dialog step may come with no ending decided before it; it then takes the level itself.
    if (!ended()) outcome_ = outcome;
    if (outcome_ != outcome || shown_) {
        engine::log().debug("{} ignored: the level already ended in {}", cause, toString(outcome_));
        return false;
    }
    shown_ = true;
    return true;
}

int LevelEnding::credit(Wallet& wallet, int levelScore) {
    // credited_ starts at 0 and only grows within a level, so the gain fits an int. With 300
    // credited, a score of 450 adds 150; a repeated or lower score adds 0.
    if (levelScore <= credited_) return 0;
    const long long gain = static_cast<long long>(levelScore) - credited_;
    wallet.credit(gain);
    credited_ = levelScore;
    return static_cast<int>(gain);
}

}  // namespace game
