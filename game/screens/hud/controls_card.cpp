#include "game/screens/hud/controls_card.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_navigator.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

void ControlsCard::start() {
    if (showOnFirstStart && prefs(*this).getInt(keys::ControlsCardSeen) != 1)
        Open();
    else
        setActive(card, false);
}

bool ControlsCard::isOpen() const {
    const GameObject* c = card.get();
    return c && c->activeSelf();
}

void ControlsCard::Open() {
    setActive(card, true);
    // The press that opened it (Enter on the pause dialog's button) must not close it again.
    openedFrame_ = engine().frameCount();
}

void ControlsCard::Close() {
    if (!isOpen()) return;
    setActive(card, false);
    prefs(*this).setInt(keys::ControlsCardSeen, 1);
    // The mission panel or pause dialog below must not take the same press.
    engine::UiNavigator::claimFrame(engine());
}

void ControlsCard::update() {
    if (!isOpen() || engine().frameCount() == openedFrame_) return;
    if (auto* in = engine().service<engine::Input>(); in && in->anyButtonDown()) Close();
}

const engine::CallTable& ControlsCard::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<ControlsCard>(
        Behaviour::callTable(), {{"Open", &ControlsCard::Open}, {"Close", &ControlsCard::Close}},
        {{"card", &ControlsCard::card}, {"showOnFirstStart", &ControlsCard::showOnFirstStart}});
    return table;
}

}  // namespace game
