/*
 * Shows an object at a randomly shifted spot each time it is enabled, then switches it off after
 * DestroyTime. The resting local position is recorded once in awake, and each offset is added to
 * that record, so an object used many times does not drift away from its place.
 */
#include "game/city/floating_text.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace game {

void FloatingText::awake() {
    restingPlace_ = transform().localPosition();
}

void FloatingText::onEnable() {
    // The string has to match the entry in callTable below.
    invoke("disableObject", DestroyTime);
    engine::Random& r = engine().random();
    const engine::Vec3 offset{r.range(-RandomizeIntensity.x, RandomizeIntensity.x),
                              r.range(-RandomizeIntensity.y, RandomizeIntensity.y),
                              r.range(-RandomizeIntensity.z, RandomizeIntensity.z)};
    // With RandomizeIntensity.x at 0.5 the shift on x lies between -0.5 and 0.5.
    transform().setLocalPosition(restingPlace_ + offset);
}

void FloatingText::disableObject() {
    gameObject().setActive(false);
}

const engine::CallTable& FloatingText::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<FloatingText>(
        Behaviour::callTable(), {{"disableObject", &FloatingText::disableObject}},
        {{"DestroyTime", &FloatingText::DestroyTime},
         {"RandomizeIntensity", &FloatingText::RandomizeIntensity}});
    return table;
}

}  // namespace game
