#pragma once
// What the mediation layer asks of an ad network's keeper (AdKeeper is the game's one):
// whether an ad can be shown at once, show it, or load one for next time.
namespace game {

class MediatedNetwork {
  public:
    virtual ~MediatedNetwork() = default;
    virtual bool interstitialAvailable() const = 0;
    virtual bool rewardedVideoAvailable() const = 0;
    // An interstitial or a video is on screen.
    virtual bool adShowing() const = 0;
    virtual void showInterstitial() = 0;
    virtual void loadInterstitial() = 0;
    virtual void showRewardedVideo() = 0;
    virtual void loadRewardedVideo() = 0;
};

}  // namespace game
