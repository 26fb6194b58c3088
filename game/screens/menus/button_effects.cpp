/*
 * Starts an elastic tween to the resting place whenever a control is enabled. TweenButtons depends
 * on its own onDisable to restore the height from which the next entrance starts.
 */
#include "game/screens/menus/button_effects.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"

namespace game {

void ButtonTweening::onEnable() {
    engine::Tween::moveLocalX(gameObject(), value, kSeconds, engine::Ease::EaseOutElastic)
        .setIgnoreTimeScale();
}

void TweenButtons::onEnable() {
    engine::Tween::moveLocalY(gameObject(), kRestY, kSeconds, engine::Ease::EaseOutElastic)
        .setIgnoreTimeScale();
}

void TweenButtons::onDisable() {
    // Cancelled before the reset, since a tween still running could move y away from kStartY
    // again.
    engine::Tween::cancel(gameObject());
    const engine::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, kStartY, 0.0f});
}

const engine::CallTable& ButtonTweening::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<ButtonTweening>(
        Behaviour::callTable(), {}, {{"value", &ButtonTweening::value}});
    return table;
}

}  // namespace game
