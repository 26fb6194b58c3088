/*
 * Turns the creature's death into one failure display after a delay. awake subscribes to
 * creatureDied, OnFailAfter schedules OnFail, and OnFail offers the failure to the listeners of
 * failureDue before it falls back on its own dialog.
 */
#include "game/rules/game_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/state/world_events.hpp"

namespace game {

void GameManager::awake() {
    if (WorldEvents* events = worldEvents(*this))
        events->creatureDied.listen(*this,
                                    [this](CreatureDied& died) { OnFailAfter(died.failureAfter); });
}

void GameManager::OnFailAfter(float seconds) {
    // The pending call covers the time before failed_ is set. The first delay stands: a 1 s
    // request made while a 3 s one is waiting does not bring the failure forward.
    if (failed_ || isInvoking("OnFail")) {
        engine::log().debug("the failure was already asked for; it shows once");
        return;
    }
    invoke("OnFail", seconds);
}

void GameManager::OnFail() {
    if (failed_) return;
    // Set before the event is raised, so a listener that calls OnFail again finds it already done.
    failed_ = true;
    // The in-level screen shows its own failure dialog when there is one.
    WorldEvents* events = worldEvents(*this);
    if (events && events->failureDue.raise(FailureDue{}) > 0) return;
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
