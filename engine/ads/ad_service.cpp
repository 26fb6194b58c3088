/*
 * Stands between the ads and the network. Requests go to the network within the caller's own call,
 * while answers wait: report() queues them under a mutex, advance() takes the whole queue, and
 * deliver() finds the ad by id, lets it accept the event and runs the matching callback. Only the
 * queue is locked, so the map of ads and the network pointer belong to the main thread.
 */
#include "engine/ads/ad_service.hpp"

#include "engine/core/log.hpp"

namespace engine {

void AdService::setNetwork(std::shared_ptr<AdNetwork> network) {
    network_ = std::move(network);
    if (network_) network_->attach(*this);
}

std::shared_ptr<AdObject> AdService::createInterstitial(const std::string& placement) {
    return create(AdFormat::Interstitial, placement);
}

std::shared_ptr<AdObject> AdService::createRewardedVideo(const std::string& placement) {
    return create(AdFormat::RewardedVideo, placement);
}

std::shared_ptr<AdObject> AdService::create(AdFormat format, const std::string& placement) {
    // Ids start at 1 and are not reused, so a late report cannot reach a newer ad.
    const AdId id = nextId_++;
    auto ad = std::make_shared<AdObject>(*this, id, format, placement);
    // Held weakly: the caller's pointer keeps the ad alive, and dropping the last one disposes it.
    ads_[id] = ad;
    return ad;
}

void AdService::report(AdId id, AdEvent event, std::string text) {
    const std::lock_guard lock(inboxMutex_);
    inbox_.push_back(Report{id, event, std::move(text)});
}

std::size_t AdService::pendingReports() const {
    const std::lock_guard lock(inboxMutex_);
    return inbox_.size();
}

void AdService::advance(float) {
    std::vector<Report> now;
    {
        const std::lock_guard lock(inboxMutex_);
        // Callbacks must run without the lock: one that calls load() with no network set comes
        // back into report(), which locks the same mutex.
        now.swap(inbox_);
    }
    for (const Report& r : now) deliver(r);
}

void AdService::deliver(const Report& r) {
    auto it = ads_.find(r.id);
    // This pointer keeps the ad alive until the call ends, even if a callback drops the game's
    // last reference.
    std::shared_ptr<AdObject> ad = it == ads_.end() ? nullptr : it->second.lock();
    if (!ad || ad->isDisposed()) {
        log().debug("ad {}: late '{}' dropped (the ad was disposed)", r.id, toString(r.event));
        return;
    }
    if (ad->ownerGone(AdKey{})) {
        log().debug("ad {}: '{}' dropped, its object is gone", r.id, toString(r.event));
        ad->dispose();
        return;
    }
    const AdState before = ad->state();
    if (!ad->accept(r.event, AdKey{})) {
        log().warn("{} '{}': '{}' while {} ignored", toString(ad->format()), ad->placement(),
                   toString(r.event), toString(before));
        return;
    }
    // A copy: the callback may dispose the ad, which clears its notifications.
    const AdNotifications n = ad->notifications(AdKey{});
    auto call = [](const std::function<void()>& f) {
        if (f) f();
    };
    switch (r.event) {
        case AdEvent::DidLoad:
            call(n.didLoad);
            break;
        case AdEvent::DidFail:
            if (n.didFail) n.didFail(r.text);
            break;
        case AdEvent::Impression:
            call(n.willLogImpression);
            break;
        case AdEvent::Click:
            call(n.didClick);
            break;
        case AdEvent::Close:
            call(n.didClose);
            break;
        case AdEvent::Succeed:
            call(n.didSucceed);
            break;
        case AdEvent::Complete:
            call(n.didComplete);
            break;
    }
}

void AdService::requestLoad(AdObject& ad, AdKey) {
    if (!network_) {
        // Queued, not called back at once, so load() has returned before didFail runs.
        report(ad.id(), AdEvent::DidFail, "no ad network");
        return;
    }
    network_->load(AdRequest{ad.id(), ad.format(), ad.placement()});
}

void AdService::requestShow(AdObject& ad, AdKey) {
    if (!network_) {
        // An ad loaded earlier may be shown after the network was taken away; without this Close
        // it would stay Showing and refuse every later load.
        report(ad.id(), AdEvent::Close);
        return;
    }
    network_->show(AdRequest{ad.id(), ad.format(), ad.placement()});
}

void AdService::released(AdObject& ad, AdKey) {
    ads_.erase(ad.id());
    if (network_) network_->dispose(ad.id());
}

}  // namespace engine
