#include "game/frontend/selection_mode.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/frontend/main_script_zr.hpp"
#include "game/frontend/menu_support.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

void selectionMode::onEnable() {
    MainScript_ZR::followBalance(*this, coinsText);
    choose(Family::Dino);
}

void selectionMode::choose(Family family) {
    engine::PrefsStore& store = prefs(*this);
    for (Family f : kFamilies) store.setInt(keys::forFamily(f).mode, f == family ? 1 : 0);
}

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
    const engine::PrefsStore& store = prefs(*this);
    for (Family f : kFamilies) {
        if (store.getInt(keys::forFamily(f).mode) != 1) continue;
        setActive(loadingadpanal, true);
        // One wait, even if the button is pressed again before it ends.
        if (!isInvoking("waitload")) invoke("waitload", 8.0f);
    }
}

void selectionMode::waitload() {
    const engine::PrefsStore& store = prefs(*this);
    for (Family f : kFamilies) {
        if (store.getInt(keys::forFamily(f).mode) != 1) continue;
        setAllActive(screenOf(f), true);
        setActive(loadingadpanal, false);
        for (Family other : kFamilies)
            if (other != f) setAllActive(screenOf(other), false);
        setActive(modeSelection, false);
    }
}

void selectionMode::backButton() {
    playClick(*this, buttonSound);
    setActive(modeSelection, false);
    setActive(envSelection, true);
    engine::PrefsStore& store = prefs(*this);
    for (Family f : kFamilies) store.setInt(keys::forFamily(f).mode, 0);
}

const engine::CallTable& selectionMode::callTable() const {
    using S = selectionMode;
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

void selectionPanels::awake() {
    engine().setTimeScale(1.0f);
    const engine::PrefsStore& store = prefs(*this);
    struct Row {
        Family family;
        Handle<GameObject>& panel;
        Handle<GameObject>& showroom;
    };
    Row rows[] = {{Family::Dino, dinoPanel, dinos},
                  {Family::Gorilla, gorillaPanel, gorillas},
                  {Family::Snake, snakePanel, snakes}};
    for (const Row& r : rows) {
        if (store.getInt(keys::forFamily(r.family).mode) != 1) continue;
        setActive(envPanel, false);
        setActive(modePanel, false);
        for (const Row& other : rows)
            if (other.family != r.family) setActive(other.panel, false);
        setActive(r.showroom, true);
        setActive(r.panel, true);
    }
}

void Level_Selection_Mode_ZR::awake() {
    engine().setTimeScale(1.0f);
    const engine::PrefsStore& store = prefs(*this);
    if (store.getInt(keys::ENV1) == 1) setActive(toonCity, true);
    if (store.getInt(keys::ENV2) == 1) setActive(UrbanCity, true);
    if (store.getInt(keys::gorilla_Mode) == 1) setAllActive(gorillaLevel_Selection_Dino_QV, true);
    if (store.getInt(keys::dino_Mode) == 1) setAllActive(dinoLevel_Selection_Dino_QV, true);
    if (store.getInt(keys::snake_Mode) == 1) setAllActive(snakeLevel_Selection_Dino_QV, true);
}

}  // namespace game
