#pragma once
// Put on a panel that marks a natural break (a selection screen's waiting panel, the completion
// or failure dialog): `delay` seconds of real time after the panel shows, it asks the mediation
// layer for an interstitial. Hidden before that, it asks nothing.
#include "engine/core/behaviour.hpp"
#include "game/screens/ads/ad_mediation.hpp"

namespace game {

const engine::EnumNames& enumNames(AdBreak);

class InterstitialBreak : public engine::Behaviour {
  public:
    AdBreak reason = AdBreak::LevelComplete;
    // Lets the player see the panel first.
    float delay = 1.0f;

    void onEnable() override;
    void onDisable() override { waiting_ = false; }
    void update() override;

    bool waiting() const { return waiting_; }

    const engine::CallTable& callTable() const override;

  private:
    bool waiting_ = false;
    float left_ = 0.0f;
};

}  // namespace game
