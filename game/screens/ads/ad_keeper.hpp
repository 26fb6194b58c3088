#pragma once
// The game's one keeper of the ad network's two ads, for the whole run (its object survives
// scene changes; a second copy removes itself). It loads them, walks a failed interstitial
// down the placement chain (first, second, third), shows an ad when asked, reloads after each
// show, and reports a video watched to the end to the mediation layer, which pays the reward.
//
// One load at a time per kind: a load asked for while one is in flight, or while that ad is on
// screen, is ignored. A show asked for while an ad is on screen is ignored too. Notifications
// of an ad that was disposed never arrive (the engine drops them).
#include <memory>
#include <string>

#include "engine/ads/ad_object.hpp"
#include "engine/ads/ad_service.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/static_reset.hpp"
#include "game/screens/ads/ad_ids.hpp"
#include "game/screens/ads/mediated_network.hpp"

namespace game {

class AdKeeper : public engine::Behaviour, public MediatedNetwork {
  public:
    std::shared_ptr<engine::AdObject> interstitialAd;
    std::shared_ptr<engine::AdObject> rewardedVideoAd;
    bool is_Available_Interest = false;
    bool is_Available_RewardVideo = false;
    bool is_Complete_Video = false;
    int count_VideoAttempt = 0;
    bool firstIDcheck = false;
    bool secondIDcheck = false;
    bool didClose = false;
    bool didClose_video = false;

    // The placements; the mediation layer's, when there is one at start.
    AdIDs ids = AdIDs::fromBuild();

    void awake() override;
    void start() override;
    void onDestroy() override;

    // The interstitial placement to use now.
    const std::string& fbid() const;

    void LoadInterstitial();
    void ShowInterstitial();
    void LoadRewardedVideo();
    void ShowRewardedVideo();

    // What the mediation layer asks.
    bool interstitialAvailable() const override { return is_Available_Interest; }
    bool rewardedVideoAvailable() const override { return is_Available_RewardVideo; }
    bool adShowing() const override;
    void showInterstitial() override { ShowInterstitial(); }
    void loadInterstitial() override { LoadInterstitial(); }
    void showRewardedVideo() override { ShowRewardedVideo(); }
    void loadRewardedVideo() override { LoadRewardedVideo(); }

    const engine::CallTable& callTable() const override;

  private:
    // This is the run's keeper (AdsInPlay).
    bool isTheInstance() const;
    // Found once in awake (services outlive the scenes); null when the run has no ad service,
    // and then every load does nothing.
    engine::AdService* service_ = nullptr;
    static bool busy(const std::shared_ptr<engine::AdObject>& ad);
    void giveReward();
};

}  // namespace game
