#include "game/missions/game_dailogue.hpp"

#include "engine/core/engine.hpp"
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

void Game_Dailogue::Failed() {
    if (!claimEnding()) return;
    engine().setTimeScale(0.0f);
    setActive(FailedPanel, true);
}

bool Game_Dailogue::claimEnding() {
    if (ended_) return false;
    ended_ = true;
    return true;
}

}  // namespace game
