// The coin balance: credits stop at the top of the 32-bit range, a spend never takes the balance
// below zero, and the watchers hear of each change for as long as their component exists.
#include <climits>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/wallet.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

class Coins : public GameTest {
  protected:
    // Bound while the test object is constructed; the GameTest base is built first, so the engine
    // already exists at this point.
    Wallet& wallet = walletOf(engine);
};

TEST_F(Coins, CreditsStopAtTheTopOfTheRange) {
    // Amounts are 64-bit, so ten billion arrives unwrapped. INT_MAX - 100 plus 500 would pass the
    // top by 400 and stops at INT_MAX; zero and negative credits leave the balance alone.
    const struct {
        int before;
        long long amount;
        int after;
    } cases[] = {{100, 500, 600},       {INT_MAX - 100, 500, INT_MAX},
                 {INT_MAX, 1, INT_MAX}, {0, 10'000'000'000LL, INT_MAX},
                 {700, -300, 700},      {700, 0, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        SCOPED_TRACE(c.amount);
        // Written straight to the store, past the wallet, so the wallet has to work from the
        // stored value and not from a remembered one.
        store.setInt(keys::Score, c.before);
        EXPECT_EQ(wallet.credit(c.amount), c.after);
        EXPECT_EQ(store.getInt(keys::Score), c.after);
        EXPECT_EQ(wallet.balance(), c.after);
    }
}

TEST_F(Coins, ASpendThatWouldGoBelowZeroIsRefusedAndChangesNothing) {
    // INT_MIN + 5 less 10 does not fit in 32 bits and must be refused rather than wrap to a large
    // positive balance. A spend of -1 is refused too, so it cannot serve as a credit.
    const struct {
        int before;
        long long amount;
        bool paid;
        int after;
    } cases[] = {{1000, 1000, true, 0},
                 {1000, 400, true, 600},
                 {999, 1000, false, 999},
                 {0, 1, false, 0},
                 {INT_MIN + 5, 10, false, INT_MIN + 5},
                 {500, -1, false, 500},
                 {INT_MAX, INT_MAX, true, 0},
                 {10, 10'000'000'000LL, false, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        SCOPED_TRACE(c.amount);
        store.setInt(keys::Score, c.before);
        std::vector<int> heard;
        engine::GameObject& label = scene().createObject("Label");
        wallet.watch(label.addComponent<engine::Behaviour>(), [&](int v) { heard.push_back(v); });
        EXPECT_EQ(wallet.spend(c.amount), c.paid);
        EXPECT_EQ(store.getInt(keys::Score), c.after);
        // A paid spend is reported exactly once, with the new balance.
        EXPECT_EQ(heard, c.paid ? std::vector<int>{c.after} : std::vector<int>{})
            << "a refused spend tells nobody";
        // The watcher writes into this round's heard by reference, so its owner has to go before
        // the next round changes the balance.
        engine.destroy(label);
        frames(1);
    }
}

TEST_F(Coins, WatchersHearEachChangeWhileTheyExist) {
    std::vector<int> first, second;
    engine::GameObject& a = scene().createObject("A");
    engine::GameObject& b = scene().createObject("B");
    auto& ca = a.addComponent<engine::Behaviour>();
    auto& cb = b.addComponent<engine::Behaviour>();
    // Negated to tell the two watchers of ca apart: had this one survived, first would also hold
    // -300.
    wallet.watch(ca, [&](int v) { first.push_back(-v); });
    wallet.watch(ca, [&](int v) { first.push_back(v); });  // replaces the first one
    wallet.watch(cb, [&](int v) { second.push_back(v); });
    wallet.credit(300);
    EXPECT_EQ(first, std::vector<int>{300});
    EXPECT_EQ(second, std::vector<int>{300});
    engine.destroy(b);
    frames(1);
    // The two ways to stop hearing are tested together: b was destroyed, while ca lives on and is
    // removed by hand. The credit of 200 must reach neither.
    wallet.unwatch(ca);
    wallet.credit(200);
    EXPECT_EQ(first, std::vector<int>{300});
    EXPECT_EQ(second, std::vector<int>{300}) << "a destroyed owner hears nothing more";
}

}  // namespace
}  // namespace game::test
