/*
 * Runs the choice of an animal family and the panels that depend on it. A family button stores its
 * choice in the session, nextButton shows the loading panel and schedules waitload, and waitload
 * opens the chosen family's objects. Because the choice lives in the session and not in a
 * component, the two awake methods further down can read it to show the matching showroom or level
 * content. The call tables pair string names with methods and fields, and the delayed call to
 * waitload uses such a name.
 */
#include "game/frontend/selection_mode.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/frontend/main_script_zr.hpp"
#include "game/frontend/menu_support.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

// Enabling the screen preselects Dino and overwrites any family the session still held, so
// nextButton has a family to work with before a family button is pressed.
void selectionMode::onEnable() {
    MainScript_ZR::followBalance(*this, coinsText);
    choose(Family::Dino);
}

void selectionMode::choose(Family family) {
    session(*this).setFamily(family);
}

// Returns a reference to the member list, not a copy. Dino leaves the switch and shares the final
// return, so a value outside the three cases also yields dinoMode.
std::vector<Handle<GameObject>>& selectionMode::screenOf(Family family) {
    switch (family) {
        case Family::Gorilla:
            return gorillaMode;
        case Family::Snake:
            return snakeMode;
        case Family::Dino:
            break;
    }
    return dinoMode;
}

void selectionMode::Dino_Selection_ZR() {
    playClick(*this, buttonSound);
    choose(Family::Dino);
}

void selectionMode::Gorilla_Selection_ZR() {
    playClick(*this, buttonSound);
    choose(Family::Gorilla);
}

void selectionMode::Snake_Selection_ZR() {
    playClick(*this, buttonSound);
    choose(Family::Snake);
}

void selectionMode::nextButton() {
    playClick(*this, buttonSound);
    setActive(modeSelection, false);
    const Session& run = session(*this);
    for (Family f : kFamilies) {
        if (!run.chosen(f)) continue;
        setActive(loadingadpanal, true);
        // One wait, even if the button is pressed again before it ends.
        if (!isInvoking("waitload")) invoke("waitload", 8.0f);
    }
}

// The family is read when the wait ends, not when the button was pressed, so a choice changed
// during those 8 seconds decides which screen opens.
void selectionMode::waitload() {
    const Session& run = session(*this);
    for (Family f : kFamilies) {
        if (!run.chosen(f)) continue;
        setAllActive(screenOf(f), true);
        setActive(loadingadpanal, false);
        // The other lists go off after the chosen one went on. With Snake chosen, snakeMode is
        // shown, then dinoMode and gorillaMode are hidden; an object placed in two lists would end
        // up hidden.
        for (Family other : kFamilies)
            if (other != f) setAllActive(screenOf(other), false);
        setActive(modeSelection, false);
    }
}

void selectionMode::backButton() {
    playClick(*this, buttonSound);
    setActive(modeSelection, false);
    setActive(envSelection, true);
    // Going back leaves the session without a family until a button or the next onEnable sets one.
    session(*this).setFamily(std::nullopt);
}

const engine::CallTable& selectionMode::callTable() const {
    using S = selectionMode;
    // Built once, on the first call, and shared by all instances. It starts from Behaviour's
    // table, and the string "waitload" here must match the one given to invoke.
    static const engine::CallTable table =
        engine::CallTable::of<S>(Behaviour::callTable(),
                                 {{"Dino_Selection_ZR", &S::Dino_Selection_ZR},
                                  {"Gorilla_Selection_ZR", &S::Gorilla_Selection_ZR},
                                  {"Snake_Selection_ZR", &S::Snake_Selection_ZR},
                                  {"nextButton", &S::nextButton},
                                  {"waitload", &S::waitload},
                                  {"backButton", &S::backButton}},
                                 {{"dinoMode", &S::dinoMode},
                                  {"gorillaMode", &S::gorillaMode},
                                  {"snakeMode", &S::snakeMode},
                                  {"modeSelection", &S::modeSelection},
                                  {"envSelection", &S::envSelection},
                                  {"loadingadpanal", &S::loadingadpanal},
                                  {"buttonSound", &S::buttonSound},
                                  {"coinsText", &S::coinsText}});
    return table;
}

const engine::CallTable& selectionPanels::callTable() const {
    using S = selectionPanels;
    static const engine::CallTable table =
        engine::CallTable::of<S>(Behaviour::callTable(), {},
                                 {{"envPanel", &S::envPanel},
                                  {"modePanel", &S::modePanel},
                                  {"dinoPanel", &S::dinoPanel},
                                  {"gorillaPanel", &S::gorillaPanel},
                                  {"snakePanel", &S::snakePanel},
                                  {"dinos", &S::dinos},
                                  {"gorillas", &S::gorillas},
                                  {"snakes", &S::snakes}});
    return table;
}

const engine::CallTable& Level_Selection_Mode_ZR::callTable() const {
    using L = Level_Selection_Mode_ZR;
    static const engine::CallTable table = engine::CallTable::of<L>(
        Behaviour::callTable(), {},
        {{"toonCity", &L::toonCity},
         {"UrbanCity", &L::UrbanCity},
         {"dinoLevel_Selection_Dino_QV", &L::dinoLevel_Selection_Dino_QV},
         {"gorillaLevel_Selection_Dino_QV", &L::gorillaLevel_Selection_Dino_QV},
         {"snakeLevel_Selection_Dino_QV", &L::snakeLevel_Selection_Dino_QV}});
    return table;
}

// A paused or failed level sets the time scale to zero, so it goes back to normal before the
// panels are used.
void selectionPanels::awake() {
    engine().setTimeScale(1.0f);
    const Session& run = session(*this);
    struct Row {
        Family family;
        // The rows refer to this component's own handles, so they are valid only while awake runs.
        Handle<GameObject>& panel;
        Handle<GameObject>& showroom;
    };
    Row rows[] = {{Family::Dino, dinoPanel, dinos},
                  {Family::Gorilla, gorillaPanel, gorillas},
                  {Family::Snake, snakePanel, snakes}};
    // With no family chosen, the panels keep the state the scene gave them. With Gorilla, the
    // environment and mode panels and the dino and snake panels go off, then gorillas and
    // gorillaPanel go on.
    for (const Row& r : rows) {
        if (!run.chosen(r.family)) continue;
        setActive(envPanel, false);
        setActive(modePanel, false);
        for (const Row& other : rows)
            if (other.family != r.family) setActive(other.panel, false);
        setActive(r.showroom, true);
        setActive(r.panel, true);
    }
}

// Objects are only switched on here, so those that should stay hidden must start inactive in the
// scene. City and family are tested independently: the second city with Snake shows UrbanCity and
// the snake list.
void Level_Selection_Mode_ZR::awake() {
    engine().setTimeScale(1.0f);
    const Session& run = session(*this);
    if (run.firstCity()) setActive(toonCity, true);
    if (run.secondCity()) setActive(UrbanCity, true);
    if (run.chosen(Family::Gorilla)) setAllActive(gorillaLevel_Selection_Dino_QV, true);
    if (run.chosen(Family::Dino)) setAllActive(dinoLevel_Selection_Dino_QV, true);
    if (run.chosen(Family::Snake)) setAllActive(snakeLevel_Selection_Dino_QV, true);
}

}  // namespace game
