/*
 * Shows one dinosaur at a time and handles browsing, buying and choosing it. Browsing goes through
 * browse and ShowID, which set the model, the controls and, for an owned dinosaur, the session's
 * choice. Purchases all end in buy, which takes the coins before it records ownership. _currentID
 * is the dinosaur on show, while the session separately keeps the one to play and the one to open
 * on, so looking at an unowned dinosaur does not change the one to play.
 */
#include "game/screens/menus/dinosaur_screen.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/screens/menus/main_menu.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"
#include "game/state/wallet.hpp"

namespace game {

namespace {

// The last valid index of kPrices. Every lookup in the table is guarded by it, so a longer price
// list needs both changed together.
constexpr int kLastPriced = 9;

}  // namespace

int& DinosaurScreen::chosenIndex() {
    return session(*this).creature(Family::Dino);
}

int& DinosaurScreen::shownIndex() {
    return session(*this).shownCreature(Family::Dino);
}

// Dinosaurs 1 to 11 are looked up in the preferences, two more than have a price. Numbers 10 and
// 11 can therefore be owned, but buy refuses to sell them.
bool DinosaurScreen::owned(int k) const {
    if (k == 0) return true;
    if (k < 0 || k > 11) return false;
    return prefs(*this).getInt(keys::SelectedHorse(k)) == 1;
}

void DinosaurScreen::awake() {
    // Falls back to the free dinosaur, the one that is owned without any saved key.
    chosenIndex() = 0;
}

void DinosaurScreen::onEnable() {
    showChosenCity(session(*this), toonCity, UrbanCity);
    currentIndex = 0;
    _currentID = 0;
    setLabelActive(messageBox, false);
    // The remembered index may not fit this scene's list, so it is folded before the camera uses
    // it.
    shownIndex() = foldIndex(shownIndex(), count());
    glideCamera(mCam, pos, rot, shownIndex());
    HorseSelection_ins = *this;
    setActive(PlayerSelectionPanel, true);
    MainMenu::followBalance(*this, scoretext, [this](int balance) {
        // Read when the balance changes, not when the callback is made, so it concerns the
        // dinosaur then on show. With dinosaur 2 on show, a balance of 2000 removes the message
        // about missing coins; 1999 leaves it.
        const int id = _currentID;
        if (id >= 1 && id <= kLastPriced && balance >= kPrices[static_cast<std::size_t>(id)])
            setLabelActive(messageBox, false);
    });
    engine().setTimeScale(1.0f);
    setAllActive(GOList, false);
    ShowID(shownIndex());
}

void DinosaurScreen::update() {
    engine::Input& in = engine().require<engine::Input>();
    if (in.getKeyDown(engine::Key::RightArrow)) {
        ShowNext();
        playClick(*this, buttonSound);
    }
    if (in.getKeyDown(engine::Key::LeftArrow)) {
        playClick(*this, buttonSound);
        ShowPrevious();
    }
}

// Puts one dinosaur on show with the controls that suit it. The session's choice moves only if the
// dinosaur is owned; otherwise the previous choice stays. An empty list changes nothing.
void DinosaurScreen::ShowID(int ID) {
    if (count() == 0) return;
    // The result indexes GOList directly, so callers may pass one step past either end and leave
    // the folding to this line.
    const int id = foldIndex(ID, count());
    // Exactly one model: whatever was shown before goes.
    setAllActive(GOList, false);
    _currentID = id;
    setActive(GOList[static_cast<std::size_t>(id)], true);
    if (owned(id)) {
        chosenIndex() = id;
        showOwnedControls();
        return;
    }
    setActive(PlayButton, false);
    setActive(PlayBigButton, false);
    setActive(SelectUnlockButton, true);
    // Dinosaur 0 has no buy button, so the list is shifted by one: dinosaur 3 uses BuyButton[2].
    // Past the last priced dinosaur no button is shown, and the amount box is hidden below.
    for (std::size_t i = 0; i < BuyButton.size(); ++i)
        setActive(BuyButton[i], static_cast<int>(i) == id - 1 && id <= kLastPriced);
    if (id <= kLastPriced) {
        setText(amountToPurchase, std::to_string(kPrices[static_cast<std::size_t>(id)]));
        setActive(amountBox, true);
    } else {
        setActive(amountBox, false);
    }
}

void DinosaurScreen::showOwnedControls() {
    setActive(PlayButton, true);
    setActive(PlayBigButton, true);
    setActive(SelectUnlockButton, false);
    setLabelActive(messageBox, false);
    setAllActive(BuyButton, false);
    setActive(amountBox, false);
}

// The common path of the browsing buttons. ShowID runs first because it turns the target into a
// valid index; the lines after it must use _currentID, as target may be -1 or equal to the count.
void DinosaurScreen::browse(int target) {
    setLabelActive(messageBox, false);
    playClick(*this, buttonSound);
    ShowID(target);
    currentIndex = _currentID;
    shownIndex() = _currentID;
    engine::log().debug("{}", currentIndex);
    glideCamera(mCam, pos, rot, _currentID);
}

void DinosaurScreen::ShowNext() {
    browse(_currentID + 1);
}
void DinosaurScreen::ShowPrevious() {
    browse(_currentID - 1);
}
void DinosaurScreen::selectUnlockObject() {
    browse(0);
}

// Sends the camera back to the dinosaur on show without changing the model or its controls.
void DinosaurScreen::moveCamera() {
    glideCamera(mCam, pos, rot, _currentID);
    shownIndex() = _currentID;
}

// Sells dinosaur k and makes it the one to play. Numbers outside 1 to 9 are ignored, which also
// protects the price lookup. If the coins fall short, only the message appears; the choice and the
// ownership key stay as they were.
void DinosaurScreen::buy(int k) {
    if (k < 1 || k > kLastPriced) return;
    engine::PrefsStore& store = prefs(*this);
    if (owned(k)) {
        // Never charged twice: it is simply the one to play.
        chosenIndex() = k;
        showOwnedControls();
        return;
    }
    const int price = kPrices[static_cast<std::size_t>(k)];
    // The price comes out of the coins alone, never out of the level score.
    if (!wallet(*this).spend(price)) {
        setLabelActive(messageBox, true);
        return;
    }
    // Reached only after the coins were taken, so the session never gets an unpaid dinosaur from
    // here.
    chosenIndex() = k;
    showOwnedControls();
    // This key is what owned reads; without it the dinosaur would be offered for sale again at the
    // next visit.
    store.setInt(keys::SelectedHorse(k), 1);
    if (k <= 3) engine::log().debug("value is:{}", currentValue);
}

void DinosaurScreen::BuyPlayer(int) {
    buy(1);
}
void DinosaurScreen::BuyPlayer2(int value) {
    // Kept only for the debug line in buy; the dinosaur bought does not depend on it.
    currentValue = value;
    buy(2);
}
void DinosaurScreen::BuyPlayer3(int) {
    buy(3);
}
void DinosaurScreen::BuyPlayer4(int) {
    buy(4);
}
void DinosaurScreen::BuyPlayer5(int) {
    buy(5);
}
void DinosaurScreen::BuyPlayer6(int) {
    buy(6);
}
void DinosaurScreen::BuyPlayer7(int) {
    buy(7);
}
void DinosaurScreen::BuyPlayer8(int) {
    buy(8);
}
void DinosaurScreen::BuyPlayer9(int) {
    buy(9);
}

// The free dinosaur and those without a price fall out at the range check in buy, so the press
// only clicks.
void DinosaurScreen::BuyShown() {
    playClick(*this, buttonSound);
    buy(_currentID);
}

// Swaps the showroom for the loading object but does not change scene; Onloading does that, and
// callTable offers it by name.
void DinosaurScreen::ButtonNexLevel() {
    setActive(Loading, true);
    playClick(*this, buttonSound);
    setAllActive(GOList, false);
    setLabelActive(scoretext, false);
    setActive(PlayerSelectionPanel, false);
}

void DinosaurScreen::Onloading() {
    engine().loadScene(scene().buildIndex() + 1);
}

void DinosaurScreen::ButtonBack() {
    playClick(*this, buttonSound);
    // Withdraws the dinosaur family from the session; no panel is switched here.
    session(*this).setChosen(Family::Dino, false);
}

const engine::CallTable& DinosaurScreen::callTable() const {
    using D = DinosaurScreen;
    static const engine::CallTable table =
        engine::CallTable::of<D>(Behaviour::callTable(),
                                 {{"ShowNext", &D::ShowNext},
                                  {"ShowPrevious", &D::ShowPrevious},
                                  {"selectUnlockObject", &D::selectUnlockObject},
                                  {"moveCamera", &D::moveCamera},
                                  {"BuyShown", &D::BuyShown},
                                  {"ButtonNexLevel", &D::ButtonNexLevel},
                                  {"Onloading", &D::Onloading},
                                  {"ButtonBack", &D::ButtonBack},
                                  {"BuyPlayer", &D::BuyPlayer},
                                  {"BuyPlayer2", &D::BuyPlayer2},
                                  {"BuyPlayer3", &D::BuyPlayer3},
                                  {"BuyPlayer4", &D::BuyPlayer4},
                                  {"BuyPlayer5", &D::BuyPlayer5},
                                  {"BuyPlayer6", &D::BuyPlayer6},
                                  {"BuyPlayer7", &D::BuyPlayer7},
                                  {"BuyPlayer8", &D::BuyPlayer8},
                                  {"BuyPlayer9", &D::BuyPlayer9}},
                                 {{"toonCity", &D::toonCity},
                                  {"UrbanCity", &D::UrbanCity},
                                  {"messageBox", &D::messageBox},
                                  {"amountToPurchase", &D::amountToPurchase},
                                  {"totalAmount", &D::totalAmount},
                                  {"amountBox", &D::amountBox},
                                  {"mCam", &D::mCam},
                                  {"pos", &D::pos},
                                  {"rot", &D::rot},
                                  {"buttonSound", &D::buttonSound},
                                  {"PlayButton", &D::PlayButton},
                                  {"PlayBigButton", &D::PlayBigButton},
                                  {"SelectUnlockButton", &D::SelectUnlockButton},
                                  {"Loading", &D::Loading},
                                  {"PlayerSelectionPanel", &D::PlayerSelectionPanel},
                                  {"GOList", &D::GOList},
                                  {"BuyButton", &D::BuyButton},
                                  {"scoretext", &D::scoretext}});
    return table;
}

}  // namespace game
