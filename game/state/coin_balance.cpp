#include "game/state/coin_balance.hpp"

#include <algorithm>
#include <cstdint>

#include "game/state/saved_keys.hpp"

namespace game {

int CoinBalance::get(const engine::PrefsStore& store) {
    return store.getInt(keys::Score);
}

int CoinBalance::add(engine::PrefsStore& store, long long amount) {
    const long long sum = static_cast<long long>(get(store)) + amount;
    const int next = static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
    store.setInt(keys::Score, next);
    return next;
}

}  // namespace game
