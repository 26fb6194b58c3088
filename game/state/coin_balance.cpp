/*
 * Changes the saved coin balance and passes each new value to the watching components, saving it
 * before they hear of it.
 */
#include "game/state/coin_balance.hpp"

#include <algorithm>
#include <cstdint>

#include "game/state/saved_keys.hpp"

namespace game {

int CoinBalance::get(const engine::PrefsStore& store) {
    return store.getInt(keys::Score);
}

int CoinBalance::add(engine::PrefsStore& store, long long amount) {
    // Widened before adding: 2147483600 plus 100 is held at 2147483647.
    const long long sum = static_cast<long long>(get(store)) + amount;
    const int next = static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
    store.setInt(keys::Score, next);
    tell(next);
    return next;
}

void CoinBalance::watch(engine::Component& owner, Listener listener) {
    // Dropping the old entry first keeps one listener per owner.
    unwatch(owner);
    watchers_.emplace_back(engine::Handle<engine::Component>(owner), std::move(listener));
}

void CoinBalance::unwatch(const engine::Component& owner) {
    std::erase_if(watchers_, [&](const auto& w) { return w.first.get() == &owner; });
}

void CoinBalance::tell(int balance) {
    std::erase_if(watchers_, [](const auto& w) { return !w.first; });
    // A copy: a listener may watch or unwatch while it runs.
    const auto watchers = watchers_;
    // The owner is tested again because an earlier listener may have destroyed it.
    for (const auto& [owner, listener] : watchers)
        if (owner && listener) listener(balance);
}

}  // namespace game
