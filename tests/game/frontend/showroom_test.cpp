// The creature screens on the selection scene: purchases at, below and above a price in each
// family, wraps at both ends, opening on a suggested or a bad id, one model at a time, price
// seeding, and going on with a locked creature shown.
#include <string>

#include "game/screens/menus/dinosaur_screen.hpp"
#include "game/screens/menus/gorilla_screen.hpp"
#include "game/screens/menus/main_menu.hpp"
#include "game/screens/menus/snake_screen.hpp"
#include "game/state/saved_keys.hpp"
#include "menu_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

// One family's purchase, told as data so that a single test body serves all three. The families
// mark ownership in opposite ways: a dinosaur's key becomes 1 once bought, while a gorilla's or
// snake's key holds the price still to pay and drops to 0.
struct FamilyCase {
    Family family;
    const char* panel;
    const char* buyButton;  // the buy control of creature `creature`
    int creature;
    int price;
    std::string ownedKey;
    int ownedValue;  // the key's value once owned
};

// Each creature here has to be locked in a fresh store, and `price` has to equal what the scene
// asks for it, because the expected balances are worked out from it.
const FamilyCase kFamiliesCases[] = {
    {Family::Dino, "DINOSAURSPanel", "Buy2", 2, 2000, keys::SelectedHorse(2), 1},
    {Family::Gorilla, "GORILLASPanel", "BuyButton", 1, 1000, keys::Animal(1), 0},
    {Family::Snake, "SNAKESPanel", "BuyButton", 1, 1000, keys::Animal_Snake(1), 0},
};

// Opens the selection scene in a chosen state. Store keys and session values are written first and
// the scene is opened last, so its screens start from them.
class Showroom : public MenuTest {
  protected:
    // The selection scene opened on a family's creature screen, showing `creature`.
    void openOn(Family f, int creature, int coins) {
        // Only this family's mode is raised; no other is lowered. A test that opens a second
        // family has to set the earlier mode back to 0 itself.
        store.setInt(keys::forFamily(f).mode, 1);
        store.setInt(keys::ENV2, 1);
        store.setInt(keys::Score, coins);
        sessionOf(engine).shownCreature(f) = creature;
        open("Player_Selection_ZR");
    }
    // The names of the active models of the showroom.
    int modelsShown(const char* showroom) {
        // A missing showroom counts as no models, so a caller expecting one gets a failed check
        // instead of a null dereference.
        GameObject* room = find(showroom);
        if (!room) return 0;
        int n = 0;
        // Looks at direct children only and adds 1 for each that passes all three tests.
        // `rfind(..., 0)` can match only at the start of the name, so it drops the children whose
        // names begin with "Pedestal".
        for (engine::Transform* c : room->transform().children())
            n += c->gameObject().activeSelf() && c->gameObject().compareTag("Untagged") &&
                 c->gameObject().name().rfind("Pedestal", 0) != 0;
        return n;
    }
};

// The parameter pairs a family's case with the coins held relative to its price.
class Purchase : public Showroom,
                 public ::testing::WithParamInterface<std::tuple<FamilyCase, int>> {};

TEST_P(Purchase, AtOrAboveThePriceBuysBelowItShowsTheMessage) {
    const auto& [c, offset] = GetParam();
    // For the dinosaur at 2000, the offsets -1, 0 and 1 give 1999, 2000 and 2001 coins: refused,
    // bought with 0 left, bought with 1 left.
    const int coins = c.price + offset;
    openOn(c.family, c.creature, coins);
    ASSERT_TRUE(shown(c.panel));
    tap(c.buyButton, c.panel);
    if (offset < 0) {
        EXPECT_TRUE(shown("NotEnoughCoins", c.panel));
        EXPECT_EQ(store.getInt(keys::Score), coins);
        // The fallback of -1 keeps an absent key from reading as 0, which would pass for owned in
        // the gorilla and snake cases.
        EXPECT_NE(store.getInt(c.ownedKey, -1), c.ownedValue);
        EXPECT_TRUE(shown(c.buyButton, c.panel));
        return;
    }
    EXPECT_FALSE(shown("NotEnoughCoins", c.panel));
    EXPECT_EQ(store.getInt(keys::Score), coins - c.price);
    // The saved score and the wallet in memory are read separately: both have to show the payment.
    EXPECT_EQ(walletOf(engine).balance(), coins - c.price);
    EXPECT_EQ(label("Coins", c.panel), std::to_string(coins - c.price));
    EXPECT_EQ(store.getInt(c.ownedKey, -1), c.ownedValue);
    EXPECT_EQ(sessionOf(engine).creature(c.family), c.creature);
    EXPECT_TRUE(shown("PlayButton", c.panel)) << "the play control shows at once";
    if (c.family == Family::Dino) {
        EXPECT_FLOAT_EQ(levelOf(engine).score(), 0.0f)
            << "a purchase never touches the level score";
    } else {
        EXPECT_EQ(label("Price", c.panel), "Purchased");
    }
}

// Three families by three offsets: nine tests.
INSTANTIATE_TEST_SUITE_P(EachFamily, Purchase,
                         ::testing::Combine(::testing::ValuesIn(kFamiliesCases),
                                            ::testing::Values(-1, 0, 1)));

TEST_F(Showroom, AnOwnedCreatureIsNeverChargedAgain) {
    store.setInt(keys::SelectedHorse(2), 1);
    openOn(Family::Dino, 2, 5000);
    // The dinosaur is owned: its buy control is hidden, and a direct call charges nothing.
    EXPECT_FALSE(shown("Buy2", "DINOSAURSPanel"));
    // Calls the handler itself, since a hidden button can't be tapped; the refusal has to come
    // from the purchase code.
    engine.activeScene().findComponent<DinosaurScreen>()->BuyPlayer2(0);
    EXPECT_EQ(store.getInt(keys::Score), 5000);

    store.setInt(keys::Animal(1), 0);
    // The first half left the dinosaur mode at 1; it is cleared so that the gorilla screen is the
    // one opened.
    store.setInt(keys::dino_Mode, 0);
    openOn(Family::Gorilla, 1, 5000);
    engine.activeScene().findComponent<GorillaScreen>()->buyButton();
    EXPECT_EQ(store.getInt(keys::Score), 5000);
}

TEST_F(Showroom, ThePriceShownIsThePriceCharged) {
    // The gorilla's key holds a remaining price other than the scene's list: that one counts.
    store.setInt(keys::Animal(2), 7000);
    // 8000 coins cover the stored 7000 but not the list price of 10000, so a charge by the list
    // would be refused and leave 8000.
    openOn(Family::Gorilla, 2, 8000);
    EXPECT_EQ(label("Price", "GORILLASPanel"), "7000");
    tap("BuyButton", "GORILLASPanel");
    EXPECT_EQ(store.getInt(keys::Score), 1000);
}

TEST_F(Showroom, BrowsingWrapsAtBothEndsWithOneModelShown) {
    openOn(Family::Dino, 0, 0);
    tap("Previous", "DINOSAURSPanel");
    EXPECT_EQ(sessionOf(engine).shownCreature(Family::Dino), 9);
    EXPECT_TRUE(shown("Sovereign"));
    EXPECT_EQ(modelsShown("DINOSAURSShowroom"), 1);
    tap("Next", "DINOSAURSPanel");
    EXPECT_EQ(sessionOf(engine).shownCreature(Family::Dino), 0);
    EXPECT_EQ(modelsShown("DINOSAURSShowroom"), 1);

    store.setInt(keys::dino_Mode, 0);
    for (Family f : {Family::Gorilla, Family::Snake}) {
        SCOPED_TRACE(static_cast<int>(f));
        const char* panel = f == Family::Gorilla ? "GORILLASPanel" : "SNAKESPanel";
        const char* room = f == Family::Gorilla ? "GORILLASShowroom" : "SNAKESShowroom";
        for (Family other : kFamilies) store.setInt(keys::forFamily(other).mode, 0);
        openOn(f, 0, 0);
        tap("Previous", panel);
        EXPECT_EQ(sessionOf(engine).shownCreature(f), 9);
        EXPECT_EQ(modelsShown(room), 1);
        tap("Next", panel);
        EXPECT_EQ(sessionOf(engine).shownCreature(f), 0);
        tap("Next", panel);
        EXPECT_EQ(sessionOf(engine).shownCreature(f), 1);
        EXPECT_EQ(modelsShown(room), 1);
    }
}

TEST_F(Showroom, ASuggestionOpensOnTheSuggestedCreatureWithItsPrice) {
    openOn(Family::Gorilla, 2, 0);
    EXPECT_TRUE(shown("Cocoa") == false);
    EXPECT_TRUE(shown("Goldmane")) << "gorilla 2 is the one shown";
    EXPECT_EQ(modelsShown("GORILLASShowroom"), 1);
    EXPECT_EQ(label("Price", "GORILLASPanel"), "10000");
    // Time has to run before the position is compared, because the camera moves there gradually.
    EXPECT_TRUE(shown("BuyButton", "GORILLASPanel"));
    // The camera glides to the suggested creature's viewpoint.
    seconds(1.2f);
    const auto* screen = engine.activeScene().findComponent<GorillaScreen>();
    EXPECT_NEAR(glm::distance(find("Main Camera")->transform().localPosition(), screen->pos[2]),
                0.0f, 1e-3f);
}

// Ten creatures per family: an id past either end is folded (taken modulo ten), not clamped.
TEST_F(Showroom, AnIdPastTheListIsFoldedIntoIt) {
    // C++'s `%` keeps the sign of the dividend, so negative ids need a second step: -13 % 10 is
    // -3, and adding 10 gives 7. For -10 the remainder is already 0 and must stay 0, not become
    // 10.
    const struct {
        int id;
        int shown;
    } cases[] = {{10, 0}, {57, 7}, {-3, 7}, {-1, 9}, {-10, 0}, {-13, 7}, {19, 9}, {9, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        for (Family f : kFamilies) {
            SCOPED_TRACE(static_cast<int>(f));
            for (Family other : kFamilies) store.setInt(keys::forFamily(other).mode, 0);
            openOn(f, c.id, 0);
            EXPECT_EQ(sessionOf(engine).shownCreature(f), c.shown);
            // The session's id could be right while the wrong model stands in the room, so the
            // model at that index is checked too.
            std::vector<Handle<GameObject>> models;
            if (f == Family::Dino)
                models = engine.activeScene().findComponent<DinosaurScreen>()->GOList;
            else if (f == Family::Gorilla)
                models = engine.activeScene().findComponent<GorillaScreen>()->gorillaList;
            else
                models = engine.activeScene().findComponent<SnakeScreen>()->snakeList;
            // Stops the test here if the list is short, as the next check indexes it without a
            // bounds test.
            ASSERT_EQ(models.size(), 10u);
            EXPECT_TRUE(models[static_cast<std::size_t>(c.shown)]->activeSelf())
                << "the folded id's model is the one shown";
            const char* room = f == Family::Dino      ? "DINOSAURSShowroom"
                               : f == Family::Gorilla ? "GORILLASShowroom"
                                                      : "SNAKESShowroom";
            // With the expected model known to be active, a count of one rules out a second model
            // beside it.
            EXPECT_EQ(modelsShown(room), 1);
        }
    }
}

TEST_F(Showroom, ALockedDinosaurShownLeavesTheChoiceOnTheOwnedOne) {
    // Shown and chosen are separate values: browsing to locked dinosaur 3 leaves the chosen
    // creature at 0.
    openOn(Family::Dino, 3, 0);
    EXPECT_TRUE(shown("Buy3", "DINOSAURSPanel"));
    EXPECT_EQ(label("Price", "DINOSAURSPanel"), "5000");
    EXPECT_FALSE(shown("PlayButton", "DINOSAURSPanel"));
    EXPECT_EQ(sessionOf(engine).creature(Family::Dino), 0);
}

TEST_F(Showroom, EachAbsentPriceKeyIsSeededByItself) {
    // Seeded once already, before gorilla 2 was in the list: it must not come for free.
    store.setInt(keys::checkLocking, 1);
    // 400 differs from any price the list would write here, so a reseeding of this key would show.
    store.setInt(keys::Animal(1), 400);
    openOn(Family::Gorilla, 2, 0);
    EXPECT_EQ(store.getInt(keys::Animal(1)), 400) << "a seeded price stays";
    EXPECT_EQ(store.getInt(keys::Animal(2)), 10000);
    EXPECT_EQ(store.getInt(keys::Animal(0)), 0);
    EXPECT_TRUE(shown("BuyButton", "GORILLASPanel"));
}

TEST_F(Showroom, GoingOnWithALockedCreatureShownPlaysAnOwnedOne) {
    for (Family f : {Family::Gorilla, Family::Snake}) {
        SCOPED_TRACE(static_cast<int>(f));
        for (Family other : kFamilies) store.setInt(keys::forFamily(other).mode, 0);
        const bool gorilla = f == Family::Gorilla;
        // A remaining price of 0 makes creature 1 owned, and opening on it makes it the owned one
        // last shown.
        store.setInt(gorilla ? keys::Animal(1) : keys::Animal_Snake(1), 0);
        openOn(f, 1, 0);
        const char* panel = gorilla ? "GORILLASPanel" : "SNAKESPanel";
        tap("Next", panel);  // creature 2, locked
        // Unlike the dinosaur screen, this one moves the session's choice along with browsing,
        // even onto a locked creature; `SelectButton` has to put it back.
        EXPECT_EQ(sessionOf(engine).creature(f), 2);
        // The cast on one arm gives the conditional a common type; the snake pointer then converts
        // to the shared base by itself.
        PricedSelection* screen =
            gorilla
                ? static_cast<PricedSelection*>(engine.activeScene().findComponent<GorillaScreen>())
                : engine.activeScene().findComponent<SnakeScreen>();
        screen->SelectButton();
        EXPECT_EQ(sessionOf(engine).creature(f), 1) << "the last owned creature shown";
        seconds(2);
        EXPECT_EQ(sceneName(), "Level_Selection");
    }
}

}  // namespace
}  // namespace game::test
