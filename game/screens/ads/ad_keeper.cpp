/*
 * Keeps one interstitial and one rewarded video loaded for the run. The first keeper to awake
 * registers itself in AdsInPlay; start then takes the placements from AdMediation and begins both
 * loads. From there the ads' notifications drive the work: they set the availability flags that
 * the Show methods test, move to a fall-back placement on failure, pass rewards to AdMediation and
 * load a replacement after a close.
 */
#include "game/screens/ads/ad_keeper.hpp"

#include <exception>

#include "engine/ads/ad_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/screens/ads/ad_mediation.hpp"
#include "game/screens/ads/ads_in_play.hpp"

namespace game {

// Keeps a duplicate, which awake has marked for destruction, from loading ads or clearing the real
// keeper's registration.
bool AdKeeper::isTheInstance() const {
    return adKeeper(engine()) == this;
}

void AdKeeper::awake() {
    AdsInPlay* ads = adsInPlay(engine());
    if (!ads) return;
    // A keeper that finds itself already registered carries on; only a different one gives way.
    if (AdKeeper* other = ads->keeper.get(); other && other != this) {
        engine::log().debug("a second ad event handler removes itself");
        engine().destroy(gameObject());
        return;
    }
    ads->keeper = engine::Handle<AdKeeper>(*this);
    service_ = engine().service<engine::AdService>();
    if (!service_) engine::log().error("no ad service: ads stay off for this run");
    // Only a root object asks to survive scene changes; a keeper under a parent shares its
    // parent's fate.
    if (!gameObject().transform().parent()) engine().dontDestroyOnLoad(gameObject());
}

void AdKeeper::start() {
    if (!isTheInstance()) return;
    is_Available_Interest = false;
    is_Available_RewardVideo = false;
    is_Complete_Video = false;
    count_VideoAttempt = 0;
    if (AdMediation* m = adMediation(engine())) {
        // The placements must be copied before the loads below, which read them from ids.
        ids = m->ids;
        m->setNetwork(this);
    }
    // One try covers both loads: if the interstitial throws, the video is not attempted here. The
    // error is logged and the game goes on without it.
    try {
        LoadInterstitial();
        // The shop's first press should find a video ready too.
        LoadRewardedVideo();
    } catch (const std::exception& e) {
        engine::log().error("ex-{}", e.what());
    }
}

void AdKeeper::onDestroy() {
    if (!isTheInstance()) return;
    // The notifications capture this keeper, so its ads are given up along with it.
    if (interstitialAd) interstitialAd->dispose();
    if (rewardedVideoAd) rewardedVideoAd->dispose();
    engine::log().debug("InterstitialAdTest was destroyed!");
    if (AdsInPlay* ads = adsInPlay(engine())) ads->keeper = {};
}

// The two flags mean "this placement has failed": none set gives the first choice, the first set
// gives the second, both set give the third.
const std::string& AdKeeper::fbid() const {
    if (!firstIDcheck) return ids.FB_InterId;
    if (!secondIDcheck) return ids.FB_2InterId;
    return ids.FB_3InterId;
}

// An ad that is loaded but not yet shown does not count as busy, so another load call disposes of
// it and fetches a new one.
bool AdKeeper::busy(const std::shared_ptr<engine::AdObject>& ad) {
    return ad && (ad->state() == engine::AdState::Loading || ad->isShowing());
}

bool AdKeeper::adShowing() const {
    return (interstitialAd && interstitialAd->isShowing()) ||
           (rewardedVideoAd && rewardedVideoAd->isShowing());
}

void AdKeeper::LoadInterstitial() {
    if (busy(interstitialAd)) {
        engine::log().debug("an interstitial is already {}; no second load",
                            toString(interstitialAd->state()));
        return;
    }

    if (!service_) return;
    if (interstitialAd) interstitialAd->dispose();
    interstitialAd = service_->createInterstitial(fbid());
    interstitialAd->registerWith(gameObject());
    engine::AdNotifications n;
    n.didLoad = [this] {
        engine::log().debug("Interstitial ad fb loaded.");
        didClose = false;
        is_Available_Interest = true;
        // A success clears the failure flags, so the next load starts from the first choice again.
        firstIDcheck = false;
        secondIDcheck = false;
    };
    n.didFail = [this](const std::string& error) {
        engine::log().debug("Interstitial ad fb failed to load with error: {}", error);
        is_Available_Interest = false;
        // Each failure marks one placement and asks for a load with the next. When the third fails
        // too, both flags are set and the chain stops, so it cannot loop.
        if (!firstIDcheck) {
            firstIDcheck = true;
            LoadInterstitial();
        } else if (!secondIDcheck) {
            secondIDcheck = true;
            LoadInterstitial();
        }
    };
    n.willLogImpression = [] { engine::log().debug("Interstitial ad fb logged impression."); };
    n.didClick = [] { engine::log().debug("Interstitial ad fb clicked."); };
    n.didClose = [this] {
        engine::log().debug("Interstitial ad did close.");
        didClose = true;
        if (interstitialAd) {
            interstitialAd->dispose();
            // Loads the next interstitial at once, so that a later show can find one ready.
            LoadInterstitial();
        }
    };
    // The notifications are set before load(), so that its result finds them in place.
    interstitialAd->setNotifications(std::move(n));
    interstitialAd->load();
}

void AdKeeper::ShowInterstitial() {
    if (!is_Available_Interest) return;
    // Checks both kinds of ad, so an interstitial never opens over a video, nor a video over an
    // interstitial.
    if (adShowing()) {
        engine::log().debug("an ad is on screen; the interstitial waits");
        return;
    }
    // The flag drops only when show() reports success; after a refusal the same ad can be tried
    // again.
    if (interstitialAd && interstitialAd->show()) is_Available_Interest = false;
}

// Works like LoadInterstitial but with a single placement: a failure only clears the flag, and
// another load has to be asked for.
void AdKeeper::LoadRewardedVideo() {
    if (busy(rewardedVideoAd)) {
        engine::log().debug("a rewarded video is already {}; no second load",
                            toString(rewardedVideoAd->state()));
        return;
    }
    if (!service_) return;
    if (rewardedVideoAd) rewardedVideoAd->dispose();
    rewardedVideoAd = service_->createRewardedVideo(ids.FB_VideoId);
    rewardedVideoAd->registerWith(gameObject());
    engine::AdNotifications n;
    n.didLoad = [this] {
        engine::log().debug("RewardedVideo ad loaded.");
        is_Available_RewardVideo = true;
        didClose_video = false;
    };
    n.didFail = [this](const std::string& error) {
        engine::log().debug("RewardedVideo ad failed to load with error: {}", error);
        is_Available_RewardVideo = false;
    };
    n.willLogImpression = [] { engine::log().debug("RewardedVideo ad logged impression."); };
    n.didClick = [] { engine::log().debug("RewardedVideo ad clicked."); };
    n.didSucceed = [this] {
        engine::log().debug("Rewarded video ad validated by server");
        giveReward();
    };
    n.didComplete = [this] {
        engine::log().debug("Rewarded video ad Completed by server");
        giveReward();
    };
    n.didClose = [this] {
        engine::log().debug("Rewarded video ad did close.");
        didClose_video = true;
        // AdMediation hears of the close before this video is disposed of and the next load
        // begins.
        if (AdMediation* m = adMediation(engine())) m->videoClosed();
        if (rewardedVideoAd) {
            rewardedVideoAd->dispose();
            // Unlike the interstitial's, this flag stays set while the ad plays and drops here;
            // meanwhile adShowing() is what stops a second show.
            is_Available_RewardVideo = false;
            LoadRewardedVideo();
        }
    };
    rewardedVideoAd->setNotifications(std::move(n));
    rewardedVideoAd->load();
}

void AdKeeper::ShowRewardedVideo() {
    if (!is_Available_RewardVideo) return;
    if (adShowing()) {
        engine::log().debug("an ad is on screen; a second show is ignored");
        return;
    }
    if (rewardedVideoAd) rewardedVideoAd->show();
}

// Reached from both didSucceed and didComplete; without an AdMediation nothing is given.
void AdKeeper::giveReward() {
    if (AdMediation* m = adMediation(engine())) m->give_Reward();
}

// Makes the load and show methods callable by name, on top of what Behaviour already offers.
const engine::CallTable& AdKeeper::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<AdKeeper>(
        Behaviour::callTable(), {{"LoadInterstitial", &AdKeeper::LoadInterstitial},
                                 {"ShowInterstitial", &AdKeeper::ShowInterstitial},
                                 {"LoadRewardedVideo", &AdKeeper::LoadRewardedVideo},
                                 {"ShowRewardedVideo", &AdKeeper::ShowRewardedVideo}});
    return table;
}

}  // namespace game
