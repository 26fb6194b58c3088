#pragma once
// The coin balance, kept under the saved key keys::Score. It is a 32-bit value: every change is
// worked out in 64 bits and stops at the ends of the range, so a reward near the top leaves
// the balance at its ceiling instead of wrapping round to a debt.
#include "engine/prefs/prefs_store.hpp"

namespace game {

class CoinBalance {
  public:
    CoinBalance() = delete;

    static int get(const engine::PrefsStore& store);
    // Adds `amount` (negative takes it away) and returns the new balance.
    static int add(engine::PrefsStore& store, long long amount);
};

}  // namespace game
