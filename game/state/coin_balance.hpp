#pragma once
// The coin balance, kept under the saved key keys::Score. It is a 32-bit value: every change is
// worked out in 64 bits and stops at the ends of the range, so a reward near the top leaves
// the balance at its ceiling instead of wrapping round to a debt.
//
// Every change goes through add(), which tells the components watching the balance (the coin
// labels of the screens, the shop's not-enough-coins message) at once, so none of them shows a
// stale balance after a reward, a purchase or a video.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace game {

class CoinBalance {
  public:
    CoinBalance() = delete;

    static int get(const engine::PrefsStore& store);
    // Adds `amount` (negative takes it away), tells the watchers and returns the new balance.
    static int add(engine::PrefsStore& store, long long amount);

    using Listener = std::function<void(int balance)>;
    // Calls `listener` with the new balance after each change, for as long as `owner` exists;
    // one listener per owner (a second call replaces the first).
    static void watch(engine::Component& owner, Listener listener);
    static void unwatch(const engine::Component& owner);

  private:
    static void tell(int balance);

    static inline std::vector<std::pair<engine::Handle<engine::Component>, Listener>> watchers_;
    static inline engine::StaticReset staticReset{[] { watchers_.clear(); }};
};

}  // namespace game
