/*
 * Accumulates frame time, turns it into a cosine pulse and scales the object by it. The scale is
 * computed from the one stored in awake, so pulses never compound.
 */
#include "game/rules/mission_beacon.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace game {

void MissionBeacon::awake() {
    baseScale_ = transform().localScale();
}

float MissionBeacon::pulse() const {
    // With no usable period the beacon rests at its largest size.
    if (period <= 0.0f) return 1.0f;
    constexpr float kTau = 6.2831853f;
    // With a period of 1.2, time 0 gives 0, 0.3 gives 0.5 and 0.6 gives 1.
    return 0.5f - 0.5f * std::cos(kTau * time_ / period);
}

void MissionBeacon::update() {
    time_ += engine().deltaTime();
    if (period > 0.0f) time_ = std::fmod(time_, period);
    const float s = smallest + (largest - smallest) * pulse();
    transform().setLocalScale(baseScale_ * s);
}

const engine::CallTable& MissionBeacon::callTable() const {
    static const engine::CallTable table =
        engine::CallTable::of<MissionBeacon>(Behaviour::callTable(), {},
                                             {{"period", &MissionBeacon::period},
                                              {"smallest", &MissionBeacon::smallest},
                                              {"largest", &MissionBeacon::largest}});
    return table;
}

}  // namespace game
