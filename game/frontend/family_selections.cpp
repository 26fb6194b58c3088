// The gorilla and snake screens: their keys and their call tables.
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/frontend/gorilla_selection_zr.hpp"
#include "game/frontend/menu_support.hpp"
#include "game/frontend/snake_selection_zr.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

template <class S>
engine::CallTable pricedTable(const S& self) {
    return engine::CallTable::of<S>(self.engine::Behaviour::callTable(),
                                    {{"firtsMoveCam", &S::firtsMoveCam},
                                     {"ClickLeft", &S::ClickLeft},
                                     {"ClickRight", &S::ClickRight},
                                     {"selectUnlockObject", &S::selectUnlockObject},
                                     {"buyButton", &S::buyButton},
                                     {"SelectButton", &S::SelectButton},
                                     {"loadScene", &S::loadScene},
                                     {"Back", &S::Back}});
}

}  // namespace

void Gorilla_Selection_ZR::moveCamera(int val) {
    playClick(*this, buttonSound);
    setLabelActive(showMesssage, false);
    engine::log().debug("left");
    show(val);
}

std::string Gorilla_Selection_ZR::priceKey(int i) const {
    return keys::Animal(i);
}
std::string_view Gorilla_Selection_ZR::seededFlag() const {
    return keys::checkLocking;
}

const engine::CallTable& Gorilla_Selection_ZR::callTable() const {
    static const engine::CallTable table = pricedTable<Gorilla_Selection_ZR>(*this);
    return table;
}

std::string Snake_Selection_ZR::priceKey(int i) const {
    return keys::Animal_Snake(i);
}
std::string_view Snake_Selection_ZR::seededFlag() const {
    return keys::checkLocking_Two;
}

const engine::CallTable& Snake_Selection_ZR::callTable() const {
    static const engine::CallTable table = pricedTable<Snake_Selection_ZR>(*this);
    return table;
}

}  // namespace game
