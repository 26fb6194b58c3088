#pragma once
// Springy entrances of menu and dialog controls. ButtonTweening slides the control along x to
// its resting x; TweenButtons drops it along y to 0 and, when hidden, puts it back up at 155
// so the next showing drops it again. Both run in real time, so the buttons of a dialog shown
// while the game is paused (time scale 0) or slowed (0.3) still slide in at full speed.
#include "engine/core/behaviour.hpp"

namespace game {

class ButtonTweening : public engine::Behaviour {
  public:
    static constexpr float kSeconds = 0.5f;
    // The resting local x.
    float value = 0.0f;

    void onEnable() override;
    const engine::CallTable& callTable() const override;
};

class TweenButtons : public engine::Behaviour {
  public:
    static constexpr float kSeconds = 0.5f;
    static constexpr float kRestY = 0.0f;
    static constexpr float kStartY = 155.0f;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
