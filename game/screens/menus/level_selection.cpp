/*
 * Runs the level selection for whichever family the subclass names through family(). start()
 * repairs the saved values, picks the card to show and sets the locks; browsing then moves
 * `index`, which is zero-based, while saved levels and Levels() count from 1. Starting a level or
 * free mode writes the choice to the session first and then loads the chosen city, with `asyn`
 * telling whether a load is already running. The free mode flag is a static of each subclass, set
 * in start() and read in freeMode().
 */
#include "game/screens/menus/level_selection.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/screens/common/loading_bar.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/screens/menus/main_menu.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/session.hpp"

namespace game {

namespace {

// Upper bound for both the unlocked count and the saved level. The warning in start() spells out
// the same 10 in its text.
constexpr int kLevels = 10;

// The lock is the card's first child, so the order of children in the scene matters. An unset card
// or one without children is skipped.
void setLock(const Handle<GameObject>& card, bool locked) {
    GameObject* c = card.get();
    if (!c || c->transform().children().empty()) return;
    c->transform().children().front()->gameObject().setActive(locked);
}

}  // namespace

// Clamping keeps level 1 playable and the count within the levels that exist: a stored 0 reads as
// 1, a stored 14 as 10.
int LevelSelection::unlocked() const {
    return std::clamp(prefs(*this).getInt(keys::forFamily(family()).levelLock), 1, kLevels);
}

bool LevelSelection::loading() const {
    return loadRunning(asyn);
}

void LevelSelection::start() {
    engine::PrefsStore& store = prefs(*this);
    const keys::FamilyKeys& k = keys::forFamily(family());
    const bool open = store.getInt(k.levelLock) >= kLevels;
    freeModeFlag() = open;
    if (GameObject* button = freemode.get()) {
        // The button is only ever switched on here; while free mode is locked, its interactable
        // state stays as the scene set it.
        if (auto* b = button->getComponent<engine::Button>(); b && open) b->interactable = true;
        if (!button->transform().children().empty())
            button->transform().children().front()->gameObject().setActive(!open);
    }
    // Writes the minimum back, so other readers of this key also find level 1 unlocked.
    if (store.getInt(k.levelLock) < 1) store.setInt(k.levelLock, 1);
    Session& run = session(*this);
    const int saved = run.level(family());
    // A saved 0 counts as no choice yet and becomes 1 silently; other values outside the range are
    // logged as well, so -3 becomes 1 and 14 becomes 10.
    if (saved < 1 || saved > kLevels) {
        if (saved != 0)
            engine::log().warn("saved level {} is out of 1 to 10; using it clamped", saved);
        run.setLevel(family(), std::clamp(saved, 1, kLevels));
    }
    // Counting at least one card keeps `index` at 0 when the list is empty. With 7 cards and saved
    // level 9, index 8 is cut to 6.
    const int cards = std::max<int>(1, static_cast<int>(levelsContent.size()));
    index = std::clamp(run.level(family()), 1, kLevels) - 1;
    index = std::min(index, cards - 1);
    setAllActive(levelsContent, false);
    if (!levelsContent.empty()) setActive(levelsContent[static_cast<std::size_t>(index)], true);
    MainMenu::followBalance(*this, scoretext);
    const int open_ = unlocked();
    // Card i holds level i + 1, so with 3 levels unlocked cards 0 to 2 lose their lock and card 3
    // onwards keep it.
    for (std::size_t i = 0; i < levelsContent.size(); ++i)
        setLock(levelsContent[i], static_cast<int>(i) >= open_);
    showButtons(unlocked() >= index + 1);
    cameraMove();
}

void LevelSelection::cameraMove() {
    glideCamera(mCam, pos, rot, index);
}

void LevelSelection::showButtons(bool unlockedLevel) {
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        setActive(Buttons[i], i < 2 ? unlockedLevel : !unlockedLevel);
}

// The old card is hidden before `index` changes, which leaves one card showing. foldIndex must
// return a valid card index, because the result is used without another check.
void LevelSelection::browse(int step) {
    if (levelsContent.empty()) return;
    playClick(*this, buttonSound1);
    setActive(levelsContent[static_cast<std::size_t>(index)], false);
    index = foldIndex(index + step, static_cast<int>(levelsContent.size()));
    showButtons(unlocked() >= index + 1);
    setActive(levelsContent[static_cast<std::size_t>(index)], true);
    cameraMove();
}

void LevelSelection::ClickLeft() {
    browse(-1);
}

void LevelSelection::ClickRight() {
    browse(1);
}

// Jumps to the highest unlocked level. With 4 unlocked the target is index 3, or index 2 if there
// are only 3 cards; either way the level is unlocked, so the play buttons can be shown without
// asking again.
void LevelSelection::unlockSelectButton() {
    playClick(*this, buttonSound1);
    const int target = unlocked() - 1;
    engine::log().debug("{}", target);
    if (!levelsContent.empty()) {
        // One card: the one browsed before goes.
        setActive(levelsContent[static_cast<std::size_t>(index)], false);
        index = std::min(target, static_cast<int>(levelsContent.size()) - 1);
        setActive(levelsContent[static_cast<std::size_t>(index)], true);
    }
    showButtons(true);
    cameraMove();
}

void LevelSelection::playButton() {
    Levels(index + 1);
}

// All refusals come before the sound and the session writes, so a rejected press changes nothing.
// Level and mode are stored before loading so that they are in place when the city scene starts.
void LevelSelection::Levels(int n) {
    if (loadRunning(asyn) || n < 1 || n > kLevels || unlocked() < n) return;
    playClick(*this, buttonSound);
    session(*this).setLevel(family(), n);
    // A level card is a challenge: saved here, whatever was pressed before.
    ChallengeMode();
    if (loadCity()) pressed = true;
}

void LevelSelection::ChallengeMode() {
    session(*this).setMode(PlayMode::Challenge);
}

// While free mode is locked, the press only shows the message. The saved level is left as it was;
// only the mode changes.
void LevelSelection::freeMode() {
    if (!freeModeFlag()) {
        playClick(*this, buttonSound);
        setActive(showMessage, true);
        return;
    }
    if (loadRunning(asyn)) return;
    playClick(*this, buttonSound);
    session(*this).setMode(PlayMode::Free);
    loadCity();
}

// The first city wins if both are marked as chosen. The result is read right after the sequence is
// started, so it is true only if the load is already running by then.
bool LevelSelection::loadCity() {
    const Session& run = session(*this);
    if (run.firstCity()) {
        startSequence(LoadScene());
        return loadRunning(asyn);
    }
    if (run.secondCity()) {
        startSequence(LoadScene1());
        return loadRunning(asyn);
    }
    engine::log().error("no city is chosen (neither ENV1 nor ENV2 is 1); the level is not started");
    setActive(noCityMessage, true);
    return false;
}

// The loading-bar sequences of the two cities; the bar's own sequence follows the load.
engine::Sequence LevelSelection::LoadScene() {
    // The co_return below makes this function a coroutine, which is what lets it return a Sequence
    // although it never waits.
    startLoadingBar(*this, kFirstCity, loadingPannel, filling, asyn);
    co_return;
}

engine::Sequence LevelSelection::LoadScene1() {
    startLoadingBar(*this, kSecondCity, loadingPannel, filling, asyn);
    co_return;
}

void LevelSelection::ButtonBack() {
    playClick(*this, buttonSound);
    engine().loadScene(scene().buildIndex() - 1);
}

// Returns by value, and each subclass keeps its own static copy. The qualified base call avoids
// re-entering the subclass's callTable() during that initialisation.
engine::CallTable LevelSelection::table() const {
    using L = LevelSelection;
    return engine::CallTable::of<L>(Behaviour::callTable(),
                                    {{"ClickLeft", &L::ClickLeft},
                                     {"ClickRight", &L::ClickRight},
                                     {"playButton", &L::playButton},
                                     {"unlockSelectButton", &L::unlockSelectButton},
                                     {"ChallengeMode", &L::ChallengeMode},
                                     {"freeMode", &L::freeMode},
                                     {"ButtonBack", &L::ButtonBack},
                                     {"Mode_Back", &L::Mode_Back}},
                                    {{"freemode", &L::freemode},
                                     {"mCam", &L::mCam},
                                     {"pos", &L::pos},
                                     {"rot", &L::rot},
                                     {"Buttons", &L::Buttons},
                                     {"filling", &L::filling},
                                     {"loadingPannel", &L::loadingPannel},
                                     {"levelsContent", &L::levelsContent},
                                     {"buttonSound", &L::buttonSound},
                                     {"buttonSound1", &L::buttonSound1},
                                     {"scoretext", &L::scoretext},
                                     {"showMessage", &L::showMessage},
                                     {"noCityMessage", &L::noCityMessage}});
}

const engine::CallTable& DinosaurLevels::callTable() const {
    static const engine::CallTable t = table();
    return t;
}
const engine::CallTable& GorillaLevels::callTable() const {
    static const engine::CallTable t = table();
    return t;
}
const engine::CallTable& SnakeLevels::callTable() const {
    static const engine::CallTable t = table();
    return t;
}

}  // namespace game
