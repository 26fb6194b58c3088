#pragma once
// The ad layer on the scripted network: the mediation layer and the handler in a running
// scene, with placements of the test's own.
#include <memory>

#include "engine/ads/ad_service.hpp"
#include "engine/ads/scripted_ad_network.hpp"
#include "engine/platform/platform.hpp"
#include "game/screens/ads/ad_keeper.hpp"
#include "game/screens/ads/ad_mediation.hpp"
#include "game/state/saved_keys.hpp"
#include "game_fixture.hpp"

namespace game::test {

using engine::AdEvent;
using engine::AdFormat;

class AdsTest : public GameTest {
  protected:
    AdsTest() : network(std::make_shared<engine::ScriptedAdNetwork>()) {
        engine.addService<engine::AdService>(network);
        platform = &engine.addService<engine::Platform>();
        platform->setReachabilityOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
        mediation = &scene().createObject("AdMediation").addComponent<AdMediation>();
        mediation->ids = {"inter-1", "inter-2", "inter-3", "video-1"};
        handler = &scene().createObject("FBEventHandler").addComponent<AdKeeper>();
        frames(1);
    }

    // The network answers the latest load (or show) of a format; the answer arrives in the
    // next frame.
    void answer(AdFormat format, AdEvent event, std::string text = {}) {
        network->deliverLatest(format, event, std::move(text));
        frames(1);
    }
    void loadBoth() {
        answer(AdFormat::Interstitial, AdEvent::DidLoad);
        answer(AdFormat::RewardedVideo, AdEvent::DidLoad);
    }
    std::size_t loads(AdFormat f) const { return network->loadCount(f); }
    std::size_t shows(AdFormat f) const { return network->showCount(f); }
    int score() const { return store.getInt(keys::Score); }

    std::shared_ptr<engine::ScriptedAdNetwork> network;
    engine::Platform* platform = nullptr;
    AdMediation* mediation = nullptr;
    AdKeeper* handler = nullptr;
};

}  // namespace game::test
