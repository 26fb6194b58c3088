/*
 * Runs the house ad's screen from the scene's start to its close. It takes the ad from
 * HouseNetwork, counts unscaled time and reports impression, click, video end and close back under
 * the ad's id. active_ is true only between a successful start and the close, and outside that
 * span updates and presses do nothing.
 */
#include "game/screens/ads/house_ad_overlay.hpp"

#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/screens/ads/house_network.hpp"

namespace game {

void HouseAdOverlay::start() {
    HouseNetwork* network = HouseNetwork::of(engine());
    if (!network || !network->showing()) {
        engine::log().warn("the house ad scene opened without an ad to show");
        // active_ is still false here, so onDestroy reports no close for this scene.
        engine().unloadScene(scene().name());
        return;
    }
    const HouseNetwork::Showing& ad = *network->showing();
    id_ = ad.id;
    format_ = ad.format;
    active_ = true;
    if (engine::Text* t = title.get()) t->text = ad.card.title;
    if (engine::Text* t = body.get()) t->text = ad.card.body;
    if (engine::Image* c = card.get()) c->color = ad.card.colour;
    refresh();
    network->impression(id_);
}

bool HouseAdOverlay::closable() const {
    return active_ && (format_ == engine::AdFormat::RewardedVideo || elapsed_ >= closeAfter);
}

void HouseAdOverlay::update() {
    if (!active_) return;
    elapsed_ += engine().unscaledDeltaTime();
    // finished_ makes this a single report per video, though update keeps running until the close.
    if (format_ == engine::AdFormat::RewardedVideo && !finished_ && elapsed_ >= videoSeconds) {
        finished_ = true;
        if (HouseNetwork* network = HouseNetwork::of(engine())) network->watchedToTheEnd(id_);
    }
    refresh();
}

// Seconds are rounded up: with videoSeconds 5 and 1.2 s elapsed, 3.8 shows as 4, so the count
// doesn't reach 0 while time remains.
void HouseAdOverlay::refresh() {
    const bool video = format_ == engine::AdFormat::RewardedVideo;
    if (engine::Text* t = timer.get()) {
        if (!video)
            t->text.clear();
        else if (finished_)
            t->text = "Reward earned! +500 coins";
        else
            t->text = "Reward in " +
                      std::to_string(static_cast<int>(std::ceil(videoSeconds - elapsed_))) + " s";
    }
    if (engine::Text* t = closeLabel.get()) {
        if (closable())
            t->text = video && !finished_ ? "CLOSE (NO REWARD)" : "CLOSE";
        else
            t->text =
                "CLOSE IN " + std::to_string(static_cast<int>(std::ceil(closeAfter - elapsed_)));
    }
}

void HouseAdOverlay::Close() {
    if (!closable()) return;
    // Cleared before the report, because closed() unloads this scene and onDestroy must not report
    // the close again.
    active_ = false;
    if (HouseNetwork* network = HouseNetwork::of(engine())) network->closed(id_);
}

void HouseAdOverlay::Click() {
    if (!active_) return;
    if (HouseNetwork* network = HouseNetwork::of(engine())) network->clicked(id_);
}

void HouseAdOverlay::onDestroy() {
    // The scene went away under the ad (a scene switch): the ad is over all the same.
    if (!active_) return;
    active_ = false;
    // False, since the scene is already going away and must not be unloaded a second time.
    if (HouseNetwork* network = HouseNetwork::of(engine())) network->closed(id_, false);
}

const engine::CallTable& HouseAdOverlay::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<HouseAdOverlay>(
        Behaviour::callTable(),
        {{"Close", &HouseAdOverlay::Close}, {"Click", &HouseAdOverlay::Click}},
        {{"closeAfter", &HouseAdOverlay::closeAfter, {0, 600}},
         {"videoSeconds", &HouseAdOverlay::videoSeconds, {0, 600}},
         {"card", &HouseAdOverlay::card},
         {"title", &HouseAdOverlay::title},
         {"body", &HouseAdOverlay::body},
         {"timer", &HouseAdOverlay::timer},
         {"closeLabel", &HouseAdOverlay::closeLabel}});
    return table;
}

}  // namespace game
