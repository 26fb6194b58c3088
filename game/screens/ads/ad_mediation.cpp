/*
 * Decides whether an ad may be shown and pays for watched videos, while a MediatedNetwork does the
 * loading and showing. Requests come in from the game and go to the network set by setNetwork;
 * without one they return false. A video runs through three calls that share videoOnScreen_,
 * videoPaid_ and onReward_: requestRewardedVideo opens it, give_Reward pays it at most once, and
 * videoClosed clears the state for the next.
 */
#include "game/screens/ads/ad_mediation.hpp"
#include "game/screens/ads/ads_in_play.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/screens/ads/mediated_network.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/wallet.hpp"

namespace game {

std::string_view toString(AdBreak reason) {
    switch (reason) {
        case AdBreak::SelectionWaiting:
            return "the selection screen's waiting panel";
        case AdBreak::LevelComplete:
            return "the completion dialog";
        case AdBreak::LevelFailed:
            return "the failure dialog";
    }
    // Reached only by a value outside the three enumerators.
    return "a break";
}

const engine::CallTable& AdMediation::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<AdMediation>(
        Behaviour::callTable(), {},
        {{"interstitialSpacing", &AdMediation::interstitialSpacing, {0, 86400}},
         {"videoReward", &AdMediation::videoReward, {0, 1000000}}});
    return table;
}

bool AdMediation::isTheInstance() const {
    return adMediation(engine()) == this;
}

// The first layer to wake takes the slot in AdsInPlay. A later copy returns before it can
// overwrite that slot. Without the service nothing is published, so adMediation() finds no layer.
void AdMediation::awake() {
    AdsInPlay* ads = adsInPlay(engine());
    if (!ads) return;
    if (AdMediation* other = ads->mediation.get(); other && other != this) {
        engine::log().debug("a second ad mediation layer removes itself");
        engine().destroy(gameObject());
        return;
    }
    ads->mediation = engine::Handle<AdMediation>(*this);
    if (!gameObject().transform().parent()) engine().dontDestroyOnLoad(gameObject());
}

// A second copy is destroyed too, and the check keeps it from emptying the first one's slot. It
// also proves that the service exists, so the pointer needs no test.
void AdMediation::onDestroy() {
    if (isTheInstance()) adsInPlay(engine())->mediation = {};
}

// A component that is not a MediatedNetwork is logged and treated as null, which clears any keeper
// set before.
void AdMediation::setNetwork(engine::Component* keeper) {
    if (keeper && !dynamic_cast<MediatedNetwork*>(keeper)) {
        engine::log().error("{} is not an ad network's keeper", keeper->name());
        keeper = nullptr;
    }
    keeper_ =
        keeper ? engine::Handle<engine::Component>(*keeper) : engine::Handle<engine::Component>();
}

MediatedNetwork* AdMediation::network() const {
    return dynamic_cast<MediatedNetwork*>(keeper_.get());
}

// With a spacing of 180 and the last interstitial at 100 s, the wait is 150 at 130 s and 0 from
// 280 s on. Before the first interstitial there is no wait.
float AdMediation::interstitialWait() const {
    if (!lastInterstitial_) return 0.0f;
    const double since = static_cast<double>(engine().unscaledTime()) - *lastInterstitial_;
    return static_cast<float>(std::max(0.0, static_cast<double>(interstitialSpacing) - since));
}

bool AdMediation::requestInterstitial(AdBreak reason) {
    MediatedNetwork* net = network();
    if (!net) return false;
    if (net->adShowing()) return false;
    // Checked before availability: a break inside the spacing neither asks for a load nor counts
    // in interstitialsNotShown.
    if (interstitialWait() > 0.0f) {
        engine::log().debug("no interstitial at {}: the last one was less than {:.0f} s ago",
                            toString(reason), interstitialSpacing);
        return false;
    }
    if (net->interstitialAvailable()) {
        net->showInterstitial();
        ++interstitialsShown;
        lastInterstitial_ = static_cast<double>(engine().unscaledTime());
        engine::log().debug("interstitial shown at {}", toString(reason));
        return true;
    }
    net->loadInterstitial();
    ++interstitialsNotShown;
    return false;
}

bool AdMediation::requestRewardedVideo(std::function<void()> onReward) {
    MediatedNetwork* net = network();
    if (!net) return false;
    if (net->adShowing() || videoOnScreen_) {
        engine::log().debug("a video was asked for while an ad is on screen; ignored");
        return false;
    }
    if (net->rewardedVideoAvailable()) {
        // The video's state is set before the show call, so that a notification raised during that
        // call already finds it.
        videoOnScreen_ = true;
        videoPaid_ = false;
        onReward_ = std::move(onReward);
        net->showRewardedVideo();
        ++videosShown;
        return true;
    }
    net->loadRewardedVideo();
    ++videosNotShown;
    return false;
}

void AdMediation::give_Reward() {
    engine::log().debug("Manager Controller Give Reward.");
    if (!videoOnScreen_ || videoPaid_) {
        engine::log().debug("the reward of this video was already paid (or no video shows)");
        return;
    }
    // Marked before anything is paid, so a repeated report for the same video stops at the check
    // above.
    videoPaid_ = true;
    ++rewardsPaid;
    wallet(*this).credit(videoReward);
    // Moved out first: the subscriber may ask for the next video.
    std::function<void()> pay = std::move(onReward_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly, and before
    // the call, which may store a new one.
    onReward_ = nullptr;
    if (pay) pay();
    videocomplete.invoke();
}

// Drops an unpaid onReward_ uncalled; after a paid video it is already empty.
void AdMediation::videoClosed() {
    if (videoOnScreen_ && !videoPaid_)
        engine::log().debug("the video was closed before its end: no reward");
    videoOnScreen_ = false;
    videoPaid_ = false;
    onReward_ = nullptr;
}

}  // namespace game
