/*
 * Runs the city choice of the menu. Picking a city only swaps the glow and the matching next
 * object; next11 or next22 then shows a loading panel for eight seconds, after which openFamilies
 * stores the city in the session and opens the mode selection. Until that moment the session holds
 * no city, because start clears it, and nextButton depends on this.
 */
#include "game/frontend/env_selection_zr.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/frontend/main_script_zr.hpp"
#include "game/frontend/menu_support.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

void Env_Selection_ZR::start() {
    MainScript_ZR::followBalance(*this, coinsText);
    // Forgets the choice of an earlier visit, so nextButton cannot move on before a city is
    // confirmed again.
    session(*this).setCity(City::None);
}

// Lights one of the first two entries and darkens the other. The size checks let a scene with
// fewer entries work.
void Env_Selection_ZR::glow(bool first) {
    if (GLOW.size() > 0) setActive(GLOW[0], first);
    if (GLOW.size() > 1) setActive(GLOW[1], !first);
}

void Env_Selection_ZR::ENV1Selection() {
    playClick(*this, buttonSound);
    glow(true);
    setActive(next, true);
    setActive(next1, false);
}

void Env_Selection_ZR::ENV2Selection() {
    playClick(*this, buttonSound);
    glow(false);
    setActive(next, false);
    setActive(next1, true);
}

void Env_Selection_ZR::next11() {
    playClick(*this, buttonSound);
    setActive(loading_panal, true);
    // One confirmation at a time: a second press does not queue a second switch.
    if (isInvoking("loadingadpanal") || isInvoking("loadingadpanal1")) return;
    invoke("loadingadpanal", 8.0f);
}

void Env_Selection_ZR::next22() {
    playClick(*this, buttonSound);
    setActive(loading_panal, true);
    // Both names are tested, so a press for the second city while the first is pending is dropped
    // as well: the earlier confirmation wins.
    if (isInvoking("loadingadpanal") || isInvoking("loadingadpanal1")) return;
    invoke("loadingadpanal1", 8.0f);
}

void Env_Selection_ZR::openFamilies(bool firstCity) {
    setActive(loading_panal, false);
    setActive(modeSelection, true);
    setActive(envSelection, false);
    // The highlight returns to the first entry whichever city was confirmed.
    glow(true);
    session(*this).setCity(firstCity ? City::First : City::Second);
}

// This and the next method exist because invoke takes a name and a delay but no argument for the
// city.
void Env_Selection_ZR::loadingadpanal() {
    openFamilies(true);
}

void Env_Selection_ZR::loadingadpanal1() {
    openFamilies(false);
}

void Env_Selection_ZR::nextButton() {
    playClick(*this, buttonSound);
    const Session& run = session(*this);
    // With no city in the session the button only clicks.
    if (run.firstCity() || run.secondCity()) {
        setActive(modeSelection, true);
        setActive(envSelection, false);
    }
}

void Env_Selection_ZR::backButton() {
    playClick(*this, buttonSound);
    // Relies on the build order: the scene to return to must sit directly before this one, and
    // this one cannot be at index 0.
    engine().loadScene(scene().buildIndex() - 1);
}

const engine::CallTable& Env_Selection_ZR::callTable() const {
    using E = Env_Selection_ZR;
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
