// The session writes the choices under the saved keys with the values stored files hold, and
// reads them back; without a store every choice reads as unset.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "game/state/saved_keys.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

// The base constructor has installed the run state before `run` is initialized, so the lookup
// finds the session of the same engine that `store` belongs to.
class SessionKeys : public GameTest {
  protected:
    Session& run = sessionOf(engine);
};

// Looks at every fixed key after each change, so a stray write fails as surely as a wrong value.
// For the first city, ENV1 must hold 1 and ENV2 0, while dino_Mode and the others must be as they
// were.
TEST_F(SessionKeys, EachChoiceWritesItsKeysWithTheStoredValues) {
    using Keys = std::map<std::string_view, int>;
    const struct {
        const char* name;
        std::function<void(Session&)> change;
        Keys written;
    } cases[] = {
        {"first city",
         [](Session& s) { s.setCity(City::First); },
         {{keys::ENV1, 1}, {keys::ENV2, 0}}},
        {"second city",
         [](Session& s) { s.setCity(City::Second); },
         {{keys::ENV1, 0}, {keys::ENV2, 1}}},
        {"no city", [](Session& s) { s.setCity(City::None); }, {{keys::ENV1, 0}, {keys::ENV2, 0}}},
        {"gorillas",
         [](Session& s) { s.setFamily(Family::Gorilla); },
         {{keys::dino_Mode, 0}, {keys::gorilla_Mode, 1}, {keys::snake_Mode, 0}}},
        {"no family",
         [](Session& s) { s.setFamily(std::nullopt); },
         {{keys::dino_Mode, 0}, {keys::gorilla_Mode, 0}, {keys::snake_Mode, 0}}},
        {"challenge",
         [](Session& s) { s.setMode(PlayMode::Challenge); },
         {{keys::ChallengeMode, 1}, {keys::FreeMode, 0}}},
        {"free play",
         [](Session& s) { s.setMode(PlayMode::Free); },
         {{keys::ChallengeMode, 0}, {keys::FreeMode, 1}}},
        {"snake level",
         [](Session& s) { s.setLevel(Family::Snake, 8); },
         {{keys::CurrentLevel_Three, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled anew for each case, since all cases share one store. No case writes 7 (they write
        // 0, 1 or 8), so a key that still holds 7 was left alone.
        for (std::string_view k : keys::fixedKeys()) store.setInt(k, 7);
        c.change(run);
        for (std::string_view k : keys::fixedKeys()) {
            const auto it = c.written.find(k);
            EXPECT_EQ(store.getInt(k), it == c.written.end() ? 7 : it->second) << k;
        }
    }
}

// The values go into the store behind the session's back, and the second half changes them under
// the same session, so the getters must not hold on to an earlier answer.
TEST_F(SessionKeys, ReadsWhatTheStoreHolds) {
    store.setInt(keys::ENV2, 1);
    store.setInt(keys::snake_Mode, 1);
    store.setInt(keys::FreeMode, 1);
    store.setInt(keys::CurrentLevel_Two, 4);
    EXPECT_EQ(run.city(), City::Second);
    EXPECT_EQ(run.family(), Family::Snake);
    EXPECT_EQ(run.mode(), PlayMode::Free);
    EXPECT_EQ(run.level(Family::Gorilla), 4);
    // A value other than 1 chooses nothing, as the game always read it.
    store.setInt(keys::ENV2, 2);
    store.setInt(keys::snake_Mode, 2);
    EXPECT_EQ(run.city(), City::None);
    EXPECT_EQ(run.family(), std::nullopt);
}

// Unlike setCity, which writes 0 to the other city's key, markCity must leave that key absent.
// Hence hasKey: a stored 0 would count as written too.
TEST_F(SessionKeys, AMarkedCityLeavesTheOtherCitysKeyUnwritten) {
    run.markCity(City::First);
    EXPECT_EQ(store.getInt(keys::ENV1), 1);
    EXPECT_FALSE(store.hasKey(keys::ENV2));
}

// A plain TEST, because the fixture would add a store to the engine. The setters run first, so
// that reading unset afterwards shows the choices were dropped and not kept in memory.
TEST(SessionWithoutStore, ReadsUnsetAndDropsChanges) {
    engine::Engine engine;
    Session run(engine);
    run.setCity(City::First);
    run.setFamily(Family::Dino);
    EXPECT_EQ(run.city(), City::None);
    EXPECT_EQ(run.family(), std::nullopt);
    EXPECT_EQ(run.mode(), PlayMode::None);
}

}  // namespace
}  // namespace game::test
