// The coin balance: changes stop at the ends of the 32-bit range, and the watchers hear of each
// change for as long as their component exists.
#include <climits>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/state/wallet.hpp"
#include "game/state/saved_keys.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

class Coins : public GameTest {};

TEST_F(Coins, ChangesStopAtTheEndsOfTheRange) {
    const struct {
        int before;
        long long amount;
        int after;
    } cases[] = {{100, 500, 600},  {INT_MAX - 100, 500, INT_MAX}, {INT_MAX, 1, INT_MAX},
                 {1000, -1000, 0}, {INT_MIN + 5, -10, INT_MIN},   {0, 10'000'000'000LL, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        store.setInt(keys::Score, c.before);
        EXPECT_EQ(CoinBalance::add(store, c.amount), c.after);
        EXPECT_EQ(store.getInt(keys::Score), c.after);
    }
}

TEST_F(Coins, WatchersHearEachChangeWhileTheyExist) {
    std::vector<int> first, second;
    engine::GameObject& a = scene().createObject("A");
    engine::GameObject& b = scene().createObject("B");
    auto& ca = a.addComponent<engine::Behaviour>();
    auto& cb = b.addComponent<engine::Behaviour>();
    CoinBalance::watch(ca, [&](int v) { first.push_back(-v); });
    CoinBalance::watch(ca, [&](int v) { first.push_back(v); });  // replaces the first one
    CoinBalance::watch(cb, [&](int v) { second.push_back(v); });
    CoinBalance::add(store, 300);
    EXPECT_EQ(first, std::vector<int>{300});
    EXPECT_EQ(second, std::vector<int>{300});
    engine.destroy(b);
    frames(1);
    CoinBalance::unwatch(ca);
    CoinBalance::add(store, 200);
    EXPECT_EQ(first, std::vector<int>{300});
    EXPECT_EQ(second, std::vector<int>{300}) << "a destroyed owner hears nothing more";
}

}  // namespace
}  // namespace game::test
