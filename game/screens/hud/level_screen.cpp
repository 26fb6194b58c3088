/*
 * Runs the in-level interface: it keeps labels and gauges current and takes the level through
 * pause, failure, completion, restart and exit. awake marks the chosen family and subscribes to
 * the rule and world events, whose handlers update the display or lead to Complete and Failed;
 * start then fits the gauges to the family. Both endings must pass LevelEnding::tryShow before
 * they change anything. The time scale is shared engine state: pausing and failing set it to 0,
 * completion to 0.3, and resuming, restarting or leaving for the menu puts it back to 1.
 */
#include "game/screens/hud/level_screen.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/minimap.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/rules/level_ending.hpp"
#include "game/rules/mission_targets.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/screens/hud/completion_camera.hpp"
#include "game/screens/hud/level_goals.hpp"
#include "game/state/level_events.hpp"
#include "game/state/level_state.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"
#include "game/state/wallet.hpp"
#include "game/state/world_events.hpp"

namespace game {

namespace {

// The picture of `from` on the image of `to`, when both are there.
void copyPicture(engine::Image* to, const Handle<engine::Image>& from) {
    // A missing picture leaves the sprite the scene gave the gauge.
    if (to && from) to->sprite = from->sprite;
}

}  // namespace

void LevelScreen::awake() {
    // Indexed by the Family value, so the entries must stay in the order of that enum. The same
    // holds for the picture tables in start.
    const Handle<GameObject>* markers[] = {&dinosaurMarker, &gorillaMarker, &snakeMarker};
    for (Family f : kFamilies)
        if (session(*this).chosen(f)) setActive(*markers[static_cast<int>(f)], true);
    instance = Handle<LevelScreen>(*this);
    levelState(*this).points = 0;
    // LevelEnding is reached through static calls and does not belong to this object, so its
    // record has to be cleared for the new level.
    LevelEnding::reset();
    listenToTheWorld();
    listenToTheRules();
}

// Each handler is registered with this component as its owner. Without the event service nothing
// is subscribed, and the labels keep the text the scene gave them.
void LevelScreen::listenToTheRules() {
    LevelEvents* events = levelEvents(*this);
    if (!events) return;
    events->missionCounted.listen(*this, [this](MissionCounted& e) {
        // Any counter other than Buses lands on the buildings label, so a new counter needs a case
        // of its own here.
        const Handle<engine::Text>& label =
            e.counter == MissionCounter::Buses ? busesCountText : buildingsCountText;
        if (engine::Text* t = label.get()) t->text = std::to_string(e.count);
    });
    events->creaturePlaced.listen(*this, [this](CreaturePlaced& e) {
        // An event without a creature changes neither the minimap's target nor the stamina bar.
        if (!e.creature) return;
        if (GameObject* map = miniMap.get())
            if (auto* minimap = map->getComponent<engine::Minimap>())
                minimap->setTarget(&e.creature->transform());
        setActive(StaminaBar, true);
    });
    events->levelWon.listen(*this, [this](LevelWon& e) {
        showSuccessEffect();
        ClearUI();
        // Complete is found by its name in callTable. The event sets the delay, which leaves the
        // success effect on view with the controls already hidden.
        invoke("Complete", e.completeAfter);
    });
    events->completionDue.listen(*this, [this](CompletionDue&) { Complete(); });
}

void LevelScreen::listenToTheWorld() {
    WorldEvents* events = worldEvents(*this);
    if (!events) return;
    events->buildingCollapsed.listen(*this, [this](BuildingCollapsed& e) {
        if (engine::Text* t = pointsText.get())
            t->text = std::to_string(e.points) + " / " + std::to_string(e.totalPoints);
    });
    // Answers a question by writing into the event itself: gauge says that a bar has replied, and
    // granted holds the reply. Without a bar both fields stay as they came.
    events->energyAsked.listen(*this, [this](EnergyAsked& ask) {
        engine::Image* bar = HealthBar.get();
        // A request already answered by another gauge is left alone, so the same energy is not
        // taken twice.
        if (!bar || ask.gauge) return;
        ask.gauge = true;
        // The bar must hold strictly more than is asked: at 0.5 a request for 0.25 is granted and
        // leaves 0.25 if take is set, while at 0.25 the same request is refused. With take unset
        // the bar only answers and loses nothing.
        ask.granted = bar->fillAmount() > ask.amount;
        if (ask.granted && ask.take) bar->setFillAmount(bar->fillAmount() - ask.amount);
    });
    events->energyGained.listen(*this, [this](EnergyGained& e) {
        if (engine::Image* bar = HealthBar.get()) bar->setFillAmount(bar->fillAmount() + e.amount);
    });
    events->lowEnergyNotice.listen(*this,
                                   [this](LowEnergyNotice& e) { setActive(messageText, e.shown); });
    events->mealCounted.listen(*this, [this](MealCounted& e) {
        // Any kind other than Animal is shown on the pedestrians label.
        const Handle<engine::Text>& label =
            e.kind == MealKind::Animal ? animalsText : pedestriansText;
        if (engine::Text* t = label.get()) t->text = std::to_string(e.count);
    });
    events->creatureCaught.listen(*this, [this](CreatureCaught& e) {
        // Only the controls go at this point; the failure dialog waits for FailureDue.
        if (e.endsLevel) ClearUI();
    });
    events->failureDue.listen(*this, [this](FailureDue&) { Failed(); });
}

void LevelScreen::start() {
    if (auto* platform = engine().service<engine::Platform>())
        platform->setSleepTimeout(engine::ScreenSleep::NeverSleep);
    const Handle<engine::Image>* stamina[] = {&dinoStamina, &gorillaStamina, &snakeStamina};
    const Handle<engine::Image>* bars[] = {&dinoBar, &gorillaBar, &snakeBar};
    for (Family f : kFamilies) {
        if (!session(*this).chosen(f)) continue;
        setUpObjectives(f);
        engine::Image* staminaImage =
            StaminaBar ? StaminaBar->getComponent<engine::Image>() : nullptr;
        copyPicture(staminaImage, *stamina[static_cast<int>(f)]);
        copyPicture(HealthBar.get(), *bars[static_cast<int>(f)]);
    }
}

// Hides the same objects that ShowUI shows. An object added to one list belongs in the other too,
// or it would be left in the wrong state after a pause and resume.
void LevelScreen::ClearUI() {
    for (auto* h : {&CameraButton, &Controls, &ScoreBar, &PauseButton, &StaminaBar})
        setActive(*h, false);
}

void LevelScreen::ShowUI() {
    for (auto* h : {&CameraButton, &Controls, &ScoreBar, &PauseButton, &StaminaBar})
        setActive(*h, true);
}

// Scenes reach this under the name DailoguePause. Pause_btn only shows the panel, while this also
// hides the controls and stops scaled time; Resume_btn undoes all three.
void LevelScreen::PauseFromButton() {
    // Free mode has no completion: its coins are credited when the player pauses, each time
    // only what was scored since the last credit.
    if (session(*this).freePlay()) LevelEnding::credit(wallet(*this), LevelGoals::currentscore);
    setActive(PausePanel, true);
    ClearUI();
    engine().setTimeScale(0.0f);
}

void LevelScreen::Pause_btn() {
    setActive(PausePanel, true);
}

void LevelScreen::Resume_btn() {
    ShowUI();
    engine().setTimeScale(1.0f);
    setActive(PausePanel, false);
}

void LevelScreen::Failed() {
    // A refusal leaves the time scale and the panel untouched, so a refused failure cannot freeze
    // the game.
    if (!LevelEnding::tryShow(LevelOutcome::Failed, "the failure dialog")) return;
    engine().setTimeScale(0.0f);
    setActive(FailedPanel, true);
}

void LevelScreen::Restart() {
    playButtonSound();
    engine().loadScene(scene().buildIndex());
    LevelState& level = levelState(*this);
    // For levels 2 to 11 a restart steps the level back by one and removes what this level scored:
    // at runLevel 5 with 340 points, runLevel becomes 4 and 340 leaves the running score. Outside
    // that range both stay as they are.
    if (level.runLevel >= 2 && level.runLevel <= 11) {
        level.runLevel -= 1;
        level.takeBack(static_cast<float>(LevelGoals::currentLevelscore));
    }
    // Restart can be pressed while a dialog holds the scale at 0. The scale belongs to the engine
    // and not to the scene, so the reloaded level would otherwise start frozen.
    engine().setTimeScale(1.0f);
}

void LevelScreen::Btn_Main() {
    playButtonSound();
    engine().setTimeScale(1.0f);
    engine().loadScene(kMainMenuScene);
    // nullopt stands for no family, so loops over the chosen families find nothing until one is
    // picked again.
    session(*this).setFamily(std::nullopt);
}

// Reverses the swap that Complete made between the completion panel and the play canvas, then
// leaves the move to the next level to nextButton for the chosen family.
void LevelScreen::Btn_Next() {
    setActive(CompletePanel, false);
    setActive(UIcanvas, true);
    for (Family f : kFamilies)
        if (session(*this).chosen(f)) nextButton(f);
}

void LevelScreen::showSuccessEffect() {
    for (Family f : kFamilies) {
        if (!session(*this).chosen(f)) continue;
        GameObject* creature = chosenCreature(engine(), f);
        if (!creature) continue;
        const auto& children = creature->transform().children();
        // The effect is found by position as the creature's second child, so the order of children
        // in the creature matters. A creature with fewer than two children shows no effect.
        if (children.size() > 1) children[1]->gameObject().setActive(true);
    }
}

void LevelScreen::checkSuccess() {
    // The rules decide; a success comes back here as LevelWon.
    endIfMissionDone(*this);
}

void LevelScreen::Complete() {
    // LevelWon's delayed call, CompletionDue and LevelGoals::success all lead here. The check
    // stands before the unlocking and the credit, so a refused call repeats neither.
    if (!LevelEnding::tryShow(LevelOutcome::Completed, "the completion step")) return;
    // Slowed and not stopped: the completion camera turns by scaled time and would stand still at
    // 0.
    engine().setTimeScale(0.3f);
    setActive(CompletePanel, true);
    setActive(canvasCamera, true);
    setActive(UIcanvas, false);
    CompletionCamera::cameraCheck = true;
    for (Family f : kFamilies)
        if (session(*this).chosen(f)) unlockNextLevel(f);
    LevelEnding::credit(wallet(*this), LevelGoals::currentscore);
}

void LevelScreen::playButtonSound() {
    // Checked first, so a screen without a click sound does not gain an audio source.
    if (!Buttonsound) return;
    auto* source = getComponent<engine::AudioSource>();
    // The source is added by the first press that finds none; later presses find it again and
    // share it.
    if (!source) source = &gameObject().addComponent<engine::AudioSource>();
    source->playOneShot(Buttonsound);
}

// The strings are what scene files and invoke look up, and some differ from the member, such as
// checkDino_Selection_QV for dinosaurMarker. Changing one still compiles but breaks the lookup, so
// members can be renamed freely only while their strings stay.
const engine::CallTable& LevelScreen::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<LevelScreen>(
        Behaviour::callTable(),
        {{"ClearUI", &LevelScreen::ClearUI},
         {"ShowUI", &LevelScreen::ShowUI},
         {"DailoguePause", &LevelScreen::PauseFromButton},
         {"Pause_btn", &LevelScreen::Pause_btn},
         {"Resume_btn", &LevelScreen::Resume_btn},
         {"Failed", &LevelScreen::Failed},
         {"Restart", &LevelScreen::Restart},
         {"Btn_Main", &LevelScreen::Btn_Main},
         {"Btn_Next", &LevelScreen::Btn_Next},
         {"checkSuccess", &LevelScreen::checkSuccess},
         {"Complete", &LevelScreen::Complete},
         {"dinoLeveling", &LevelScreen::dinoLeveling},
         {"gorillaLeveling", &LevelScreen::gorillaLeveling},
         {"snakeLeveling", &LevelScreen::snakeLeveling},
         {"dinoNextButton", &LevelScreen::dinoNextButton},
         {"gorillaNextButton", &LevelScreen::gorillaNextButton},
         {"snakeNextButton", &LevelScreen::snakeNextButton}},
        {{"checkDino_Selection_QV", &LevelScreen::dinosaurMarker},
         {"checkGorilla_Selection_QV", &LevelScreen::gorillaMarker},
         {"checkSnake_Selection_QV", &LevelScreen::snakeMarker},
         {"StaminaBar", &LevelScreen::StaminaBar},
         {"HealthBar", &LevelScreen::HealthBar},
         {"dinoStamina", &LevelScreen::dinoStamina},
         {"dinoBar", &LevelScreen::dinoBar},
         {"gorillaStamina", &LevelScreen::gorillaStamina},
         {"gorillaBar", &LevelScreen::gorillaBar},
         {"snakeStamina", &LevelScreen::snakeStamina},
         {"snakeBar", &LevelScreen::snakeBar},
         {"ScoreBar", &LevelScreen::ScoreBar},
         {"Controls", &LevelScreen::Controls},
         {"PauseButton", &LevelScreen::PauseButton},
         {"CameraButton", &LevelScreen::CameraButton},
         {"pointsBar", &LevelScreen::pointsBar},
         {"levelingBar", &LevelScreen::levelingBar},
         {"infoButton", &LevelScreen::infoButton},
         {"messageText", &LevelScreen::messageText},
         {"miniMap", &LevelScreen::miniMap},
         {"leveling", &LevelScreen::leveling},
         {"targets", &LevelScreen::targets},
         {"checkTargets", &LevelScreen::checkTargets},
         {"pedestriansText", &LevelScreen::pedestriansText},
         {"animalsText", &LevelScreen::animalsText},
         {"busesCountText", &LevelScreen::busesCountText},
         {"buildingsCountText", &LevelScreen::buildingsCountText},
         {"totalTargetText", &LevelScreen::totalTargetText},
         {"totalTarget1Text", &LevelScreen::totalTarget1Text},
         {"pointsText", &LevelScreen::pointsText},
         {"canvasCamera", &LevelScreen::canvasCamera},
         {"UIcanvas", &LevelScreen::UIcanvas},
         {"CompletePanel", &LevelScreen::CompletePanel},
         {"FailedPanel", &LevelScreen::FailedPanel},
         {"PausePanel", &LevelScreen::PausePanel},
         {"load", &LevelScreen::load},
         {"filling", &LevelScreen::filling},
         {"loadingSlider", &LevelScreen::loadingSlider},
         {"loadingText", &LevelScreen::loadingText},
         {"Buttonsound", &LevelScreen::Buttonsound}});
    return table;
}

}  // namespace game
