/*
 * Keeps the coin balance in the saved store and passes each new value to its watchers. Both credit
 * and spend end in set, which stores before it notifies, so a listener that asks for the balance
 * gets the new one.
 */
#include "game/state/wallet.hpp"

#include <algorithm>
#include <cstdint>

#include "game/state/saved_keys.hpp"

namespace game {

engine::PrefsStore& Wallet::store() const {
    return engine_.require<engine::PrefsStore>();
}

int Wallet::balance() const {
    return store().getInt(keys::Score);
}

int Wallet::credit(long long amount) {
    if (amount <= 0) return balance();
    // A balance of 2147483000 plus 1000 makes 2147484000, which is stored as 2147483647.
    const long long sum = static_cast<long long>(balance()) + amount;
    set(static_cast<int>(std::min<long long>(sum, INT32_MAX)));
    return balance();
}

bool Wallet::spend(long long amount) {
    if (amount < 0 || amount > balance()) return false;
    set(static_cast<int>(balance() - amount));
    return true;
}

void Wallet::set(int next) {
    store().setInt(keys::Score, next);
    std::erase_if(watchers_, [](const auto& w) { return !w.first; });
    // A copy: a listener may watch or unwatch while it runs.
    const auto watchers = watchers_;
    // The owner is tested again because an earlier listener may have destroyed it.
    for (const auto& [owner, listener] : watchers)
        if (owner && listener) listener(next);
}

void Wallet::watch(engine::Component& owner, Listener listener) {
    unwatch(owner);
    watchers_.emplace_back(engine::Handle<engine::Component>(owner), std::move(listener));
}

void Wallet::unwatch(const engine::Component& owner) {
    std::erase_if(watchers_, [&](const auto& w) { return w.first.get() == &owner; });
}

}  // namespace game
