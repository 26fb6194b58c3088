#include "game/state/run_state.hpp"

#include "engine/core/component.hpp"
#include "game/state/level_state.hpp"
#include "game/state/session.hpp"
#include "game/state/wallet.hpp"

namespace game {

void installRunState(engine::Engine& engine) {
    // The tests' fixture installs them before a test adds the engine services as well.
    if (!engine.service<Session>()) engine.addService<Session>(engine);
    if (!engine.service<Wallet>()) engine.addService<Wallet>(engine);
    if (!engine.service<LevelState>()) engine.addService<LevelState>();
}

Session& session(const engine::Component& from) {
    return from.engine().require<Session>();
}

Wallet& wallet(const engine::Component& from) {
    return from.engine().require<Wallet>();
}

LevelState& levelState(const engine::Component& from) {
    return from.engine().require<LevelState>();
}

}  // namespace game
