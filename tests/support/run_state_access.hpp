#pragma once
// The run's services of a test engine, for the tests that set up or check the run state.
#include "engine/core/engine.hpp"
#include "game/state/level_state.hpp"
#include "game/state/session.hpp"
#include "game/state/wallet.hpp"

namespace game::test {

inline LevelState& levelOf(engine::Engine& e) {
    return e.require<LevelState>();
}
inline Session& sessionOf(engine::Engine& e) {
    return e.require<Session>();
}
inline Wallet& walletOf(engine::Engine& e) {
    return e.require<Wallet>();
}
// The running score of the level as if the level had scored exactly `points` so far.
inline void setLevelScore(engine::Engine& e, float points) {
    levelOf(e).resetScore();
    levelOf(e).scored(points);
}

}  // namespace game::test
