#pragma once
// What an ad network does for the engine. It answers load and show requests later, by
// reporting notifications to the AdService (from any thread); the service delivers them in
// the engine's frame.
#include <string>

#include "engine/ads/ad_object.hpp"

namespace engine {

struct AdRequest {
    AdId id = 0;
    AdFormat format = AdFormat::Interstitial;
    std::string placement;
};

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;
    // Called once when the network is given to the service.
    virtual void attach(AdService& service) { service_ = &service; }
    virtual void load(const AdRequest& request) = 0;
    virtual void show(const AdRequest& request) = 0;
    // The ad is gone; the network may drop whatever it holds for it.
    virtual void dispose(AdId) {}

  protected:
    AdService* service_ = nullptr;
};

}  // namespace engine
