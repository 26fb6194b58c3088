/*
 * Waits out a countdown in real time and then asks the mediation layer for one interstitial.
 * Enabling the component refills and arms the countdown, update spends it, and the header's
 * onDisable disarms it.
 */
#include "game/screens/ads/interstitial_break.hpp"

#include "engine/core/engine.hpp"
#include "game/screens/ads/ad_mediation.hpp"
#include "game/screens/ads/ads_in_play.hpp"

namespace game {

void InterstitialBreak::onEnable() {
    waiting_ = true;
    left_ = delay;
}

void InterstitialBreak::update() {
    if (!waiting_) return;
    // Unscaled time keeps the countdown moving while a dialog holds the time scale at 0.
    left_ -= engine().unscaledDeltaTime();
    if (left_ > 0.0f) return;
    // Cleared before the request, so one enabling asks at most once, even when no mediation layer
    // is found.
    waiting_ = false;
    if (AdMediation* m = adMediation(engine())) m->requestInterstitial(reason);
}

const engine::EnumNames& enumNames(AdBreak) {
    static const engine::EnumNames names{
        {"SelectionWaiting", static_cast<int>(AdBreak::SelectionWaiting)},
        {"LevelComplete", static_cast<int>(AdBreak::LevelComplete)},
        {"LevelFailed", static_cast<int>(AdBreak::LevelFailed)}};
    return names;
}

const engine::CallTable& InterstitialBreak::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<InterstitialBreak>(
        Behaviour::callTable(), {},
        {{"reason", &InterstitialBreak::reason}, {"delay", &InterstitialBreak::delay, {0, 600}}});
    return table;
}

}  // namespace game
