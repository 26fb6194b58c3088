#pragma once
// The rewarded-video control of the creature shop. Its action asks the mediation layer for a
// video; a video watched to the end raises the amount on its label by 500 (the coins
// themselves go to the saved balance through the mediation layer). Only the request that
// showed the video is paid, once; a video closed early pays nothing.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/widgets.hpp"

namespace game {

class RewardedVideoCaller : public engine::Behaviour {
  public:
    static constexpr int kRewardStep = 500;

    engine::Handle<engine::Text> Rewardtext;
    int rewardamount = 0;
    // Optional: tells the player when no video is ready.
    engine::Handle<engine::Text> statusText;

    // The control's action.
    void showvideo();
    // The reward of a video watched to the end.
    void increasetext();

    const engine::CallTable& callTable() const override;

  private:
    void say(const std::string& text);
};

}  // namespace game
