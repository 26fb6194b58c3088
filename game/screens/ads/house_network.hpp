#pragma once
// The ad network the desktop game ships, offline: its ads are house cards about the game itself
// (a creature to buy, free mode, the other city), drawn by the "FullScrenInstertitial" scene
// loaded on top of the running one. The switch chooses it (house), no ads at all (off: every
// load fails with "no fill"), or the house network whose next N loads fail (fail:N).
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_network.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/color.hpp"
#include "game/screens/ads/ad_switch.hpp"

namespace game {

struct HouseCard {
    std::string title;
    std::string body;
    engine::Color colour;
};

// The cards, shown in turn.
const std::vector<HouseCard>& houseCards();

class HouseNetwork : public engine::AdNetwork {
  public:
    static constexpr const char* kSceneName = "FullScrenInstertitial";

    struct Showing {
        engine::AdId id = 0;
        engine::AdFormat format = engine::AdFormat::Interstitial;
        HouseCard card;
    };

    HouseNetwork(engine::Engine& engine, AdSwitch setting);

    // The house network of the engine's ad service, if that is the one in use.
    static HouseNetwork* of(engine::Engine& engine);

    void load(const engine::AdRequest& request) override;
    void show(const engine::AdRequest& request) override;
    void dispose(engine::AdId id) override;

    const AdSwitch& setting() const { return setting_; }
    // The ad on screen, if any.
    const std::optional<Showing>& showing() const { return showing_; }
    int cardsShown() const { return cardsShown_; }

    // The overlay's reports about the ad on screen (`id` guards against a stale overlay).
    void impression(engine::AdId id);
    void clicked(engine::AdId id);
    void watchedToTheEnd(engine::AdId id);
    // `unloadScene` false: the overlay's scene is already going away.
    void closed(engine::AdId id, bool unloadScene = true);

  private:
    void report(engine::AdId id, engine::AdEvent event, std::string text = {});
    bool isShowing(engine::AdId id) const { return showing_ && showing_->id == id; }

    engine::Engine* engine_;
    AdSwitch setting_;
    std::optional<Showing> showing_;
    int cardsShown_ = 0;
};

}  // namespace game
