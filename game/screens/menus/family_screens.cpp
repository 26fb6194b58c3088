// The gorilla and snake screens: their keys and their call tables.
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/screens/menus/gorilla_screen.hpp"
#include "game/screens/menus/snake_screen.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

// Builds the call table of a priced screen in two layers: the fields both screens have, then the
// button handlers plus the fields passed in `own`. The member pointers are taken through S, so one
// template serves both classes and each gets entries of its own type.
template <class S>
engine::CallTable pricedTable(const S& self,
                              std::initializer_list<engine::CallTable::FieldEntry<S>> own) {
    // The qualified call bypasses virtual dispatch. A plain callTable() would re-enter the
    // override that is still initialising its static table from this function. Keys are
    // independent of member names: "showMesssage" binds showMessage, so renaming the member does
    // not change the key.
    const engine::CallTable shared =
        engine::CallTable::of<S>(self.engine::Behaviour::callTable(), {},
                                 {{"toonCity", &S::toonCity},
                                  {"UrbanCity", &S::UrbanCity},
                                  {"loadingPanel", &S::loadingPanel},
                                  {"mCam", &S::mCam},
                                  {"pos", &S::pos},
                                  {"rot", &S::rot},
                                  {"showMesssage", &S::showMessage},
                                  {"buttonSound", &S::buttonSound},
                                  {"coinsText", &S::coinsText},
                                  {"Buttons", &S::Buttons}});
    return engine::CallTable::of<S>(shared,
                                    {{"firtsMoveCam", &S::firtsMoveCam},
                                     {"ClickLeft", &S::ClickLeft},
                                     {"ClickRight", &S::ClickRight},
                                     {"selectUnlockObject", &S::selectUnlockObject},
                                     {"buyButton", &S::buyButton},
                                     {"SelectButton", &S::SelectButton},
                                     {"loadScene", &S::loadScene},
                                     {"Back", &S::Back}},
                                    own);
}

}  // namespace

// Hides the message before showing the new creature, so a notice about the previous one does not
// stay up. `val` is passed to show() unchecked.
void GorillaScreen::moveCamera(int val) {
    playClick(*this, buttonSound);
    setLabelActive(showMessage, false);
    engine::log().debug("left");
    show(val);
}

// Gives the saved-data key for creature `i`, so each entry's price is stored separately from the
// others.
std::string GorillaScreen::priceKey(int i) const {
    return keys::Animal(i);
}
std::string_view GorillaScreen::seededFlag() const {
    return keys::checkLocking;
}

const engine::CallTable& GorillaScreen::callTable() const {
    // Built on the first call and then shared by every GorillaScreen; `*this` only serves to reach
    // the base table, so no state of that instance is used.
    static const engine::CallTable table =
        pricedTable<GorillaScreen>(*this, {{"gorillaPrize", &GorillaScreen::gorillaPrize},
                                           {"gorillaList", &GorillaScreen::gorillaList},
                                           {"gorillaCost", &GorillaScreen::gorillaCost}});
    return table;
}

std::string SnakeScreen::priceKey(int i) const {
    return keys::Animal_Snake(i);
}
std::string_view SnakeScreen::seededFlag() const {
    return keys::checkLocking_Two;
}

const engine::CallTable& SnakeScreen::callTable() const {
    static const engine::CallTable table =
        pricedTable<SnakeScreen>(*this, {{"snakePrize", &SnakeScreen::snakePrize},
                                         {"snakeList", &SnakeScreen::snakeList},
                                         {"snakeCost", &SnakeScreen::snakeCost}});
    return table;
}

}  // namespace game
