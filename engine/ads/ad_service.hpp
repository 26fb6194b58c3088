#pragma once
// The engine's ad network: creates ad objects for placements and delivers the network's
// notifications to them once per frame, on the main thread. Without a network every load
// fails with "no ad network".
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ads/ad_network.hpp"
#include "engine/ads/ad_object.hpp"
#include "engine/core/service.hpp"

namespace engine {

class AdService : public Service {
  public:
    static constexpr int kServiceOrder = serviceOrder::kAds;

    AdService() = default;
    explicit AdService(std::shared_ptr<AdNetwork> network) { setNetwork(std::move(network)); }

    void setNetwork(std::shared_ptr<AdNetwork> network);
    AdNetwork* network() const { return network_.get(); }

    std::shared_ptr<AdObject> createInterstitial(const std::string& placement);
    std::shared_ptr<AdObject> createRewardedVideo(const std::string& placement);

    // From the network (any thread): queued, delivered in the next advance. Reports for
    // ads that are gone by then are dropped.
    void report(AdId id, AdEvent event, std::string text = {});
    // Delivers the queued notifications. Reports made while delivering wait for the next frame.
    void advance(float deltaTime) override;
    std::size_t pendingReports() const;

    // The ads' requests.
    void requestLoad(AdObject& ad, AdKey);
    void requestShow(AdObject& ad, AdKey);
    void released(AdObject& ad, AdKey);

  private:
    struct Report {
        AdId id;
        AdEvent event;
        std::string text;
    };
    std::shared_ptr<AdObject> create(AdFormat format, const std::string& placement);
    void deliver(const Report& report);

    std::shared_ptr<AdNetwork> network_;
    AdId nextId_ = 1;
    std::unordered_map<AdId, std::weak_ptr<AdObject>> ads_;
    mutable std::mutex inboxMutex_;
    std::vector<Report> inbox_;
};

}  // namespace engine
