/*
 * Keeps the life of one ad as a small state machine. load() and show() check the state, move it on
 * and pass the request to the AdService. The answer comes back later through accept(), which,
 * apart from dispose(), is the only way out of Loading and Showing. The callbacks are only stored
 * here; the service runs them once accept() has agreed.
 */
#include "engine/ads/ad_object.hpp"

#include "engine/ads/ad_service.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

std::string_view toString(AdFormat format) {
    return format == AdFormat::Interstitial ? "interstitial" : "rewarded video";
}

std::string_view toString(AdEvent event) {
    switch (event) {
        case AdEvent::DidLoad:
            return "did load";
        case AdEvent::DidFail:
            return "did fail";
        case AdEvent::Impression:
            return "impression";
        case AdEvent::Click:
            return "click";
        case AdEvent::Close:
            return "close";
        case AdEvent::Succeed:
            return "succeed";
        case AdEvent::Complete:
            return "complete";
    }
    return "?";
}

std::string_view toString(AdState state) {
    switch (state) {
        case AdState::Idle:
            return "idle";
        case AdState::Loading:
            return "loading";
        case AdState::Loaded:
            return "loaded";
        case AdState::Failed:
            return "failed";
        case AdState::Showing:
            return "showing";
        case AdState::Closed:
            return "closed";
        case AdState::Disposed:
            return "disposed";
    }
    return "?";
}

AdObject::AdObject(AdService& service, AdId id, AdFormat format, std::string placement)
    : service_(&service), id_(id), format_(format), placement_(std::move(placement)) {}

// Disposing calls into the service, so the service has to outlive any ad that is not yet disposed.
AdObject::~AdObject() {
    dispose();
}

void AdObject::setNotifications(AdNotifications notifications) {
    notifications_ = std::move(notifications);
}

void AdObject::registerWith(GameObject& owner) {
    // An empty handle alone cannot tell "never registered" from "owner destroyed"; ownerGone()
    // needs the flag to separate them.
    registered_ = true;
    owner_ = Handle<GameObject>(owner);
}

bool AdObject::load() {
    // A failed or closed ad is reused by loading it again. Loading over a Loaded ad is allowed
    // too, but it cannot be shown until the new report arrives.
    if (state_ == AdState::Loading || state_ == AdState::Showing || state_ == AdState::Disposed) {
        log().warn("{} '{}': load refused while {}", toString(format_), placement_,
                   toString(state_));
        return false;
    }
    state_ = AdState::Loading;
    service_->requestLoad(*this, AdKey{});
    return true;
}

bool AdObject::show() {
    if (state_ != AdState::Loaded) {
        log().warn("{} '{}': show refused while {}", toString(format_), placement_,
                   toString(state_));
        return false;
    }
    state_ = AdState::Showing;
    service_->requestShow(*this, AdKey{});
    return true;
}

void AdObject::dispose() {
    if (state_ == AdState::Disposed) return;
    // Set before released(), so that a nested dispose() returns at once.
    state_ = AdState::Disposed;
    notifications_ = {};
    service_->released(*this, AdKey{});
}

bool AdObject::accept(AdEvent event, AdKey) {
    const bool video = format_ == AdFormat::RewardedVideo;
    switch (event) {
        case AdEvent::DidLoad:
        case AdEvent::DidFail:
            // The first report ends Loading, so a load() gets at most one answer.
            if (state_ != AdState::Loading) return false;
            state_ = event == AdEvent::DidLoad ? AdState::Loaded : AdState::Failed;
            return true;
        case AdEvent::Impression:
        case AdEvent::Click:
            return state_ == AdState::Showing;
        case AdEvent::Succeed:
        case AdEvent::Complete:
            // These leave the state alone and count only before Close: once the ad is Closed, a
            // Succeed is refused.
            return video && state_ == AdState::Showing;
        case AdEvent::Close:
            if (state_ != AdState::Showing) return false;
            state_ = AdState::Closed;
            return true;
    }
    return false;
}

}  // namespace engine
