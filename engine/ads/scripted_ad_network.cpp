/*
 * Plays the network's part by hand: load() and show() only append to lists, and the deliver calls
 * put answers into the service's queue, so nothing reaches an ad before the service advances.
 */
#include "engine/ads/scripted_ad_network.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::optional<AdRequest> ScriptedAdNetwork::lastLoad(AdFormat format) const {
    // Walks backwards to meet the newest match first; the result is a copy and stays valid as the
    // list grows.
    for (auto it = loads_.rbegin(); it != loads_.rend(); ++it)
        if (it->format == format) return *it;
    return std::nullopt;
}

std::size_t ScriptedAdNetwork::loadCount(AdFormat format) const {
    return static_cast<std::size_t>(std::count_if(
        loads_.begin(), loads_.end(), [&](const AdRequest& r) { return r.format == format; }));
}

std::size_t ScriptedAdNetwork::showCount(AdFormat format) const {
    return static_cast<std::size_t>(std::count_if(
        shows_.begin(), shows_.end(), [&](const AdRequest& r) { return r.format == format; }));
}

void ScriptedAdNetwork::deliver(AdId id, AdEvent event, std::string text) {
    if (!service_) throw std::logic_error("the scripted ad network is not given to a service");
    service_->report(id, event, std::move(text));
}

void ScriptedAdNetwork::deliverLatest(AdFormat format, AdEvent event, std::string text) {
    // The latest load counts even if its ad has been disposed since.
    const auto last = lastLoad(format);
    if (!last) throw std::logic_error("no load of that format to answer");
    deliver(last->id, event, std::move(text));
}

}  // namespace engine
