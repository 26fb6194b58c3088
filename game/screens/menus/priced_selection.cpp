/*
 * Runs a showroom in which the player steps through creatures, buys them with saved coins and goes
 * on with one that is owned. onEnable prepares everything: it seeds missing price keys, copies the
 * saved prices back into the list and shows the creature last on show. Each later step goes
 * through show(), which switches model, controls, price and camera together and records the index.
 * Ownership has no flag of its own: it follows from a remaining price of zero or less, so writing
 * 0 to a key is what completes a purchase.
 */
#include "game/screens/menus/priced_selection.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/screens/menus/main_menu.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"
#include "game/state/wallet.hpp"

namespace game {

namespace {

constexpr engine::Color kPriceColour{1.0f, 0.85f, 0.25f, 1.0f};
constexpr engine::Color kPurchasedColour{0.3f, 0.9f, 0.35f, 1.0f};

}  // namespace

int PricedSelection::remainingPrice(int i) const {
    // cost() is not const, so the cast is needed to reach the list; it is only read here.
    auto& self = const_cast<PricedSelection&>(*this);
    const std::vector<int>& prices = self.cost();
    const int listed = i >= 0 && static_cast<std::size_t>(i) < prices.size()
                           ? prices[static_cast<std::size_t>(i)]
                           : 0;
    // Creature 0 is free whatever the list or its key says, so there is always an owned creature
    // to fall back on.
    if (i == 0) return 0;
    // The saved key wins over the list: listed at 500 with a key of 0, the creature is owned.
    return prefs(*this).getInt(priceKey(i), listed);
}

bool PricedSelection::owned(int i) const {
    return remainingPrice(i) <= 0;
}

void PricedSelection::onEnable() {
    engine::PrefsStore& store = prefs(*this);
    showChosenCity(session(*this), toonCity, UrbanCity);
    index = 0;
    setLabelActive(showMessage, false);
    // A video watched here, or any other change, shows at once; enough coins for the creature
    // shown take the not-enough message away.
    MainMenu::followBalance(*this, coinsText, [this](int balance) {
        // index is read when the balance changes, not when the listener is set, so the test is
        // against the creature then on show.
        if (balance >= remainingPrice(index)) setLabelActive(showMessage, false);
    });

    std::vector<int>& prices = cost();
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const std::string key = priceKey(static_cast<int>(i));
        if (!store.hasKey(key)) store.setInt(key, prices[i]);
    }
    // Has to come before the next loop, so that the first list entry reads back as 0 even if the
    // scene gives it a price.
    store.setInt(priceKey(0), 0);
    for (std::size_t i = 0; i < prices.size(); ++i)
        prices[i] = store.getInt(priceKey(static_cast<int>(i)));
    store.setInt(seededFlag(), 1);
    // Worked out before firtsMoveCam(), because show() overwrites selectionIndex() with the
    // creature shown, which may be locked.
    lastOwned_ = owned(selectionIndex()) ? foldIndex(selectionIndex(), count()) : 0;
    firtsMoveCam();
}

void PricedSelection::firtsMoveCam() {
    show(shownStatic());
}

void PricedSelection::controlsFor(int i) {
    const bool own = owned(i);
    if (Buttons.size() >= 4) {
        setActive(Buttons[0], own);
        setActive(Buttons[1], !own);
        setActive(Buttons[2], !own);
        setActive(Buttons[3], own);
    }
}

void PricedSelection::priceFor(int i) {
    engine::Text* label = priceLabel().get();
    if (!label) return;
    label->gameObject().setActive(true);
    // A label shows only while its parent is active too, so the parent is switched on with it.
    if (engine::GameObject* tag =
            label->transform().parent() ? &label->transform().parent()->gameObject() : nullptr)
        tag->setActive(true);
    if (owned(i)) {
        label->text = "Purchased";
        label->color = kPurchasedColour;
    } else {
        label->text = std::to_string(remainingPrice(i));
        label->color = kPriceColour;
    }
}

void PricedSelection::show(int i) {
    // With no models there is no valid index, and the subscript below would run past the end.
    if (count() == 0) return;
    // The arrow buttons pass index - 1 and index + 1 unchecked; the fold makes them valid
    // subscripts.
    index = foldIndex(i, count());
    setAllActive(models(), false);
    setActive(models()[static_cast<std::size_t>(index)], true);
    controlsFor(index);
    priceFor(index);
    shownStatic() = index;
    selectionIndex() = index;
    // The selection above may be a locked creature; lastOwned_ remembers the one SelectButton()
    // can go back to.
    if (owned(index)) lastOwned_ = index;
    glideCamera(mCam, pos, rot, index);
}

void PricedSelection::ClickLeft() {
    playClick(*this, buttonSound);
    setLabelActive(showMessage, false);
    engine::log().debug("left");
    show(index - 1);
}

void PricedSelection::ClickRight() {
    playClick(*this, buttonSound);
    setLabelActive(showMessage, false);
    engine::log().debug("right");
    show(index + 1);
}

void PricedSelection::selectUnlockObject() {
    playClick(*this, buttonSound);
    setLabelActive(showMessage, false);
    show(0);
}

void PricedSelection::buyButton() {
    playClick(*this, buttonSound);
    const int i = index;
    if (owned(i)) {
        controlsFor(i);
        return;
    }
    engine::PrefsStore& store = prefs(*this);
    const int price = remainingPrice(i);
    // The coins are taken before the key is cleared, so a refused purchase leaves the creature
    // locked and its price unchanged.
    if (!wallet(*this).spend(price)) {
        setLabelActive(showMessage, true);
        return;
    }
    engine::log().debug("purchase{}", price);
    engine::log().debug("cash{}", wallet(*this).balance());
    store.setInt(priceKey(i), 0);
    engine::log().debug("{}: {}", logName(), store.getInt(priceKey(i)));
    std::vector<int>& prices = cost();
    if (static_cast<std::size_t>(i) < prices.size())
        prices[static_cast<std::size_t>(i)] = store.getInt(priceKey(i));
    lastOwned_ = i;
    // Redrawn only after the key is 0, since both calls work out ownership from it.
    controlsFor(i);
    priceFor(i);
}

void PricedSelection::SelectButton() {
    setAllActive(models(), false);
    if (!owned(index)) {
        engine::log().debug("creature {} is locked; going on with {}", index, lastOwned_);
        // Written directly instead of through show(), which would switch a model on again behind
        // the loading panel. The scene change itself is left to loadScene().
        index = lastOwned_;
        shownStatic() = lastOwned_;
        selectionIndex() = lastOwned_;
    }
    setActive(loadingPanel, true);
    playClick(*this, buttonSound);
}

void PricedSelection::loadScene() {
    engine().loadScene("Level_Selection");
}

void PricedSelection::Back() {
    playClick(*this, buttonSound);
    session(*this).setChosen(family(), false);
}

}  // namespace game
