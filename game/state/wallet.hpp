#pragma once
// The coin balance, kept under the saved key keys::Score; nothing else reads or writes it. It is
// a 32-bit value: a credit is worked out in 64 bits and stops at the top of the range, so a
// reward near the top leaves the balance at its ceiling instead of wrapping round to a debt.
//
// Every change tells the components watching the balance (the coin labels of the screens, the
// shop's not-enough-coins message) at once, so none of them shows a stale balance after a
// reward, a purchase or a video.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace game {

class Wallet {
  public:
    explicit Wallet(engine::Engine& engine) : engine_(engine) {}

    int balance() const;
    // Adds `amount` coins (a negative amount changes nothing) and returns the new balance.
    int credit(long long amount);
    // Takes `amount` coins; false, with nothing changed, when the balance is short of it (or
    // the amount is negative).
    bool spend(long long amount);

    using Listener = std::function<void(int balance)>;
    // Calls `listener` with the new balance after each change, for as long as `owner` exists;
    // one listener per owner (a second call replaces the first).
    void watch(engine::Component& owner, Listener listener);
    void unwatch(const engine::Component& owner);

  private:
    engine::PrefsStore& store() const;
    void set(int balance);

    engine::Engine& engine_;
    std::vector<std::pair<engine::Handle<engine::Component>, Listener>> watchers_;
};

// The Wallet of the engine `from` belongs to (installed at start-up; missing throws).
Wallet& wallet(const engine::Component& from);

}  // namespace game
