// The in-level screen's ladder rules: the objective set-up when a level starts, the unlock at
// completion, the next-level rules and the loading sequences they start.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/rules/level_progression.hpp"
#include "game/rules/mission_table.hpp"
#include "game/screens/common/loading_bar.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/level_state.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"
#include "game/state/wallet.hpp"

namespace game {

namespace {

// These are scene numbers, not family levels: LoadScene() passes 4 to the loading bar and
// LoadScene2() passes 5.
constexpr int kFirstCity = 4;
constexpr int kSecondCity = 5;
constexpr const char* kCreatureSelection = "Player_Selection_ZR";

// The display elements the objective set-up switches.
enum class Part {
    // The order matters. element() subtracts the first name of a range to get a list index, so the
    // Group, target-row and Counter names must stay contiguous and in the order of `leveling`,
    // `targets` and `checkTargets`. Buses is 7 and Animals is 5, so Buses reads targets[2].
    Group0,
    Group1,
    Group2,
    Group3,
    Group4,
    Animals,
    People,
    Buses,
    Buildings,
    Counter0,
    Counter1,
    PointsBar
};

// A part named in neither list keeps the state it already has. The lists do not own their
// elements: those live as long as the static table that is brace-initialized with them, whereas
// assigning fresh braces to a row elsewhere would leave it dangling.
struct SetupRow {
    std::initializer_list<Part> on;
    std::initializer_list<Part> off;
    bool labelTarget;
    bool labelTarget1;
};

using P = Part;
// Indexed by level - 1, so level 4 reads the fourth row: it shows Group0, the bus row and counter
// 0, and hides the points bar and counter 1. Level 8 joins the displays of levels 4 and 6, and
// level 10 those of levels 5 and 7. In each row a label flag is true exactly when its counter is
// shown, so keep the two in step.
const std::array<SetupRow, kChallengeLevels>& setupRows() {
    static const std::array<SetupRow, kChallengeLevels> rows{{
        {{P::Animals, P::Counter0}, {P::Counter1}, true, false},
        {{P::People, P::Counter1}, {P::Counter0}, false, true},
        {{P::Animals, P::People, P::Counter1, P::Counter0}, {}, true, true},
        {{P::Group0, P::Buses, P::Counter0}, {P::PointsBar, P::Counter1}, true, false},
        {{P::Group1, P::Buses, P::Counter0}, {P::PointsBar, P::Counter1}, true, false},
        {{P::Group2, P::Buildings, P::Counter1}, {P::PointsBar, P::Counter0}, false, true},
        {{P::Group3, P::Buildings, P::Counter1}, {P::PointsBar, P::Counter0}, false, true},
        {{P::Group0, P::Group2, P::Buses, P::Buildings, P::Counter1, P::Counter0},
         {P::PointsBar},
         true,
         true},
        {{P::Group4, P::Buses, P::Buildings, P::Counter1, P::Counter0}, {P::PointsBar}, true, true},
        {{P::Group1, P::Group3, P::Buses, P::Buildings, P::Counter1, P::Counter0},
         {P::PointsBar},
         true,
         true},
    }};
    return rows;
}

// Gives null both for an index the scene's list does not reach and for a handle whose object is
// gone.
GameObject* element(const std::vector<Handle<GameObject>>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

// The tests run upward through the enum, so each one relies on the earlier ranges having been
// taken already; what remains after Counter1 is the points bar.
GameObject* element(const LevelScreen& s, Part p) {
    const int i = static_cast<int>(p);
    if (p <= Part::Group4) return element(s.leveling, i);
    if (p <= Part::Buildings) return element(s.targets, i - static_cast<int>(Part::Animals));
    if (p <= Part::Counter1) return element(s.checkTargets, i - static_cast<int>(Part::Counter0));
    return s.pointsBar.get();
}

// Takes null, so the result of element() can be passed on without a test.
void setActive(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void write(const Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

}  // namespace

void LevelScreen::dinoLeveling() {
    setUpObjectives(Family::Dino);
}
void LevelScreen::gorillaLeveling() {
    setUpObjectives(Family::Gorilla);
}
void LevelScreen::snakeLeveling() {
    setUpObjectives(Family::Snake);
}

// Switches the display and writes the level's targets into LevelState, where ObjectiveFinder reads
// them to decide which kinds are still needed. It therefore has to run before the finder's first
// late update.
void LevelScreen::setUpObjectives(Family family) {
    const Session& run = session(*this);
    if (!run.challenge()) {
        // Free mode: no objectives; the targets keep what the last challenge level left.
        for (GameObject* o :
             {StaminaBar.get(), levelingBar.get(), infoButton.get(), pointsBar.get(),
              element(leveling, 1), element(leveling, 3), element(targets, 2), element(targets, 3),
              element(checkTargets, 1), element(checkTargets, 0)})
            setActive(o, false);
        return;
    }
    const int level = run.level(family);
    const auto mission = missionRow(level);
    // The row index below is not checked, so this return must stay ahead of it. A level without a
    // mission row leaves the display and the targets as they were.
    if (!mission) return;
    const SetupRow& row = setupRows()[static_cast<std::size_t>(level - 1)];
    for (Part p : row.on) setActive(element(*this, p), true);
    for (Part p : row.off) setActive(element(*this, p), false);
    // Eating levels reset the points goal.
    LevelState& state = levelState(*this);
    if (isEatingLevel(level)) state.totalPoints = 0;
    // Both fields have a double meaning: animals and pedestrians in eating levels, buses and
    // buildings in the others.
    state.animalsOrBusesTarget = mission->totalTarget;
    state.pedestriansOrBuildingsTarget = mission->totalTarget1;
    if (row.labelTarget) write(totalTargetText, std::to_string(state.animalsOrBusesTarget));
    if (row.labelTarget1)
        write(totalTarget1Text, std::to_string(state.pedestriansOrBuildingsTarget));
    // Written for every challenge level, even where the row hides the points bar. An eating level
    // started with no points reads "0 / 0".
    write(pointsText, fmt::format("{} / {}", state.points, state.totalPoints));
}

// Each family has its own saved lock, so completing a level with one family leaves the others'
// progress alone.
void LevelScreen::unlockNextLevel(Family family) {
    engine::PrefsStore& store = prefs(*this);
    const keys::FamilyKeys& k = keys::forFamily(family);
    const int unlocked = store.getInt(k.levelLock);
    const int after = unlockedAfterCompleting(session(*this).level(family), unlocked);
    // Replaying a level that opens nothing new writes nothing to the store.
    if (after != unlocked) store.setInt(k.levelLock, after);
}

void LevelScreen::dinoNextButton() {
    nextButton(Family::Dino);
}
void LevelScreen::gorillaNextButton() {
    nextButton(Family::Gorilla);
}
void LevelScreen::snakeNextButton() {
    nextButton(Family::Snake);
}

// Advances the run, saves the family's next level, then leaves for the creature selection or the
// chosen city. The level must be set before either load starts, because the next scene's set-up
// reads it from the session.
void LevelScreen::nextButton(Family family) {
    engine().setTimeScale(1.0f);
    playButtonSound();
    LevelState& state = levelState(*this);
    state.runLevel += 1;
    state.spawnPoint += 1;
    // Keeps the spawn point within 0 to 8: 7 becomes 8, and 8 becomes 9 and wraps to 0.
    if (state.spawnPoint >= 9) state.spawnPoint = 0;

    const engine::PrefsStore& store = prefs(*this);
    Session& run = session(*this);
    const int level = run.level(family);
    const int next = nextLevel(level, engine().random());
    run.setLevel(family, next);
    // `level` is still the level just finished, not the new one. After level 10 no creature is
    // suggested and the run goes straight on to a city.
    if (level == 10) {
        if (family == Family::Gorilla) engine::log().debug("new val:{}", next);
    } else if (auto creature = suggestedCreature(family, store, wallet(*this).balance())) {
        // LoadScene1() waits a frame before it loads anything, so the creature stored on the next
        // line is in place before the selection scene begins to load.
        startSequence(LoadScene1());
        run.shownCreature(family) = *creature;
        return;
    }

    const bool firstCity = run.firstCity();
    const bool secondCity = run.secondCity();
    if (firstCity) startSequence(LoadScene());
    if (secondCity) startSequence(LoadScene2());
    if (!firstCity && !secondCity) {
        // Without a city there is nowhere to go on to: leave for the menu rather than strand
        // the player on a finished level without controls.
        engine::log().error(
            "no city is chosen (neither ENV1 nor ENV2 is 1); back to the main menu");
        engine().loadScene(kMainMenuScene);
    }
}

engine::Sequence LevelScreen::LoadScene() {
    return loadingBar(kFirstCity);
}

engine::Sequence LevelScreen::LoadScene2() {
    return loadingBar(kSecondCity);
}

engine::Sequence LevelScreen::loadingBar(int sceneNumber) {
    // The front end's loading bar: a refused or failed load hides the panel and is logged, a
    // second press while one runs is ignored.
    startLoadingBar(*this, sceneNumber, load, filling, asyn);
    // Makes this function a coroutine, as its return type requires. The sequence ends as soon as
    // the bar has been started.
    co_return;
}

engine::Sequence LevelScreen::LoadScene1() {
    co_await engine::nextFrame();
    asyn = engine().loadSceneAsync(kCreatureSelection);
    // A refused load ends here, before the slider or the percentage is shown.
    if (!asyn) co_return;
    asyn->allowSceneActivation = false;
    // A copy of its own keeps the load alive across the waits below, even if the shared `asyn`
    // member is replaced meanwhile.
    const std::shared_ptr<engine::SceneLoad> pending = asyn;
    engine::log().debug("Pro :{}", pending->progress());
    // The slider and its percentage show where the scene puts them, from now on.
    if (engine::Slider* slider = loadingSlider.get()) slider->gameObject().setActive(true);
    if (engine::Text* text = loadingText.get()) text->gameObject().setActive(true);
    // Counted here as well, so that a scene without the slider still switches after 10 s.
    float value = loadingSlider ? loadingSlider->value() : 0.0f;
    while (!pending->isDone()) {
        // The clamp makes the value land on exactly 1.0, which the equality test below depends on:
        // 0.95 plus 0.1 becomes 1.0, not 1.05.
        value = std::min(1.0f, value + 0.1f * engine().deltaTime());
        if (engine::Slider* slider = loadingSlider.get()) slider->setValue(value);
        write(loadingText, fmt::format("<size=35>{:.0f}%</size>", value * 100.0f));
        // Both conditions must hold: a quick load waits for the bar to fill, and a slow one keeps
        // the bar standing at 100%.
        if (pending->progress() >= 0.9f && value == 1.0f) pending->allowSceneActivation = true;
        co_await engine::nextFrame();
    }
}

}  // namespace game
