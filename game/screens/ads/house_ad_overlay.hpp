#pragma once
// The house ad on screen, in the "FullScrenInstertitial" scene: the card of the ad the house
// network shows, counted in real time (a paused or slowed game does not slow it).
// - Interstitial: the close control becomes usable after `closeAfter` seconds; pressed before,
//   it does nothing (and the press does not fall through to the card as a click on the ad).
// - Rewarded video: a visible timer counts down `videoSeconds`; the close control is usable
//   throughout, but only a video watched to its end reports the reward.
#include "engine/ads/ad_object.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/widgets.hpp"

namespace game {

class HouseAdOverlay : public engine::Behaviour {
  public:
    float closeAfter = 1.0f;
    float videoSeconds = 5.0f;

    engine::Handle<engine::Image> card;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> body;
    engine::Handle<engine::Text> timer;
    engine::Handle<engine::Text> closeLabel;

    void start() override;
    void update() override;
    void onDestroy() override;

    // The close control.
    void Close();
    // The card itself.
    void Click();

    bool closable() const;
    float elapsed() const { return elapsed_; }

    const engine::CallTable& callTable() const override;

  private:
    void refresh();

    engine::AdId id_ = 0;
    engine::AdFormat format_ = engine::AdFormat::Interstitial;
    bool active_ = false;
    bool finished_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace game
