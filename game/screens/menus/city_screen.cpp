/*
 * Runs the choice of a city in two stages. The selection methods only move the highlight and swap
 * the two confirm controls; next11 or next22 then shows the waiting panel and starts a delayed
 * call. When that call arrives, openFamilies stores the city in the session and swaps the
 * environment panel for the family panel. Until then the session holds City::None, set by start.
 */
#include "game/screens/menus/city_screen.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/screens/menus/main_menu.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

void CityScreen::start() {
    MainMenu::followBalance(*this, coinsText);
    session(*this).setCity(City::None);
}

// Highlights one of the two cities. The size checks let a scene supply fewer than two glow
// objects.
void CityScreen::glow(bool first) {
    if (GLOW.size() > 0) setActive(GLOW[0], first);
    if (GLOW.size() > 1) setActive(GLOW[1], !first);
}

void CityScreen::ENV1Selection() {
    playClick(*this, buttonSound);
    glow(true);
    setActive(next, true);
    setActive(next1, false);
}

void CityScreen::ENV2Selection() {
    playClick(*this, buttonSound);
    glow(false);
    setActive(next, false);
    setActive(next1, true);
}

void CityScreen::next11() {
    playClick(*this, buttonSound);
    setActive(loading_panal, true);
    // One confirmation at a time: a second press does not queue a second switch.
    if (isInvoking("loadingadpanal") || isInvoking("loadingadpanal1")) return;
    invoke("loadingadpanal", 8.0f);
}

void CityScreen::next22() {
    playClick(*this, buttonSound);
    setActive(loading_panal, true);
    if (isInvoking("loadingadpanal") || isInvoking("loadingadpanal1")) return;
    invoke("loadingadpanal1", 8.0f);
}

void CityScreen::openFamilies(bool firstCity) {
    setActive(loading_panal, false);
    setActive(modeSelection, true);
    setActive(envSelection, false);
    // Puts the highlight back on the first city, ready for a return to the environment panel.
    glow(true);
    session(*this).setCity(firstCity ? City::First : City::Second);
}

void CityScreen::loadingadpanal() {
    openFamilies(true);
}

void CityScreen::loadingadpanal1() {
    openFamilies(false);
}

void CityScreen::nextButton() {
    playClick(*this, buttonSound);
    const Session& run = session(*this);
    // Goes on without the wait, but only when openFamilies has already stored a city; with
    // City::None the press just clicks.
    if (run.firstCity() || run.secondCity()) {
        setActive(modeSelection, true);
        setActive(envSelection, false);
    }
}

void CityScreen::backButton() {
    playClick(*this, buttonSound);
    // Scenes are addressed by build order, so this one needs a scene directly before it.
    engine().loadScene(scene().buildIndex() - 1);
}

const engine::CallTable& CityScreen::callTable() const {
    using E = CityScreen;
    // The names given to invoke and isInvoking above match entries here, so a rename has to change
    // both.
    static const engine::CallTable table =
        engine::CallTable::of<E>(Behaviour::callTable(),
                                 {{"ENV1Selection", &E::ENV1Selection},
                                  {"ENV2Selection", &E::ENV2Selection},
                                  {"next11", &E::next11},
                                  {"next22", &E::next22},
                                  {"loadingadpanal", &E::loadingadpanal},
                                  {"loadingadpanal1", &E::loadingadpanal1},
                                  {"nextButton", &E::nextButton},
                                  {"backButton", &E::backButton}},
                                 {{"modeSelection", &E::modeSelection},
                                  {"envSelection", &E::envSelection},
                                  {"next", &E::next},
                                  {"next1", &E::next1},
                                  {"loading_panal", &E::loading_panal},
                                  {"buttonSound", &E::buttonSound},
                                  {"GLOW", &E::GLOW},
                                  {"coinsText", &E::coinsText}});
    return table;
}

}  // namespace game
