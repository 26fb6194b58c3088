/*
 * Drives the level's screen and dialogs from set-up through pause, failure or completion to the
 * next scene. awake publishes the instance and resets the ending state, then start lays out the
 * objectives and pictures of the chosen family. An ending takes two steps: LevelEnding::tryEnd
 * claims the outcome, and tryShow decides whether its dialog may open. Pausing, failing and
 * completing all change the engine-wide time scale, so the ways out of a pause or failure have to
 * restore it.
 */
#include "game/missions/game_dailogue.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "game/frontend/menu_support.hpp"
#include "game/missions/game_handler.hpp"
#include "game/missions/level_ending.hpp"
#include "game/missions/rotate_camera.hpp"
#include "game/missions/script_holder.hpp"
#include "game/state/level_state.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"
#include "game/state/wallet.hpp"

namespace game {

namespace {

constexpr const char* kMainMenu = "MainMenu_ZR";

// The picture of `from` on the image of `to`, when both are there.
void copyPicture(engine::Image* to, const Handle<engine::Image>& from) {
    // Only the sprite is taken over; the target's other settings stay. Either side may be missing,
    // and then nothing changes.
    if (to && from) to->sprite = from->sprite;
}

}  // namespace

// Each family has its own holder. The result is null when that holder does not exist or has no
// active creature, so callers must test it.
GameObject* chosenCreature(Family family) {
    switch (family) {
        case Family::Dino:
            if (auto* h = ScriptHolder::instance.get()) return h->activeCreature();
            break;
        case Family::Gorilla:
            if (auto* h = ScriptHolder_Two::instance.get()) return h->activeCreature();
            break;
        case Family::Snake:
            if (auto* h = ScriptHolder_Three::instance.get()) return h->activeCreature();
            break;
    }
    return nullptr;
}

void Game_Dailogue::awake() {
    // An object that is not the screen must neither take over the instance nor reset the points
    // and the ending of a running level.
    if (!isScreen()) return;
    // Indexed by the numeric value of Family, so the order here must follow the enum. The same
    // holds for the two picture arrays in start.
    const Handle<GameObject>* markers[] = {&checkDino_Selection_QV, &checkGorilla_Selection_QV,
                                           &checkSnake_Selection_QV};
    for (Family f : kFamilies)
        if (session(*this).chosen(f)) setActive(*markers[static_cast<int>(f)], true);
    instance = Handle<Game_Dailogue>(*this);
    levelState(*this).points = 0;
    LevelEnding::reset();
}

void Game_Dailogue::start() {
    if (!isScreen()) return;
    if (auto* platform = engine().service<engine::Platform>())
        platform->setSleepTimeout(engine::ScreenSleep::NeverSleep);
    const Handle<engine::Image>* stamina[] = {&dinoStamina, &gorillaStamina, &snakeStamina};
    const Handle<engine::Image>* bars[] = {&dinoBar, &gorillaBar, &snakeBar};
    for (Family f : kFamilies) {
        if (!session(*this).chosen(f)) continue;
        setUpObjectives(f);
        // StaminaBar is a game object whose image has to be looked up, while HealthBar is already
        // an image handle. A missing bar gives null, which copyPicture ignores.
        engine::Image* staminaImage =
            StaminaBar ? StaminaBar->getComponent<engine::Image>() : nullptr;
        copyPicture(staminaImage, *stamina[static_cast<int>(f)]);
        copyPicture(HealthBar.get(), *bars[static_cast<int>(f)]);
    }
}

void Game_Dailogue::ClearUI() {
    // ShowUI must list the same objects, or a control hidden here would not come back after a
    // pause.
    for (auto* h : {&CameraButton, &Controls, &ScoreBar, &PauseButton, &StaminaBar})
        setActive(*h, false);
}

void Game_Dailogue::ShowUI() {
    for (auto* h : {&CameraButton, &Controls, &ScoreBar, &PauseButton, &StaminaBar})
        setActive(*h, true);
}

void Game_Dailogue::DailoguePause() {
    // Free mode has no completion: its coins are credited when the player pauses, each time
    // only what was scored since the last credit.
    if (session(*this).freePlay()) LevelEnding::credit(wallet(*this), GameHandler::currentscore);
    setActive(PausePanel, true);
    ClearUI();
    // A scale of zero halts game time; Resume_btn, Restart and Btn_Main set it back to 1.
    engine().setTimeScale(0.0f);
}

void Game_Dailogue::Pause_btn() {
    setActive(PausePanel, true);
}

// Undoes the visible effects of DailoguePause: the controls return, time runs again and the panel
// closes. Coins credited by the pause stay credited.
void Game_Dailogue::Resume_btn() {
    ShowUI();
    engine().setTimeScale(1.0f);
    setActive(PausePanel, false);
}

void Game_Dailogue::Failed() {
    // A refused request returns before time is stopped, so it leaves the game running and the
    // panel closed.
    if (!LevelEnding::tryShow(LevelOutcome::Failed, "the failure dialog")) return;
    engine().setTimeScale(0.0f);
    setActive(FailedPanel, true);
}

void Game_Dailogue::Restart() {
    playButtonSound();
    engine().loadScene(scene().buildIndex());
    LevelState& level = levelState(*this);
    // Within 2 to 11 the run level steps back by one and the current level's score is taken back,
    // so 5 becomes 4. At 1 or at 12 both stay as they are.
    if (level.runLevel >= 2 && level.runLevel <= 11) {
        level.runLevel -= 1;
        level.takeBack(static_cast<float>(GameHandler::currentLevelscore));
    }
    // Restart can be reached from a dialog that stopped time, and the reloaded scene has to run at
    // normal speed.
    engine().setTimeScale(1.0f);
}

void Game_Dailogue::Btn_Main() {
    playButtonSound();
    engine().setTimeScale(1.0f);
    engine().loadScene(kMainMenu);
    // The family is cleared so the menu does not start with the choice made for this level.
    session(*this).setFamily(std::nullopt);
}

// Closes the completion panel and brings back the interface canvas that Complete hid, then hands
// over to the chosen family's own step.
void Game_Dailogue::Btn_Next() {
    setActive(CompletePanel, false);
    setActive(UIcanvas, true);
    for (Family f : kFamilies)
        if (session(*this).chosen(f)) nextButton(f);
}

void Game_Dailogue::showSuccessEffect() {
    for (Family f : kFamilies) {
        if (!session(*this).chosen(f)) continue;
        GameObject* creature = chosenCreature(f);
        if (!creature) continue;
        const auto& children = creature->transform().children();
        // The effect is expected as the creature's second child, so reordering its children
        // changes what is switched on. A creature with fewer than two children shows no effect.
        if (children.size() > 1) children[1]->gameObject().setActive(true);
    }
}

void Game_Dailogue::checkSuccess() {
    // Both tallies must reach their targets: 3 of 3 buses with 1 of 2 buildings is not enough. The
    // bus target shares its field with the animal target, and the building target with the
    // pedestrian one.
    if (levelState(*this).busesDestroyed < levelState(*this).animalsOrBusesTarget ||
        levelState(*this).buildingsDestroyed < levelState(*this).pedestriansOrBuildingsTarget)
        return;
    // The outcome is claimed before any effect, so a call that is refused does not schedule
    // Complete again.
    if (!LevelEnding::tryEnd(LevelOutcome::Completed, "the mission targets' success")) return;
    showSuccessEffect();
    ClearUI();
    // Leaves three seconds for the effect before the dialog. The call goes by name, so "Complete"
    // must stay in the call table.
    invoke("Complete", 3.0f);
}

void Game_Dailogue::Complete() {
    if (!LevelEnding::tryShow(LevelOutcome::Completed, "the completion step")) return;
    // Time is slowed, not stopped, so things driven by game time keep moving behind the panel;
    // three seconds of game time now take ten real ones.
    engine().setTimeScale(0.3f);
    setActive(CompletePanel, true);
    setActive(canvasCamera, true);
    setActive(UIcanvas, false);
    rotateCamera::cameraCheck = true;
    // Unlocking and crediting come after the tryShow test, so a refused call grants neither.
    for (Family f : kFamilies)
        if (session(*this).chosen(f)) unlockNextLevel(f);
    LevelEnding::credit(wallet(*this), GameHandler::currentscore);
}

void Game_Dailogue::playButtonSound() {
    if (!Buttonsound) return;
    auto* source = getComponent<engine::AudioSource>();
    // The audio source is added on first use when the object has none, and later presses find and
    // reuse it.
    if (!source) source = &gameObject().addComponent<engine::AudioSource>();
    source->playOneShot(Buttonsound);
}

const engine::CallTable& Game_Dailogue::callTable() const {
    // The table is built once and extends Behaviour's. Its strings are the names by which methods
    // and fields are reached, so renaming a C++ member does not require changing its string.
    static const engine::CallTable table = engine::CallTable::of<Game_Dailogue>(
        Behaviour::callTable(),
        {{"ClearUI", &Game_Dailogue::ClearUI},
         {"ShowUI", &Game_Dailogue::ShowUI},
         {"DailoguePause", &Game_Dailogue::DailoguePause},
         {"Pause_btn", &Game_Dailogue::Pause_btn},
         {"Resume_btn", &Game_Dailogue::Resume_btn},
         {"Failed", &Game_Dailogue::Failed},
         {"Restart", &Game_Dailogue::Restart},
         {"Btn_Main", &Game_Dailogue::Btn_Main},
         {"Btn_Next", &Game_Dailogue::Btn_Next},
         {"checkSuccess", &Game_Dailogue::checkSuccess},
         {"Complete", &Game_Dailogue::Complete},
         {"dinoLeveling", &Game_Dailogue::dinoLeveling},
         {"gorillaLeveling", &Game_Dailogue::gorillaLeveling},
         {"snakeLeveling", &Game_Dailogue::snakeLeveling},
         {"dinoNextButton", &Game_Dailogue::dinoNextButton},
         {"gorillaNextButton", &Game_Dailogue::gorillaNextButton},
         {"snakeNextButton", &Game_Dailogue::snakeNextButton}},
        {{"checkDino_Selection_QV", &Game_Dailogue::checkDino_Selection_QV},
         {"checkGorilla_Selection_QV", &Game_Dailogue::checkGorilla_Selection_QV},
         {"checkSnake_Selection_QV", &Game_Dailogue::checkSnake_Selection_QV},
         {"StaminaBar", &Game_Dailogue::StaminaBar},
         {"HealthBar", &Game_Dailogue::HealthBar},
         {"dinoStamina", &Game_Dailogue::dinoStamina},
         {"dinoBar", &Game_Dailogue::dinoBar},
         {"gorillaStamina", &Game_Dailogue::gorillaStamina},
         {"gorillaBar", &Game_Dailogue::gorillaBar},
         {"snakeStamina", &Game_Dailogue::snakeStamina},
         {"snakeBar", &Game_Dailogue::snakeBar},
         {"ScoreBar", &Game_Dailogue::ScoreBar},
         {"Controls", &Game_Dailogue::Controls},
         {"PauseButton", &Game_Dailogue::PauseButton},
         {"CameraButton", &Game_Dailogue::CameraButton},
         {"pointsBar", &Game_Dailogue::pointsBar},
         {"levelingBar", &Game_Dailogue::levelingBar},
         {"infoButton", &Game_Dailogue::infoButton},
         {"messageText", &Game_Dailogue::messageText},
         {"miniMap", &Game_Dailogue::miniMap},
         {"leveling", &Game_Dailogue::leveling},
         {"targets", &Game_Dailogue::targets},
         {"checkTargets", &Game_Dailogue::checkTargets},
         {"pedestriansText", &Game_Dailogue::pedestriansText},
         {"animalsText", &Game_Dailogue::animalsText},
         {"busesCountText", &Game_Dailogue::busesCountText},
         {"buildingsCountText", &Game_Dailogue::buildingsCountText},
         {"totalTargetText", &Game_Dailogue::totalTargetText},
         {"totalTarget1Text", &Game_Dailogue::totalTarget1Text},
         {"pointsText", &Game_Dailogue::pointsText},
         {"canvasCamera", &Game_Dailogue::canvasCamera},
         {"UIcanvas", &Game_Dailogue::UIcanvas},
         {"CompletePanel", &Game_Dailogue::CompletePanel},
         {"FailedPanel", &Game_Dailogue::FailedPanel},
         {"PausePanel", &Game_Dailogue::PausePanel},
         {"load", &Game_Dailogue::load},
         {"filling", &Game_Dailogue::filling},
         {"loadingSlider", &Game_Dailogue::loadingSlider},
         {"loadingText", &Game_Dailogue::loadingText},
         {"Buttonsound", &Game_Dailogue::Buttonsound}});
    return table;
}

}  // namespace game
