#pragma once
// The advertising mediation layer: it decides when an ad is shown and hands out the reward.
// One for the whole run, on an object that survives scene changes; a second copy removes
// itself.
//
// - Interstitials only at natural breaks (AdBreak), never during play, and at most one every
//   `interstitialSpacing` seconds of real time (a paused or slowed game still counts).
// - A rewarded video only when the player asks for it (the shop's control). Watched to the
//   end, it adds `videoReward` coins to the saved coin balance once, and pays the request
//   that showed it once; closed early it pays nothing, and the request is forgotten.
// - A request that finds no ad ready asks the network to load one, so that the next finds it.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/static_reset.hpp"
#include "game/screens/ads/ad_ids.hpp"

namespace game {

class MediatedNetwork;

// The moments an interstitial may come: the waiting panels of the selection screens, the
// completion and the failure dialogs.
enum class AdBreak { SelectionWaiting, LevelComplete, LevelFailed };
std::string_view toString(AdBreak reason);

class AdMediation : public engine::Behaviour {
  public:
    static constexpr float kInterstitialSpacing = 180.0f;
    static constexpr int kVideoReward = 500;

    // The placements, from the build unless a scene or test sets others before it starts.
    AdIDs ids = AdIDs::fromBuild();
    float interstitialSpacing = kInterstitialSpacing;
    int videoReward = kVideoReward;

    // Fired once for each video watched to the end, after the coins were added.
    engine::Event videocomplete;

    // Publishes the layer and keeps it across scenes, or removes a second copy.
    void awake() override;
    void onDestroy() override;
    const engine::CallTable& callTable() const override;

    // The keeper of the ad network (a component that is a MediatedNetwork), or none.
    void setNetwork(engine::Component* keeper);
    MediatedNetwork* network() const;

    // A natural break: shows an interstitial when one is ready and the last was at least
    // `interstitialSpacing` seconds ago. True when one was shown.
    bool requestInterstitial(AdBreak reason);
    // The player asks for a video: true when one is shown; `onReward` runs once if it is
    // watched to the end. Ignored (false) while an ad is on screen.
    bool requestRewardedVideo(std::function<void()> onReward);

    // From the network's keeper: the video on screen was watched to the end (once per video,
    // however often the network says so).
    void give_Reward();
    // From the network's keeper: the video on screen was closed.
    void videoClosed();

    // Usage statistics of this run.
    int interstitialsShown = 0;
    int interstitialsNotShown = 0;
    int videosShown = 0;
    int videosNotShown = 0;
    int rewardsPaid = 0;

    // Seconds of real time until an interstitial may come again (0 when it may now).
    float interstitialWait() const;

  private:
    // This is the run's mediation layer (AdsInPlay).
    bool isTheInstance() const;

    engine::Handle<engine::Component> keeper_;
    std::optional<double> lastInterstitial_;
    // The video now on screen: whether it has paid, and whom to pay.
    bool videoOnScreen_ = false;
    bool videoPaid_ = false;
    std::function<void()> onReward_;
};

}  // namespace game
