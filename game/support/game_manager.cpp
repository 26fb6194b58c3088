/*
 * Shows the level's failure once, whether asked for with a delay or directly. Both ways end in
 * OnFail, where failed_ is set and stays set.
 */
#include "game/support/game_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/missions/game_dailogue.hpp"

namespace game {

void GameManager::awake() {
    instance = engine::Handle<GameManager>(*this);
}

void GameManager::OnFailAfter(float seconds) {
    // The pending call covers the wait and failed_ the time after it, so a repeated request cannot
    // restart the delay.
    if (failed_ || isInvoking("OnFail")) {
        engine::log().debug("the failure was already asked for; it shows once");
        return;
    }
    invoke("OnFail", seconds);
}

void GameManager::OnFail() {
    if (failed_) return;
    failed_ = true;
    // The game's own screen comes first; failDialog is used only when there is none.
    if (Game_Dailogue* screen = Game_Dailogue::instance.get()) {
        screen->Failed();
        return;
    }
    if (engine::GameObject* d = failDialog.get()) d->setActive(true);
}

const engine::CallTable& GameManager::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<GameManager>(
        Behaviour::callTable(),
        {{"OnFail", &GameManager::OnFail}, {"OnFailAfter", &GameManager::OnFailAfter}},
        {{"failDialog", &GameManager::failDialog}});
    return table;
}

}  // namespace game
