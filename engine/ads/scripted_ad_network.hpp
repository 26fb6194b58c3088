#pragma once
// An ad network for tests: it answers nothing by itself. It records every load, show and
// dispose, and the test delivers any notification for any ad, in any order, late ones
// (for disposed ads) included.
#include <optional>
#include <vector>

#include "engine/ads/ad_network.hpp"
#include "engine/ads/ad_service.hpp"

namespace engine {

class ScriptedAdNetwork : public AdNetwork {
  public:
    void load(const AdRequest& request) override { loads_.push_back(request); }
    void show(const AdRequest& request) override { shows_.push_back(request); }
    void dispose(AdId id) override { disposed_.push_back(id); }

    const std::vector<AdRequest>& loads() const { return loads_; }
    const std::vector<AdRequest>& shows() const { return shows_; }
    const std::vector<AdId>& disposed() const { return disposed_; }
    // The latest load of a format, if any.
    std::optional<AdRequest> lastLoad(AdFormat format) const;
    std::size_t loadCount(AdFormat format) const;
    std::size_t showCount(AdFormat format) const;

    // Queues a notification as the network would send it; it arrives in the next frame.
    void deliver(AdId id, AdEvent event, std::string text = {});
    // The same for the latest load of a format (a test's usual case).
    void deliverLatest(AdFormat format, AdEvent event, std::string text = {});

  private:
    std::vector<AdRequest> loads_;
    std::vector<AdRequest> shows_;
    std::vector<AdId> disposed_;
};

}  // namespace engine
