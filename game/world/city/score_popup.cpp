/*
 * awake() must have stored the resting place before onEnable() adds an offset to it. The
 * switch-off is a delayed call looked up by name in callTable().
 */
#include "game/world/city/score_popup.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace game {

void ScorePopup::awake() {
    restingPlace_ = transform().localPosition();
}

void ScorePopup::onEnable() {
    // The string must match the key in callTable().
    invoke("disableObject", DestroyTime);
    engine::Random& r = engine().random();
    // Each axis is drawn separately: an intensity of 2 on x gives an offset between -2 and 2, and
    // 0 leaves that axis at rest.
    const engine::Vec3 offset{r.range(-RandomizeIntensity.x, RandomizeIntensity.x),
                              r.range(-RandomizeIntensity.y, RandomizeIntensity.y),
                              r.range(-RandomizeIntensity.z, RandomizeIntensity.z)};
    transform().setLocalPosition(restingPlace_ + offset);
}

void ScorePopup::disableObject() {
    gameObject().setActive(false);
}

const engine::CallTable& ScorePopup::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<ScorePopup>(
        Behaviour::callTable(), {{"disableObject", &ScorePopup::disableObject}},
        {{"DestroyTime", &ScorePopup::DestroyTime},
         {"RandomizeIntensity", &ScorePopup::RandomizeIntensity}});
    return table;
}

}  // namespace game
