#include "game/support/game_manager.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void GameManager::awake() {
    instance = engine::Handle<GameManager>(*this);
}

void GameManager::OnFailAfter(float seconds) {
    invoke("OnFail", seconds);
}

void GameManager::OnFail() {
    failed_ = true;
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
