/*
 * Carries the choice of a creature family from its buttons to the panels that depend on it.
 * FamilyScreen writes the family to the session and, after a wait, opens that family's objects.
 * SelectionPanels and LevelModeScreen only read the session, once in awake, to restore the right
 * panels when their objects wake. The session is the sole link between the three classes, so the
 * choice has to be stored before the other two wake.
 */
#include "game/screens/menus/family_screen.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/screens/menus/main_menu.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

// Dino is chosen at every opening, so nextButton has a family to go on with even if no family
// button was pressed. A family chosen on an earlier visit is replaced.
void FamilyScreen::onEnable() {
    MainMenu::followBalance(*this, coinsText);
    choose(Family::Dino);
}

void FamilyScreen::choose(Family family) {
    session(*this).setFamily(family);
}

// Returns the member list itself, not a copy. Dino leaves the switch and takes the final return,
// which also gives the function a result on every path.
std::vector<Handle<GameObject>>& FamilyScreen::screenOf(Family family) {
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

void FamilyScreen::DinosaurScreen() {
    playClick(*this, buttonSound);
    choose(Family::Dino);
}

void FamilyScreen::GorillaScreen() {
    playClick(*this, buttonSound);
    choose(Family::Gorilla);
}

void FamilyScreen::SnakeScreen() {
    playClick(*this, buttonSound);
    choose(Family::Snake);
}

// Closes the family panel and starts the wait for the chosen family. The family is not passed
// along; waitload asks the session again when the wait ends.
void FamilyScreen::nextButton() {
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

// Opens the objects of the family the session holds at this moment, so a choice changed during the
// eight seconds counts. The other families' objects are switched off, which leaves one family on
// show.
void FamilyScreen::waitload() {
    const Session& run = session(*this);
    for (Family f : kFamilies) {
        if (!run.chosen(f)) continue;
        setAllActive(screenOf(f), true);
        setActive(loadingadpanal, false);
        for (Family other : kFamilies)
            if (other != f) setAllActive(screenOf(other), false);
        setActive(modeSelection, false);
    }
}

void FamilyScreen::backButton() {
    playClick(*this, buttonSound);
    setActive(modeSelection, false);
    setActive(envSelection, true);
    // An empty choice clears the family, so a wait that ends after going back finds nothing chosen
    // and opens no screen.
    session(*this).setFamily(std::nullopt);
}

const engine::CallTable& FamilyScreen::callTable() const {
    using S = FamilyScreen;
    // Some names on the left differ from the methods they call, such as Dino_Selection_ZR for
    // DinosaurScreen. Methods can be renamed freely, but a changed name on the left breaks
    // whatever looks it up, including the invoke of waitload.
    static const engine::CallTable table =
        engine::CallTable::of<S>(Behaviour::callTable(),
                                 {{"Dino_Selection_ZR", &S::DinosaurScreen},
                                  {"Gorilla_Selection_ZR", &S::GorillaScreen},
                                  {"Snake_Selection_ZR", &S::SnakeScreen},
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

const engine::CallTable& SelectionPanels::callTable() const {
    using S = SelectionPanels;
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

const engine::CallTable& LevelModeScreen::callTable() const {
    using L = LevelModeScreen;
    // The level lists too are registered under names unlike their members, so both spellings have
    // to be kept in mind when searching for a use.
    static const engine::CallTable table =
        engine::CallTable::of<L>(Behaviour::callTable(), {},
                                 {{"toonCity", &L::toonCity},
                                  {"UrbanCity", &L::UrbanCity},
                                  {"dinoLevel_Selection_Dino_QV", &L::dinosaurLevelGroups},
                                  {"gorillaLevel_Selection_Dino_QV", &L::gorillaLevelGroups},
                                  {"snakeLevel_Selection_Dino_QV", &L::snakeLevelGroups}});
    return table;
}

// Reopens the chosen family's panel and showroom directly, skipping the environment and family
// panels. With no family in the session no panel is touched, and the scene keeps its own starting
// state.
void SelectionPanels::awake() {
    engine().setTimeScale(1.0f);
    const Session& run = session(*this);
    // The rows refer to the members instead of copying the handles, and live only as long as this
    // call. A new family needs a row here as well as a case in screenOf.
    struct Row {
        Family family;
        Handle<GameObject>& panel;
        Handle<GameObject>& showroom;
    };
    Row rows[] = {{Family::Dino, dinoPanel, dinos},
                  {Family::Gorilla, gorillaPanel, gorillas},
                  {Family::Snake, snakePanel, snakes}};
    for (const Row& r : rows) {
        if (!run.chosen(r.family)) continue;
        setActive(envPanel, false);
        setActive(modePanel, false);
        // Only the other panels are closed; the other showrooms keep the state the scene gave
        // them.
        for (const Row& other : rows)
            if (other.family != r.family) setActive(other.panel, false);
        setActive(r.showroom, true);
        setActive(r.panel, true);
    }
}

// Switches on what matches the session's city and family. Nothing is switched off here, so the
// cities and level groups must start inactive in the scene, or those not chosen would show as
// well.
void LevelModeScreen::awake() {
    // A scale of 0 or 0.3 from a paused or slowed game would otherwise still hold on this screen.
    engine().setTimeScale(1.0f);
    const Session& run = session(*this);
    if (run.firstCity()) setActive(toonCity, true);
    if (run.secondCity()) setActive(UrbanCity, true);
    if (run.chosen(Family::Gorilla)) setAllActive(gorillaLevelGroups, true);
    if (run.chosen(Family::Dino)) setAllActive(dinosaurLevelGroups, true);
    if (run.chosen(Family::Snake)) setAllActive(snakeLevelGroups, true);
}

}  // namespace game
