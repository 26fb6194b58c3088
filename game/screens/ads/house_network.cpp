/*
 * Answers the ad service's load, show and dispose calls with built-in cards. A show records the ad
 * in showing_ and loads the scene, whose overlay reads the card from there and reports back.
 * Reports whose id is not the one in showing_ are dropped.
 */
#include "game/screens/ads/house_network.hpp"

#include "engine/ads/ad_service.hpp"
#include "engine/core/log.hpp"

namespace game {

const std::vector<HouseCard>& houseCards() {
    static const std::vector<HouseCard> cards{
        {"NEW CREATURES",
         "Spend your coins in the shop: bigger jaws, harder stomps.",
         {0.85f, 0.35f, 0.15f, 1}},
        {"FREE MODE",
         "Go and Destroy the City.\nFinish all ten levels of a family to open it.",
         {0.2f, 0.55f, 0.25f, 1}},
        {"THE OTHER CITY",
         "Toy town or tower grid: both cities wait to be wrecked.",
         {0.2f, 0.35f, 0.75f, 1}},
    };
    return cards;
}

HouseNetwork::HouseNetwork(engine::Engine& engine, AdSwitch setting)
    : engine_(&engine), setting_(setting) {}

// Null both when there is no ad service and when it uses another network.
HouseNetwork* HouseNetwork::of(engine::Engine& engine) {
    auto* service = engine.service<engine::AdService>();
    return service ? dynamic_cast<HouseNetwork*>(service->network()) : nullptr;
}

void HouseNetwork::report(engine::AdId id, engine::AdEvent event, std::string text) {
    if (service_) service_->report(id, event, std::move(text));
}

void HouseNetwork::load(const engine::AdRequest& request) {
    if (setting_.mode == AdSwitch::Mode::Off) {
        report(request.id, engine::AdEvent::DidFail, "no fill");
        return;
    }
    // With failLoads 2, the next two loads fail and the third succeeds.
    if (setting_.failLoads > 0) {
        --setting_.failLoads;
        report(request.id, engine::AdEvent::DidFail, "no fill (a failure the switch asked for)");
        return;
    }
    report(request.id, engine::AdEvent::DidLoad);
}

void HouseNetwork::show(const engine::AdRequest& request) {
    if (showing_) {
        engine::log().warn("the house network shows one ad at a time");
        // The refused ad gets a Close at once, so its owner isn't left waiting; the ad on screen
        // stays.
        report(request.id, engine::AdEvent::Close);
        return;
    }
    const auto& cards = houseCards();
    // Set before the scene loads, because the overlay's start reads it. Cards rotate by count:
    // with three cards, the fourth show has cardsShown_ 3 and takes the first again.
    showing_ = Showing{request.id, request.format,
                       cards[static_cast<std::size_t>(cardsShown_) % cards.size()]};
    ++cardsShown_;
    if (!engine_->loadScene(kSceneName, engine::LoadMode::Additive)) {
        engine::log().error("no '{}' scene to show the house ad in", kSceneName);
        showing_.reset();
        report(request.id, engine::AdEvent::Close);
    }
}

void HouseNetwork::dispose(engine::AdId id) {
    if (!isShowing(id)) return;
    // Cleared before the unload, so the closed() call from the overlay's onDestroy finds no match
    // and no Close is reported.
    showing_.reset();
    engine_->unloadScene(kSceneName);
}

void HouseNetwork::impression(engine::AdId id) {
    if (isShowing(id)) report(id, engine::AdEvent::Impression);
}

void HouseNetwork::clicked(engine::AdId id) {
    if (isShowing(id)) report(id, engine::AdEvent::Click);
}

void HouseNetwork::watchedToTheEnd(engine::AdId id) {
    if (isShowing(id) && showing_->format == engine::AdFormat::RewardedVideo)
        report(id, engine::AdEvent::Complete);
}

void HouseNetwork::closed(engine::AdId id, bool unloadScene) {
    if (!isShowing(id)) return;
    // Cleared before the report, so a listener that reacts to Close no longer finds this ad
    // showing.
    showing_.reset();
    report(id, engine::AdEvent::Close);
    if (unloadScene) engine_->unloadScene(kSceneName);
}

}  // namespace game
