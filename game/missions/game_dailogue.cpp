#include "game/missions/game_dailogue.hpp"

#include "engine/core/game_object.hpp"
#include "game/state/globalscript.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

void setActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.get()) o->setActive(on);
}

}  // namespace

void Game_Dailogue::awake() {
    if (!isScreen()) return;
    const engine::PrefsStore& store = prefs(*this);
    const Handle<GameObject>* markers[] = {&checkDino_Selection_QV, &checkGorilla_Selection_QV,
                                           &checkSnake_Selection_QV};
    for (Family f : kFamilies)
        if (store.getInt(keys::forFamily(f).mode) == 1)
            setActive(*markers[static_cast<int>(f)], true);
    instance = Handle<Game_Dailogue>(*this);
    Globalscript::points = 0;
}

void Game_Dailogue::ClearUI() {
    for (auto* h : {&CameraButton, &Controls, &ScoreBar, &PauseButton, &StaminaBar})
        setActive(*h, false);
}

void Game_Dailogue::ShowUI() {
    for (auto* h : {&CameraButton, &Controls, &ScoreBar, &PauseButton, &StaminaBar})
        setActive(*h, true);
}

const engine::CallTable& Game_Dailogue::callTable() const {
    using D = Game_Dailogue;
    static const engine::CallTable table = engine::CallTable::of<D>(
        Behaviour::callTable(), {{"ClearUI", &D::ClearUI}, {"ShowUI", &D::ShowUI}},
        {{"checkDino_Selection_QV", &D::checkDino_Selection_QV},
         {"checkGorilla_Selection_QV", &D::checkGorilla_Selection_QV},
         {"checkSnake_Selection_QV", &D::checkSnake_Selection_QV},
         {"StaminaBar", &D::StaminaBar},
         {"HealthBar", &D::HealthBar},
         {"dinoStamina", &D::dinoStamina},
         {"dinoBar", &D::dinoBar},
         {"gorillaStamina", &D::gorillaStamina},
         {"gorillaBar", &D::gorillaBar},
         {"snakeStamina", &D::snakeStamina},
         {"snakeBar", &D::snakeBar},
         {"ScoreBar", &D::ScoreBar},
         {"Controls", &D::Controls},
         {"PauseButton", &D::PauseButton},
         {"CameraButton", &D::CameraButton},
         {"pointsBar", &D::pointsBar},
         {"levelingBar", &D::levelingBar},
         {"infoButton", &D::infoButton},
         {"messageText", &D::messageText},
         {"miniMap", &D::miniMap},
         {"leveling", &D::leveling},
         {"targets", &D::targets},
         {"checkTargets", &D::checkTargets},
         {"pedestriansText", &D::pedestriansText},
         {"animalsText", &D::animalsText},
         {"busesCountText", &D::busesCountText},
         {"buildingsCountText", &D::buildingsCountText},
         {"totalTargetText", &D::totalTargetText},
         {"totalTarget1Text", &D::totalTarget1Text},
         {"pointsText", &D::pointsText},
         {"load", &D::load},
         {"filling", &D::filling},
         {"loadingSlider", &D::loadingSlider},
         {"loadingText", &D::loadingText},
         {"Buttonsound", &D::Buttonsound}});
    return table;
}

}  // namespace game
