/*
 * Records how the level ended and keeps the first outcome until reset. tryEnd claims the outcome,
 * tryShow separately admits one showing of it, and credit pays the level score into the saved
 * balance. They share state that reset clears, so without a reset a second level could neither end
 * nor be shown.
 */
#include "game/missions/level_ending.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.hpp"
#include "game/state/saved_keys.hpp"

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
    // A showing may come without an earlier tryEnd and then claims the outcome itself. After that
    // only the same outcome passes, and only once.
    if (!ended()) outcome_ = outcome;
    if (outcome_ != outcome || shown_) {
        engine::log().debug("{} ignored: the level already ended in {}", cause, toString(outcome_));
        return false;
    }
    shown_ = true;
    return true;
}

int LevelEnding::credit(engine::PrefsStore& store, int levelScore) {
    // Only the part above what was already paid counts: calls with 30, 50 and 40 add 30, 20 and 0.
    if (levelScore <= credited_) return 0;
    // The balance is a 32-bit key: add in 64 bits and stop at its ceiling.
    const long long gain = static_cast<long long>(levelScore) - credited_;
    const long long balance = static_cast<long long>(store.getInt(keys::Score)) + gain;
    store.setInt(keys::Score,
                 static_cast<int>(std::min<long long>(balance, static_cast<long long>(INT32_MAX))));
    credited_ = levelScore;
    return static_cast<int>(gain);
}

}  // namespace game
