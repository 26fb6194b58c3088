// The gorilla and snake screens: their keys and their call tables.
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/frontend/gorilla_selection_zr.hpp"
#include "game/frontend/menu_support.hpp"
#include "game/frontend/snake_selection_zr.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

// Builds the call table for either screen. S is the concrete class, so one list of member names
// serves both, and `own` brings the fields whose names differ between them: price label, models
// and costs.
template <class S>
engine::CallTable pricedTable(const S& self,
                              std::initializer_list<engine::CallTable::FieldEntry<S>> own) {
    // The qualified call bypasses virtual dispatch on purpose. A plain callTable() would lead back
    // into the screen's own override while its static table is still being built.
    const engine::CallTable shared =
        engine::CallTable::of<S>(self.engine::Behaviour::callTable(), {},
                                 {{"toonCity", &S::toonCity},
                                  {"UrbanCity", &S::UrbanCity},
                                  {"loadingPanel", &S::loadingPanel},
                                  {"mCam", &S::mCam},
                                  {"pos", &S::pos},
                                  {"rot", &S::rot},
                                  {"showMesssage", &S::showMesssage},
                                  {"buttonSound", &S::buttonSound},
                                  {"coinsText", &S::coinsText},
                                  {"Buttons", &S::Buttons}});
    // The second step puts the methods and the screen's own fields on top of the shared ones.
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

// Clears the message first, so a notice about the gorilla shown before does not stay up beside the
// new one.
void Gorilla_Selection_ZR::moveCamera(int val) {
    playClick(*this, buttonSound);
    setLabelActive(showMesssage, false);
    engine::log().debug("left");
    show(val);
}

// The price key and the flag are overrides, which lets the common base class work on saved values
// without knowing the family. The snake screen supplies its own pair below, and the two pairs must
// stay distinct or the screens would share saved values.
std::string Gorilla_Selection_ZR::priceKey(int i) const {
    return keys::Animal(i);
}
std::string_view Gorilla_Selection_ZR::seededFlag() const {
    return keys::checkLocking;
}

const engine::CallTable& Gorilla_Selection_ZR::callTable() const {
    // Built once, on the first call, and shared by later instances. `*this` serves only to reach
    // the base table during that build.
    static const engine::CallTable table = pricedTable<Gorilla_Selection_ZR>(
        *this, {{"gorillaPrize", &Gorilla_Selection_ZR::gorillaPrize},
                {"gorillaList", &Gorilla_Selection_ZR::gorillaList},
                {"gorillaCost", &Gorilla_Selection_ZR::gorillaCost}});
    return table;
}

std::string Snake_Selection_ZR::priceKey(int i) const {
    return keys::Animal_Snake(i);
}
std::string_view Snake_Selection_ZR::seededFlag() const {
    return keys::checkLocking_Two;
}

const engine::CallTable& Snake_Selection_ZR::callTable() const {
    // Also built once; only the three snake fields set it apart from the gorilla table.
    static const engine::CallTable table =
        pricedTable<Snake_Selection_ZR>(*this, {{"snakePrize", &Snake_Selection_ZR::snakePrize},
                                                {"snakeList", &Snake_Selection_ZR::snakeList},
                                                {"snakeCost", &Snake_Selection_ZR::snakeCost}});
    return table;
}

}  // namespace game
